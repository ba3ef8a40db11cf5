#include "qvserver/dbl/HKLSupplierSSCCDelivered.h"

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

IMPLEMENT_DYNCREATE(HKLSupplierSSCCDelivered, HotKeyLink)

HKLSupplierSSCCDelivered::HKLSupplierSSCCDelivered()
    : HotKeyLink(RUNTIME_CLASS(TSupplierSSCCDetail),
                 "Calicore.LogisticaAcquisti.Documents.SupplierSSCC"),
      m_pSaleDocDetail(std::make_unique<erp::TSaleDocDetail>()) {}

HKLSupplierSSCCDelivered::~HKLSupplierSSCCDelivered() = default;

TSupplierSSCCDetail* HKLSupplierSSCCDelivered::GetRecord() const {
    if (!TB_ASSERT(m_pRecord->IsKindOf(RUNTIME_CLASS(TSupplierSSCCDetail)),
                   "HKLSupplierSSCCDelivered::GetRecord"))
        return nullptr;
    return dynamic_cast<TSupplierSSCCDetail*>(m_pRecord.get());
}

DataObj* HKLSupplierSSCCDelivered::GetDataObj() const {
    return &GetRecord()->SuppSSCC;
}

TSaleDocDetailAddOn* HKLSupplierSSCCDelivered::GetSaleLineAddOn() const {
    return dynamic_cast<TSaleDocDetailAddOn*>(
        m_pSaleDocDetail->GetAddOnFields(RUNTIME_CLASS(TSaleDocDetailAddOn)));
}

void HKLSupplierSSCCDelivered::OnDefineQuery(SelectionType selectionType) {
    TSupplierSSCCDetail* rec = GetRecord();
    erp::TSaleDocDetail& sale = *m_pSaleDocDetail;
    m_pTable->AddJoin(&sale);
    const std::string docType = m_pTable->GetColumnName(sale.DocumentType);
    // The return type is bound, not pasted into the text, like every other value.
    m_pTable->SelectSqlFun(cwsprintf("SUM(%s * CASE WHEN %s = ? THEN -1 ELSE 1 END)",
                                     m_pTable->GetColumnName(sale.Qty).c_str(), docType.c_str()),
                           sale.Qty);
    m_pTable->AddParam("P1", sale.DocumentType);
    m_pTable->Select(rec->SuppSSCC);
    m_pTable->Select(rec->Item);
    m_pTable->Select(rec->Lot);
    m_pTable->Select(sale.Customer);

    // Without the label column on the sales lines no line can carry a label.
    if (TSaleDocDetailAddOn* addOn = GetSaleLineAddOn();
        TB_ASSERT(addOn, "HKLSupplierSSCCDelivered::OnDefineQuery"))
        m_pTable->SetFilter(m_pTable->GetColumnName(rec->SuppSSCC) + " = " +
                            m_pTable->GetColumnName(addOn->SuppSSCC));
    else
        m_pTable->SetFilter("0 = 1");
    m_pTable->SetFilter(m_pTable->GetColumnName(rec->Item) + " = " +
                        m_pTable->GetColumnName(sale.Item));
    m_pTable->SetFilter(m_pTable->GetColumnName(rec->Lot) + " = " +
                        m_pTable->GetColumnName(sale.Lot));
    // Only the first of a label's lines of one item and lot, or two such lines would count
    // each sales line twice.
    m_pTable->SetFilter(cwsprintf(
        R"(%s = (SELECT MIN(Z."Line") FROM "%s" Z )"
        R"(WHERE Z."SuppSSCC" = %s AND Z."Item" = %s AND Z."Lot" = %s))",
        m_pTable->GetColumnName(rec->Line).c_str(), TSupplierSSCCDetail::GetStaticName(),
        m_pTable->GetColumnName(rec->SuppSSCC).c_str(), m_pTable->GetColumnName(rec->Item).c_str(),
        m_pTable->GetColumnName(rec->Lot).c_str()));

    if (sscc::IsCodeSearch(selectionType)) {
        m_pTable->AddFilterLike(rec->SuppSSCC);
        m_pTable->AddParam("P2", rec->SuppSSCC);
        m_pTable->AddFilterColumn(rec->Item, "");
        m_pTable->AddParam("P3", rec->Item);
        m_pTable->AddFilterColumn(rec->Lot, "");
        m_pTable->AddParam("P4", rec->Lot);
        m_pTable->AddFilterColumn(sale.Customer, "");
        m_pTable->AddParam("P5", sale.Customer);
        m_pTable->SetFilter(cwsprintf("(%s = ?) OR (%s = ?) OR (%s = ?)", docType.c_str(),
                                      docType.c_str(), docType.c_str()));
        m_pTable->AddParam("P6", sale.DocumentType);
        m_pTable->AddParam("P7", sale.DocumentType);
        m_pTable->AddParam("P8", sale.DocumentType);
    }

    m_pTable->AddGroupByColumn(rec->SuppSSCC);
    m_pTable->AddGroupByColumn(rec->Item);
    m_pTable->AddGroupByColumn(rec->Lot);
    m_pTable->AddGroupByColumn(sale.Customer);
}

void HKLSupplierSSCCDelivered::OnPrepareQuery(DataObj* pDataObj, SelectionType selectionType) {
    TB_ASSERT(pDataObj->IsKindOf(RUNTIME_CLASS(DataStr)),
              "HKLSupplierSSCCDelivered::OnPrepareQuery");
    m_pTable->SetParamValue("P1", kReturnFromCustomer);
    if (!sscc::IsCodeSearch(selectionType)) return;
    m_pTable->SetParamLike("P2", *pDataObj);
    m_pTable->SetParamValue("P3", m_Item);
    m_pTable->SetParamValue("P4", m_Lot);
    m_pTable->SetParamValue("P5", m_Customer);
    m_pTable->SetParamValue("P6", kDeliveryNote);
    m_pTable->SetParamValue("P7", kAccompanyingInvoice);
    m_pTable->SetParamValue("P8", kReturnFromCustomer);
}

std::string HKLSupplierSSCCDelivered::FormatComboItem(SqlRecord* record) {
    const auto* line = dynamic_cast<TSupplierSSCCDetail*>(record);
    if (!TB_ASSERT(line, "HKLSupplierSSCCDelivered::FormatComboItem")) return {};
    m_Qty = m_pSaleDocDetail->Qty;
    return "SSCC: " + line->SuppSSCC.FormatData() + " Lotto: " + line->Lot.FormatData() +
           " Cons.: " + m_Qty.FormatData();
}

}  // namespace hubtables
