#include "erp/sales/CInvoiceDoc.h"

#include <algorithm>

#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItemCustomers.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsPriceLists.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tbges/HotKeyLink.h"
#include "tboledb/SqlRecord.h"

namespace erp {

IMPLEMENT_DYNAMIC(CInvoiceDoc, CCurrencyDoc)

CInvoiceDoc::CInvoiceDoc() = default;
CInvoiceDoc::~CInvoiceDoc() = default;

bool CInvoiceDoc::IsPricedLine(DWORD lineType) {
    return lineType == enums::SaleLineService || lineType == enums::SaleLineGoods;
}

bool CInvoiceDoc::CalculateValues(SqlRecord* line) {
    InvoiceLineColumns c;
    if (!line || !GetLineColumns(line, c)) return false;
    InvalidateLineCalculations(line);
    if (!IsPricedLine(*c.LineType)) {
        c.NetPrice->Clear();
        c.TaxableAmount->Clear();
        if (c.TotalAmount) c.TotalAmount->Clear();
        return true;
    }
    const std::string& formula = c.DiscountFormula->GetString();
    *c.NetPrice = DiscountFormula::Apply(*c.UnitValue, formula);
    *c.TaxableAmount = RoundOff(DiscountFormula::Apply(*c.Qty * *c.UnitValue, formula));
    // The stand-in keeps no taxes: the total is the taxable amount.
    if (c.TotalAmount) *c.TotalAmount = double(*c.TaxableAmount);
    return DiscountFormula::IsValid(formula);
}

// Inlined into the whole pass, which the document's own handlers run at every edit of a line.
[[gnu::always_inline]] inline CInvoiceDoc::LineShare CInvoiceDoc::ShareOf(size_t row,
                                                                          SqlRecord* line,
                                                                          bool sameRecords) {
    TotalsLine& kept = m_TotalsLines[row];
    // The columns of a record depend on its class alone. While the rows stay the objects they
    // were, the class is not asked again: a long document's lines are not read beyond the
    // columns the totals add up.
    if (kept.record != line || !line ||
        (!sameRecords && kept.recordClass != line->GetRuntimeClass())) {
        kept = TotalsLine();
        kept.record = line;
        kept.recordClass = line ? line->GetRuntimeClass() : nullptr;
        kept.hasColumns = GetLineColumns(line, kept.columns);
    }
    const InvoiceLineColumns& c = kept.columns;
    if (!kept.hasColumns || !line->IsStorable() || !IsPricedLine(*c.LineType)) return {};
    // A total gift keeps its taxable amount on the line, where the advertising reads it: the
    // customer pays nothing of it.
    if (c.SaleType && *c.SaleType == DataEnum(enums::SaleTypeTotalGift)) return {};
    const double qty = *c.Qty;
    const double unitValue = *c.UnitValue;
    if (!kept.goodsKnown || qty != kept.qty || unitValue != kept.unitValue) {
        kept.goods = RoundOff(qty * unitValue);
        kept.qty = qty;
        kept.unitValue = unitValue;
        kept.goodsKnown = true;
    }
    return {kept.goods, *c.TaxableAmount};
}

InvoiceTotals CInvoiceDoc::CalculateTotalAmount() {
    DBTSlaveBuffered* lines = GetInvoiceLines();
    const int size = lines ? lines->GetSize() : 0;
    const bool sameRecords = OnlyAppendedSince(lines);
    m_TotalsLines.resize(static_cast<size_t>(size));
    m_LineShares.resize(static_cast<size_t>(size));
    m_SharesUpTo.resize(static_cast<size_t>(size));
    double goods = 0;
    double taxable = 0;
    for (int i = 0; i < size; ++i) {
        const auto row = static_cast<size_t>(i);
        const LineShare share = ShareOf(row, lines->GetRow(i), sameRecords);
        m_LineShares[row] = share;
        goods += share.goods;
        taxable += share.taxable;
        m_SharesUpTo[row] = {goods, taxable};
    }
    m_pTotalledLines = lines;
    m_nTotalledRowsVersion = lines ? lines->GetRowsVersion() : 0;
    m_nTotalledRowsAppended = lines ? lines->GetRowsAppended() : 0;
    return FinishTotals(goods, taxable);
}

InvoiceTotals CInvoiceDoc::UpdateLineCalculations(SqlRecord* line) {
    const int row = KeptRowOf(line);
    if (row < 0) return CalculateTotalAmount();
    // The rows added at the end since are worked out as well: a hook prices the line the user
    // has just added before the document adds up its lines again.
    DBTSlaveBuffered* lines = GetInvoiceLines();
    const auto size = static_cast<size_t>(lines->GetSize());
    const size_t known = m_TotalsLines.size();
    m_TotalsLines.resize(size);
    m_LineShares.resize(size);
    m_SharesUpTo.resize(size);
    for (size_t added = known; added < size; ++added)
        m_LineShares[added] = ShareOf(added, lines->GetRow(static_cast<int>(added)), true);
    m_nTotalledRowsVersion = lines->GetRowsVersion();
    m_nTotalledRowsAppended = lines->GetRowsAppended();
    const auto changed = static_cast<size_t>(row);
    m_LineShares[changed] = ShareOf(changed, line, true);
    // The sums up to the lines before stay: the sums from the changed line on are added up
    // again in the same order, so a line typed at the end of a long document adds one line.
    const size_t from = std::min(changed, known);
    LineShare sum = from > 0 ? m_SharesUpTo[from - 1] : LineShare();
    for (size_t i = from; i < size; ++i) {
        sum.goods += m_LineShares[i].goods;
        sum.taxable += m_LineShares[i].taxable;
        m_SharesUpTo[i] = sum;
    }
    return FinishTotals(sum.goods, sum.taxable);
}

bool CInvoiceDoc::OnlyAppendedSince(const DBTSlaveBuffered* lines) const {
    if (!lines || lines != m_pTotalledLines) return false;
    // Rows added at the end leave the rows known where they were; any other change of the
    // rows (removed, inserted, read again, put in another order) may have moved every one.
    const unsigned long long appended = lines->GetRowsAppended() - m_nTotalledRowsAppended;
    return lines->GetRowsVersion() - m_nTotalledRowsVersion == appended &&
           static_cast<size_t>(lines->GetSize()) == m_TotalsLines.size() + appended;
}

int CInvoiceDoc::KeptRowOf(const SqlRecord* line) const {
    const DBTSlaveBuffered* lines = GetInvoiceLines();
    if (!line || m_bUnnamedChanges || (m_pChangedLine && m_pChangedLine != line) ||
        !OnlyAppendedSince(lines))
        return -1;
    const size_t known = m_TotalsLines.size();
    // A hook works on the current line, or on the line it has just added at the end.
    for (const int row : {lines->GetCurrentRowIdx(), lines->GetUpperBound()}) {
        if (row < 0 || lines->GetRow(row) != line) continue;
        const auto at = static_cast<size_t>(row);
        if (at >= known || m_TotalsLines[at].record == line) return row;
    }
    return -1;
}

InvoiceTotals CInvoiceDoc::FinishTotals(double goods, double taxable) {
    InvoiceTotals totals;
    totals.GoodsAmount = RoundOff(goods);
    totals.TaxableAmount = RoundOff(taxable);
    totals.DiscountAmount = RoundOff(totals.GoodsAmount - totals.TaxableAmount);
    // What the document's own reaction to its totals changes is noticed by the next totals.
    m_pChangedLine = nullptr;
    m_bUnnamedChanges = false;
    OnTotalsCalculated(totals);
    m_bTotalsValid = true;
    return totals;
}

void CInvoiceDoc::InvalidateCalculations(int) {
    m_bTotalsValid = false;
    m_bUnnamedChanges = true;
}

void CInvoiceDoc::InvalidateLineCalculations(SqlRecord* line) {
    m_bTotalsValid = false;
    NoteChangedLine(line);
}

void CInvoiceDoc::NoteChangedLine(const SqlRecord* line) {
    if (!line || (m_pChangedLine && m_pChangedLine != line))
        m_bUnnamedChanges = true;
    else
        m_pChangedLine = line;
}

void CInvoiceDoc::UpdateCalculations(int) {
    if (!m_bTotalsValid) CalculateTotalAmount();
}

void CInvoiceDoc::CalculateCurrentLine() {
    DBTSlaveBuffered* lines = GetInvoiceLines();
    if (!lines || !lines->GetCurrentRow()) return;
    CalculateValues(lines->GetCurrentRow());
    CalculateTotalAmount();
}

bool CInvoiceDoc::PriceItem(SqlRecord* line, const DataStr& customer, const DataStr& priceList,
                            const DataDate& date, HotKeyLink* itemLookup) {
    InvoiceLineColumns c;
    if (!line || !GetLineColumns(line, c)) return false;
    const auto* looked =
        itemLookup ? dynamic_cast<TItem*>(itemLookup->GetAttachedRecord()) : nullptr;
    const TItem* item = nullptr;
    if (looked && !looked->Item.IsEmpty() && looked->Item == *c.Item) {
        item = looked;
    } else {
        if (!m_pTRItems) m_pTRItems = std::make_unique<TRItems>(this);
        if (m_pTRItems->FindRecord(*c.Item) == TableReader::FOUND) item = m_pTRItems->GetRecord();
    }
    if (!item) return false;

    *c.Description = item->Description;
    *c.UoM = item->BaseUoM;
    if (IsPricedLine(*c.LineType))
        *c.LineType = item->IsGood ? enums::SaleLineGoods : enums::SaleLineService;

    if (!m_pTRItemCustomers) m_pTRItemCustomers = std::make_unique<TRItemCustomers>(this);
    if (m_pTRItemCustomers->FindRecord(customer, *c.Item) == TableReader::FOUND &&
        !m_pTRItemCustomers->GetRecord()->Price.IsEmpty()) {
        *c.UnitValue = m_pTRItemCustomers->GetRecord()->Price;
        *c.DiscountFormula = m_pTRItemCustomers->GetRecord()->DiscountFormula;
        return true;
    }
    if (!m_pTRItemsPriceLists) m_pTRItemsPriceLists = std::make_unique<TRItemsPriceLists>(this);
    if (!priceList.IsEmpty() &&
        m_pTRItemsPriceLists->FindRecord(*c.Item, priceList, date, *c.Qty) == TableReader::FOUND) {
        *c.UnitValue = m_pTRItemsPriceLists->GetRecord()->Price;
        *c.DiscountFormula = m_pTRItemsPriceLists->GetRecord()->DiscountFormula;
        return true;
    }
    *c.UnitValue = item->BasePrice;
    c.DiscountFormula->Clear();
    return true;
}

}  // namespace erp
