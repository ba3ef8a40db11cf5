/*
 * Builds and binds a grouped query that joins label lines to the sales lines with the same label
 * code, item and lot, and nets the quantities per customer. The derived family supplies its
 * columns through GetColumns and GetSaleLineCode, so the SQL is written once. OnDefineQuery adds
 * the parameters that OnPrepareQuery later fills by name, so both must branch on the selection
 * type in the same way. The joined sales record also receives the sum, which FormatDelivered reads
 * from the current row and keeps for GetQty.
 */
#include "qvserver/dbl/SSCCDeliveredLookup.h"

#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/SSCCSelection.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"

namespace hubtables {

namespace {
// Items of the host's sales document types (enumeration 52).
const DataEnum kDeliveryNote(52, 1);
const DataEnum kAccompanyingInvoice(52, 3);
const DataEnum kReturnFromCustomer(52, 5);
}  // namespace

IMPLEMENT_DYNAMIC(SSCCDeliveredLookup, HotKeyLink)

SSCCDeliveredLookup::SSCCDeliveredLookup(const CRuntimeClass* recordClass,
                                         const std::string& documentNamespace)
    : HotKeyLink(recordClass, documentNamespace),
      m_pSaleDocDetail(std::make_unique<erp::TSaleDocDetail>()) {}

// Defaulted here, where TSaleDocDetail is complete: the header only declares it, and unique_ptr
// needs the full type to delete it.
SSCCDeliveredLookup::~SSCCDeliveredLookup() = default;

void SSCCDeliveredLookup::OnDefineQuery(SelectionType selectionType) {
    const Columns c = GetColumns();
    erp::TSaleDocDetail& sale = *m_pSaleDocDetail;
    m_pTable->AddJoin(&sale);
    const std::string docType = m_pTable->GetColumnName(sale.DocumentType);
    // The return type is bound, not pasted into the text, like every other value.
    m_pTable->SelectSqlFun(cwsprintf("SUM(%s * CASE WHEN %s = ? THEN -1 ELSE 1 END)",
                                     m_pTable->GetColumnName(sale.Qty).c_str(), docType.c_str()),
                           sale.Qty);
    // P1 is added first because its placeholder stands in the select list, ahead of those in the
    // filters. A delivery of 10 and a return of 4 give 10 - 4 = 6.
    m_pTable->AddParam("P1", sale.DocumentType);
    m_pTable->Select(c.code);
    m_pTable->Select(c.item);
    m_pTable->Select(c.lot);
    m_pTable->Select(sale.Customer);

    // Without the label columns on the sales lines no line can carry a label.
    auto* addOn = AddOnFieldsOf<TSaleDocDetailAddOn>(&sale);
    if (TB_ASSERT(addOn, sscc::MethodName(*this, "OnDefineQuery").c_str()))
        m_pTable->SetFilter(m_pTable->GetColumnName(c.code) + " = " +
                            m_pTable->GetColumnName(GetSaleLineCode(*addOn)));
    else
        m_pTable->SetFilter("0 = 1");
    m_pTable->SetFilter(m_pTable->GetColumnName(c.item) + " = " +
                        m_pTable->GetColumnName(sale.Item));
    m_pTable->SetFilter(m_pTable->GetColumnName(c.lot) + " = " + m_pTable->GetColumnName(sale.Lot));
    // Only the first of a label's lines of one item and lot, or two such lines would count
    // each sales line twice.
    const SqlRecord& lines = *m_pRecord;
    m_pTable->SetFilter(cwsprintf(
        R"(%s = (SELECT MIN(Z."%s") FROM "%s" Z WHERE Z."%s" = %s AND Z."%s" = %s AND Z."%s" = %s))",
        m_pTable->GetColumnName(c.line).c_str(), lines.GetColumnName(&c.line).c_str(),
        lines.GetTableName().c_str(), lines.GetColumnName(&c.code).c_str(),
        m_pTable->GetColumnName(c.code).c_str(), lines.GetColumnName(&c.item).c_str(),
        m_pTable->GetColumnName(c.item).c_str(), lines.GetColumnName(&c.lot).c_str(),
        m_pTable->GetColumnName(c.lot).c_str()));

    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddFilterLike(c.code);
        m_pTable->AddParam("P2", c.code);
        // Item, lot and customer are filtered without testing for empty values, so OnPrepareQuery
        // must bind them even when nothing was set.
        m_pTable->AddFilterParam(c.item, "P3", "");
        m_pTable->AddFilterParam(c.lot, "P4", "");
        m_pTable->AddFilterParam(sale.Customer, "P5", "");
        m_pTable->SetFilter(cwsprintf("(%s = ?) OR (%s = ?) OR (%s = ?)", docType.c_str(),
                                      docType.c_str(), docType.c_str()));
        m_pTable->AddParam("P6", sale.DocumentType);
        m_pTable->AddParam("P7", sale.DocumentType);
        m_pTable->AddParam("P8", sale.DocumentType);
    }

    // The selected columns outside the SUM must be grouped. The document type is left out, so a
    // customer's deliveries and returns net into one row.
    m_pTable->AddGroupByColumn(c.code);
    m_pTable->AddGroupByColumn(c.item);
    m_pTable->AddGroupByColumn(c.lot);
    m_pTable->AddGroupByColumn(sale.Customer);
}

void SSCCDeliveredLookup::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    const std::string method = sscc::MethodName(*this, "OnPrepareQuery");
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)), method.c_str());
    m_pTable->SetParamValue("P1", kReturnFromCustomer);
    // P2 to P8 exist only for a code search, while P1 sits in the select list and needs a value
    // for every selection type.
    if (!sscc::IsCodeSearch(selectionType)) return;
    m_pTable->SetParamLike("P2", *pDataObj);
    m_pTable->SetParamValue("P3", m_Item);
    m_pTable->SetParamValue("P4", m_Lot);
    m_pTable->SetParamValue("P5", m_Customer);
    m_pTable->SetParamValue("P6", kDeliveryNote);
    m_pTable->SetParamValue("P7", kAccompanyingInvoice);
    m_pTable->SetParamValue("P8", kReturnFromCustomer);
}

std::string SSCCDeliveredLookup::FormatDelivered(const DataStr& code, const DataStr& lot) {
    // Replaces any value given to SetQty, so GetQty follows the last row formatted.
    m_Qty = m_pSaleDocDetail->Qty;
    return "SSCC: " + code.FormatData() + " Lotto: " + lot.FormatData() +
           " Cons.: " + m_Qty.FormatData();
}

}  // namespace hubtables
