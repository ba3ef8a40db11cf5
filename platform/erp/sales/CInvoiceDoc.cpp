#include "erp/sales/CInvoiceDoc.h"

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
    m_bTotalsValid = false;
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

InvoiceTotals CInvoiceDoc::CalculateTotalAmount() {
    InvoiceTotals totals;
    DBTSlaveBuffered* lines = GetInvoiceLines();
    const int size = lines ? lines->GetSize() : 0;
    m_TotalsLines.resize(static_cast<size_t>(size));
    for (int i = 0; i < size; ++i) {
        SqlRecord* line = lines->GetRow(i);
        TotalsLine& kept = m_TotalsLines[static_cast<size_t>(i)];
        // The columns of a record depend on its class alone.
        if (kept.record != line || !line || kept.recordClass != line->GetRuntimeClass()) {
            kept = TotalsLine();
            kept.record = line;
            kept.recordClass = line ? line->GetRuntimeClass() : nullptr;
            kept.hasColumns = GetLineColumns(line, kept.columns);
        }
        const InvoiceLineColumns& c = kept.columns;
        if (!kept.hasColumns || !line->IsStorable() || !IsPricedLine(*c.LineType)) continue;
        const double qty = *c.Qty;
        const double unitValue = *c.UnitValue;
        if (!kept.goodsKnown || qty != kept.qty || unitValue != kept.unitValue) {
            kept.goods = RoundOff(qty * unitValue);
            kept.qty = qty;
            kept.unitValue = unitValue;
            kept.goodsKnown = true;
        }
        totals.GoodsAmount += kept.goods;
        totals.TaxableAmount += *c.TaxableAmount;
    }
    totals.GoodsAmount = RoundOff(totals.GoodsAmount);
    totals.TaxableAmount = RoundOff(totals.TaxableAmount);
    totals.DiscountAmount = RoundOff(totals.GoodsAmount - totals.TaxableAmount);
    OnTotalsCalculated(totals);
    m_bTotalsValid = true;
    return totals;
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
