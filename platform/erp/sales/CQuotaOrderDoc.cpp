/*
 * Keeps a priced document consistent while it is edited. The notifications wired in the
 * constructor lead to pricing a line, calculating it, adding up the total or showing another
 * provisional number. The steps that need the header ask GetHeaderColumns for it and give up when
 * there is none.
 */
#include "erp/sales/CQuotaOrderDoc.h"

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/items/HKLItemsForRadarSales.h"
#include "erp/sales/SalesNumbering.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {

IMPLEMENT_DYNAMIC(CQuotaOrderDoc, CInvoiceDoc)

CQuotaOrderDoc::CQuotaOrderDoc(DWORD numberingKind, UINT dateControl,
                               const ids::LineColumnIds& column, UINT linesControl)
    : m_NumberingKind(numberingKind) {
    // Only a change of item goes through PriceLine; quantity, unit value and discount go to
    // CalculateCurrentLine instead.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, dateControl, [this] { ShowProvisionalNumber(); })
        .Control(EN_VALUE_CHANGED, column.item, [this] { OnItemChanged(); })
        .Control(EN_VALUE_CHANGED, column.qty, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, column.unitValue, [this] { CalculateCurrentLine(); })
        .Control(EN_VALUE_CHANGED, column.discount, [this] { CalculateCurrentLine(); })
        .Control(BEN_ROW_CHANGED, linesControl, [this] { CalculateTotalAmount(); });
}

CQuotaOrderDoc::~CQuotaOrderDoc() = default;

void CQuotaOrderDoc::AttachLookups() {
    // The cast leaves the member null when AttachHotLink returns a lookup of another class.
    m_pHKLCustSupp = dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp));
    m_pHKLItems = dynamic_cast<HKLItemsForRadarSales*>(AttachHotLink(new HKLItemsForRadarSales));
}

void CQuotaOrderDoc::OnTotalsCalculated(const InvoiceTotals& totals) {
    HeaderColumns header;
    if (GetHeaderColumns(header)) *header.TaxableAmount = totals.TaxableAmount;
}

bool CQuotaOrderDoc::OnPrepareAuxData() {
    // A stored document keeps its own date and number, so the defaults are for a new one only.
    if (GetFormMode() != NEW) return true;
    HeaderColumns header;
    if (!GetHeaderColumns(header)) return true;
    // The date has to be set first: ShowProvisionalNumber does nothing while it is empty.
    if (header.Date->IsEmpty()) *header.Date = AfxGetApplicationDate();
    ShowProvisionalNumber();
    return true;
}

void CQuotaOrderDoc::ShowProvisionalNumber() {
    HeaderColumns header;
    if (!GetHeaderColumns(header)) return;
    if (GetFormMode() != NEW || header.Date->IsEmpty()) return;
    *header.Number = std::to_string(SalesNumbering::Peek(m_NumberingKind, *header.Date, this));
}

bool CQuotaOrderDoc::OnOkTransaction() {
    CalculateTotalAmount();
    return true;
}

bool CQuotaOrderDoc::PriceLine(SqlRecord* line, HotKeyLink* itemLookup) {
    HeaderColumns header;
    if (!line || !GetHeaderColumns(header)) return false;
    ForgetWeights(*line);
    const bool found = PriceItem(line, *header.CustSupp, DataStr(), *header.Date, itemLookup);
    // Runs even when no price was found, so that the line's values and the total follow the new
    // item; the result tells only whether a price was found.
    CalculateValues(line);
    CalculateTotalAmount();
    return found;
}

void CQuotaOrderDoc::OnItemChanged() {
    DBTSlaveBuffered* lines = GetInvoiceLines();
    if (lines && lines->GetCurrentRow()) PriceLine(lines->GetCurrentRow(), m_pHKLItems);
}

bool CQuotaOrderDoc::CalculateLineValues(SqlRecord* line) {
    if (!line) return false;
    const bool valid = CalculateValues(line);
    CalculateTotalAmount();
    return valid;
}

}  // namespace erp
