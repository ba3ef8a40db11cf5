/*
 * Selects label records by code, customer, supplier and open or closed state, for whichever family
 * supplies its columns through GetColumns. OnDefineQuery adds a filter and its parameter only when
 * the matching setting is active, and OnPrepareQuery repeats the same tests before binding. The
 * settings must therefore stay unchanged between the two calls, or a parameter is left without a
 * value or a value without a parameter.
 */
#include "qvserver/dbl/SSCCLabelLookup.h"

#include "qvserver/dbl/SSCCSelection.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

IMPLEMENT_DYNAMIC(SSCCLabelLookup, HotKeyLink)

SSCCLabelLookup::SSCCLabelLookup(const CRuntimeClass* recordClass,
                                 const std::string& documentNamespace)
    : HotKeyLink(recordClass, documentNamespace) {}

void SSCCLabelLookup::OnDefineQuery(SelectionType selectionType) {
    const Columns c = GetColumns();
    m_pTable->SelectAll();
    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddSortColumn(c.creationDate);
        if (selectionType == DIRECT_ACCESS)
            m_pTable->AddFilterColumn(c.code, "");
        else
            m_pTable->AddFilterLike(c.code);
        m_pTable->AddParam("P1", c.code);
        // The flag alone decides: with it set and no customer given, P2 is still added and bound
        // to the empty customer.
        if (m_AllDelivered) {
            m_pTable->AddFilterParam(c.customer, "P2", "");
        }
        if (c.supplier && !m_Supplier.IsEmpty()) {
            m_pTable->AddFilterParam(*c.supplier, "P3", "");
        }
    }
    // Added outside the code search, so the date selections narrow plain listings too. Type 0
    // gives ClosedDate <> P4, with P4 later bound to the empty date.
    sscc::AddDateSelection(*m_pTable, c.closedDate, m_SelectionClosedType, "P4");
    sscc::AddDateSelection(*m_pTable, c.openDate, m_SelectionOpenType, "P5");
}

void SSCCLabelLookup::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    const std::string method = sscc::MethodName(*this, "OnPrepareQuery");
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), method.c_str());
    if (sscc::IsCodeSearch(selectionType)) {
        // Direct access needs the exact code. The other code searches were defined with LIKE, so
        // their value goes through SetParamLike.
        if (selectionType == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *pDataObj);
        else
            m_pTable->SetParamLike("P1", *pDataObj);
        if (m_AllDelivered) m_pTable->SetParamValue("P2", m_Customer);
        if (GetColumns().supplier && !m_Supplier.IsEmpty())
            m_pTable->SetParamValue("P3", m_Supplier);
    }
    sscc::BindDateSelection(*m_pTable, m_SelectionClosedType, "P4");
    sscc::BindDateSelection(*m_pTable, m_SelectionOpenType, "P5");
}

std::string SSCCLabelLookup::FormatLabel(const DataStr& code, const DataDate& creationDate) {
    return "SSCC: " + code.FormatData() + " data: " + creationDate.FormatData();
}

}  // namespace hubtables
