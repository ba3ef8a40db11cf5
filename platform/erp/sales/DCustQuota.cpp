#include "erp/sales/DCustQuota.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/DBTCustQuotas.h"
#include "erp/sales/DBTCustQuotasDetail.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/ApplicationContext.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCustQuota, CInvoiceDoc)

DCustQuota::DCustQuota() {
    const ids::LineColumnIds& column = ids::CustQuotaLineColumns;
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, ids::CustQuotaDate, [this] { ShowProvisionalNumber(); })
        .Control(EN_VALUE_CHANGED, column.item, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, column.qty, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, column.unitValue, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, column.discount, [this] { CalculateCurrentLine(); })
        .Control(BEN_ROW_CHANGED, ids::CustQuotaLines, [this] { CalculateTotalAmount(); });
}

DCustQuota::~DCustQuota() = default;

bool DCustQuota::OnAttachData() {
    Attach(new DBTCustQuotas(this));
    GetMaster()->Attach(new DBTCustQuotasDetail(this));
    m_pHKLCustSupp = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pHKLItems = dynamic_cast<HKLItemsForRadarSales*>(AttachHotLink(new HKLItemsForRadarSales));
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

void DCustQuota::OnTotalsCalculated(const InvoiceTotals& totals) {
    if (TCustQuotas* header = GetHeader()) header->TaxableAmount = totals.TaxableAmount;
}

bool DCustQuota::OnPrepareAuxData() {
    if (GetFormMode() != NEW) return true;
    TCustQuotas* header = GetHeader();
    if (header->QuotationDate.IsEmpty()) header->QuotationDate = AfxGetApplicationDate();
    ShowProvisionalNumber();
    return true;
}

void DCustQuota::ShowProvisionalNumber() {
    TCustQuotas* header = GetHeader();
    if (GetFormMode() != NEW || header->QuotationDate.IsEmpty()) return;
    header->QuotationNo = std::to_string(
        SalesNumbering::Peek(enums::ReferenceCustQuota, header->QuotationDate, this));
}

bool DCustQuota::OnOkTransaction() {
    CalculateTotalAmount();
    return true;
}

bool DCustQuota::DoItemChanged(TCustQuotasDetail* line, HotKeyLink* itemLookup) {
    TCustQuotas* header = GetHeader();
    if (!line || !header) return false;
    const bool found =
        PriceItem(line, header->CustSupp, DataStr(), header->QuotationDate, itemLookup);
    CalculateValues(line);
    CalculateTotalAmount();
    return found;
}

void DCustQuota::OnItemChanged() {
    DBTCustQuotasDetail* lines = GetLinesDBT();
    if (lines && lines->GetCurrentLine()) DoItemChanged(lines->GetCurrentLine(), m_pHKLItems);
}

bool DCustQuota::CalculateLine(TCustQuotasDetail* line) {
    if (!line) return false;
    const bool valid = CalculateValues(line);
    CalculateTotalAmount();
    return valid;
}

}  // namespace erp
