/*
 * Lists label lines joined to their label, filtered by code, item, lot, supplier and state, with
 * the family's columns supplied by GetColumns. The base record holds the lines and the label
 * record is added as a join. Filters are added conditionally in OnDefineQuery, and OnPrepareQuery
 * must meet the same conditions when it binds P1 to P7, so lot, supplier and selections may not
 * change between the two calls.
 */
#include "qvserver/dbl/SSCCLineLookup.h"

#include "qvserver/dbl/SSCCSelection.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(SSCCLineLookup, HotKeyLink)

SSCCLineLookup::SSCCLineLookup(const CRuntimeClass* recordClass,
                               const std::string& documentNamespace, bool openLinesOnly)
    : HotKeyLink(recordClass, documentNamespace), m_bOpenLinesOnly(openLinesOnly) {}

void SSCCLineLookup::OnDefineQuery(SelectionType selectionType) {
    const Columns c = GetColumns();
    m_pTable->AddJoin(&c.label);
    m_pTable->SelectAll();
    // Ties a line to its own label. Without this condition the join would pair every line with
    // every label.
    m_pTable->SetFilter(m_pTable->GetColumnName(c.code) + " = " +
                        m_pTable->GetColumnName(c.labelCode));
    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddSortColumn(c.labelCreationDate);
        if (selectionType == DIRECT_ACCESS)
            m_pTable->AddFilterColumn(c.code, "");
        else
            m_pTable->AddFilterLike(c.code);
        m_pTable->AddParam("P1", c.code);
        // The item filter is unconditional within a code search, whereas an empty lot means no lot
        // filter at all.
        m_pTable->AddFilterParam(c.item, "P2", "");
        if (!m_Lot.IsEmpty()) {
            m_pTable->AddFilterParam(c.lot, "P3", "");
        }
        if (c.labelSupplier && !m_Supplier.IsEmpty()) {
            m_pTable->AddFilterParam(*c.labelSupplier, "P4", "");
        }
    }
    // The two selections look at different records: P5 tests the closed date of the label, P6 the
    // open date of the line.
    sscc::AddDateSelection(*m_pTable, c.labelClosedDate, m_SelectionClosedType, "P5");
    sscc::AddDateSelection(*m_pTable, c.openDate, m_SelectionOpenType, "P6");
    if (m_bOpenLinesOnly) {
        m_pTable->AddFilterParam(c.closed, "P7", "");
    }
}

void SSCCLineLookup::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    const std::string method = sscc::MethodName(*this, "OnPrepareQuery");
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), method.c_str());
    if (sscc::IsCodeSearch(selectionType)) {
        if (selectionType == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *pDataObj);
        else
            m_pTable->SetParamLike("P1", *pDataObj);
        m_pTable->SetParamValue("P2", m_Item);
        if (!m_Lot.IsEmpty()) m_pTable->SetParamValue("P3", m_Lot);
        if (GetColumns().labelSupplier && !m_Supplier.IsEmpty())
            m_pTable->SetParamValue("P4", m_Supplier);
    }
    sscc::BindDateSelection(*m_pTable, m_SelectionClosedType, "P5");
    sscc::BindDateSelection(*m_pTable, m_SelectionOpenType, "P6");
    // Binding false keeps only lines whose closed flag is off. The flag is fixed at construction,
    // so this test cannot drift from the one in OnDefineQuery.
    if (m_bOpenLinesOnly) m_pTable->SetParamValue("P7", DataBool(false));
}

std::string SSCCLineLookup::FormatLine(const DataStr& code, const DataStr& lot, const DataQty& qty,
                                       const DataQty& issueQty) {
    // Available is what has not yet been issued: 100 with 30 issued shows 70. Nothing clamps the
    // result, so issuing more than the quantity shows a negative number.
    const DataQty available(qty - issueQty);
    return "SSCC: " + code.FormatData() + " Lotto: " + lot.FormatData() +
           " Disp.: " + available.FormatData();
}

}  // namespace hubtables
