/*
 * Adapts the grid shared by orders and quotations to the customer quotation, answering its
 * questions about keys, customer, price list and lines from the host document. OnAttachData has to
 * find that document first; until then, or on another kind of document, the header getters give
 * empty values and the grid counts as not blocked. The header is read afresh at each call, so a
 * change to it shows in the next answer.
 */
#include "qvserver/custquotasaddons/CDQuotaGrigliaVuoti.h"

#include "erp/sales/DBTCustQuotasDetail.h"
#include "erp/sales/DCustQuota.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "qvserver/components/CAccisaEventMng.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"

namespace hubquotashooks {

IMPLEMENT_DYNCREATE(CDQuotaGrigliaVuoti, hubparts::CDOrdQuotaGrigliaVuoti)

CDQuotaGrigliaVuoti::CDQuotaGrigliaVuoti() : CDOrdQuotaGrigliaVuoti(hubparts::CustQuotaGridKind()) {
    MapLineControls({10195, 10194}, {10088, 10060, 10098, 10048, 10099, 10051, 10087, 10073},
                    {10093, 10074, 10169, 10068, 41213}, {10097, 10066});
}

bool CDQuotaGrigliaVuoti::OnAttachData() {
    // Null on any other kind of document, which the getters below allow for.
    m_pCustQuota = dynamic_cast<erp::DCustQuota*>(m_pServerDocument);
    Attach(new hubparts::CAccisaEventMng(this));
    return CDGrigliaVuoti::OnAttachData();
}

erp::TCustQuotas* CDQuotaGrigliaVuoti::GetHeader() const {
    return m_pCustQuota ? m_pCustQuota->GetHeader() : nullptr;
}

erp::CInvoiceDoc* CDQuotaGrigliaVuoti::GetInvoiceDoc() const {
    return m_pCustQuota;
}

DBTSlaveBuffered* CDQuotaGrigliaVuoti::GetLinesDBT() const {
    return m_pCustQuota ? m_pCustQuota->GetLinesDBT() : nullptr;
}

// The cast decides whether the record is a quotation line at all: if not, the answer is false and
// the output line stays untouched, so callers must test the result before using it.
bool CDQuotaGrigliaVuoti::LineOf(SqlRecord* record, hubparts::GridLine& line) const {
    auto* typed = dynamic_cast<erp::TCustQuotasDetail*>(record);
    if (!typed) return false;
    line = hubparts::MakeGridLine(*typed, typed->CustQuotaId,
                                  AddOnFieldsOf<hubtables::TCustQuotasDetailAddOn>(typed));
    return true;
}

DataStr CDQuotaGrigliaVuoti::HeaderPriceList() const {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->PriceList : DataStr();
}

DataEnum CDQuotaGrigliaVuoti::HeaderCustSuppType() const {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->CustSuppType : DataEnum();
}

DataStr CDQuotaGrigliaVuoti::HeaderCustSupp() const {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->CustSupp : DataStr();
}

DataStr CDQuotaGrigliaVuoti::ShippingBranch() const {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->ShipToBranch : DataStr();
}

DataStr CDQuotaGrigliaVuoti::RitornaCustomer() {
    const erp::TCustQuotas* header = GetHeader();
    if (!header) return {};
    // Both codes can be filled at once; with customer C1 and contact P9, ToContact alone decides
    // which is returned.
    return header->ToContact ? header->Contact : header->CustSupp;
}

DataLng CDQuotaGrigliaVuoti::RitornaDocument_Id() {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->CustQuotaId : DataLng();
}

DataDate CDQuotaGrigliaVuoti::RitornaDocDate() {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->QuotationDate : DataDate();
}

DataStr CDQuotaGrigliaVuoti::RitornaDocNumber() {
    const erp::TCustQuotas* header = GetHeader();
    return header ? header->QuotationNo : DataStr();
}

// A filled sale order number marks a quotation already carried into an order.
bool CDQuotaGrigliaVuoti::IsBlocked() const {
    const erp::TCustQuotas* header = GetHeader();
    return header && !header->SaleOrdNo.IsEmpty();
}

}  // namespace hubquotashooks
