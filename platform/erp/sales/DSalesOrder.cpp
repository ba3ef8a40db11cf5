#include "erp/sales/DSalesOrder.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DBTSalesOrder.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/ApplicationContext.h"

namespace erp {

IMPLEMENT_DYNCREATE(DSalesOrder, CInvoiceDoc)

DSalesOrder::DSalesOrder() {
    const ids::LineColumnIds& column = ids::SalesOrderLineColumns;
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, ids::SalesOrderDate, [this] { ShowProvisionalNumber(); })
        .Control(EN_VALUE_CHANGED, column.item, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, column.qty, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, column.unitValue, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, column.discount, [this] { CalculateCurrentLine(); })
        .Control(BEN_ROW_CHANGED, ids::SalesOrderLines, [this] { CalculateTotalAmount(); });
}

DSalesOrder::~DSalesOrder() = default;

bool DSalesOrder::OnAttachData() {
    Attach(new DBTSalesOrder(this));
    GetMaster()->Attach(new DBTSaleOrdDetails(this));
    m_pHKLCustSupp = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pHKLItems = dynamic_cast<HKLItemsForRadarSales*>(AttachHotLink(new HKLItemsForRadarSales));
    return true;
}

bool DSalesOrder::OnInitDocument() {
    SetFormTitle("Sale order");
    return true;
}

TSalesOrder* DSalesOrder::GetHeader() const {
    return GetMaster() ? dynamic_cast<TSalesOrder*>(GetMaster()->GetRecord()) : nullptr;
}

DBTSaleOrdDetails* DSalesOrder::GetLinesDBT() const {
    return dynamic_cast<DBTSaleOrdDetails*>(GetDBTObject(RUNTIME_CLASS(DBTSaleOrdDetails)));
}

DBTSlaveBuffered* DSalesOrder::GetInvoiceLines() const {
    return GetLinesDBT();
}

bool DSalesOrder::GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const {
    auto* typed = dynamic_cast<TSaleOrdDetails*>(line);
    if (!typed) return false;
    columns = LineColumnsOf(*typed);
    return true;
}

void DSalesOrder::OnTotalsCalculated(const InvoiceTotals& totals) {
    if (TSalesOrder* header = GetHeader()) header->TaxableAmount = totals.TaxableAmount;
}

bool DSalesOrder::OnPrepareAuxData() {
    if (GetFormMode() != NEW) return true;
    TSalesOrder* header = GetHeader();
    if (header->OrderDate.IsEmpty()) header->OrderDate = AfxGetApplicationDate();
    ShowProvisionalNumber();
    return true;
}

void DSalesOrder::ShowProvisionalNumber() {
    TSalesOrder* header = GetHeader();
    if (GetFormMode() != NEW || header->OrderDate.IsEmpty()) return;
    header->OrderNo =
        std::to_string(SalesNumbering::Peek(enums::ReferenceSaleOrder, header->OrderDate, this));
}

bool DSalesOrder::OnOkTransaction() {
    CalculateTotalAmount();
    return true;
}

bool DSalesOrder::DoItemChanged(TSaleOrdDetails* line, HotKeyLink* itemLookup) {
    TSalesOrder* header = GetHeader();
    if (!line || !header) return false;
    const bool found = PriceItem(line, header->CustSupp, DataStr(), header->OrderDate, itemLookup);
    CalculateValues(line);
    CalculateTotalAmount();
    return found;
}

void DSalesOrder::OnItemChanged() {
    DBTSaleOrdDetails* lines = GetLinesDBT();
    if (lines && lines->GetCurrentLine()) DoItemChanged(lines->GetCurrentLine(), m_pHKLItems);
}

bool DSalesOrder::CalculateLine(TSaleOrdDetails* line) {
    if (!line) return false;
    const bool valid = CalculateValues(line);
    CalculateTotalAmount();
    return valid;
}

}  // namespace erp
