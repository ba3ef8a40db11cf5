#include "erp/sales/DCustQuota.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/DBTCustQuotas.h"
#include "erp/sales/DBTCustQuotasDetail.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCustQuota, CQuotaOrderDoc)

DCustQuota::DCustQuota()
    : CQuotaOrderDoc(enums::ReferenceCustQuota, ids::CustQuotaDate, ids::CustQuotaLineColumns,
                     ids::CustQuotaLines) {}

DCustQuota::~DCustQuota() = default;

bool DCustQuota::OnAttachData() {
    Attach(new DBTCustQuotas(this));
    GetMaster()->Attach(new DBTCustQuotasDetail(this));
    AttachLookups();
    return true;
}

bool DCustQuota::OnInitDocument() {
    SetFormTitle("Customer quotation");
    return true;
}

TCustQuotas* DCustQuota::GetHeader() const {
    return GetMaster() ? dynamic_cast<TCustQuotas*>(GetMaster()->GetRecord()) : nullptr;
}

DBTCustQuotasDetail* DCustQuota::GetLinesDBT() const {
    return dynamic_cast<DBTCustQuotasDetail*>(GetDBTObject(RUNTIME_CLASS(DBTCustQuotasDetail)));
}

DBTSlaveBuffered* DCustQuota::GetInvoiceLines() const {
    return GetLinesDBT();
}

bool DCustQuota::GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const {
    auto* typed = dynamic_cast<TCustQuotasDetail*>(line);
    if (!typed) return false;
    columns = LineColumnsOf(*typed);
    return true;
}

bool DCustQuota::GetHeaderColumns(HeaderColumns& columns) const {
    TCustQuotas* header = GetHeader();
    if (!header) return false;
    columns = {&header->QuotationDate, &header->QuotationNo, &header->CustSupp,
               &header->TaxableAmount};
    return true;
}

bool DCustQuota::DoItemChanged(TCustQuotasDetail* line, HotKeyLink* itemLookup) {
    return PriceLine(line, itemLookup);
}

bool DCustQuota::CalculateLine(TCustQuotasDetail* line) {
    return CalculateLineValues(line);
}

}  // namespace erp
