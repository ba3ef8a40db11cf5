#pragma once
// The calculations that sales documents, sale orders and customer quotations share: a line's
// net price and amount from its quantity, unit value and discount formula, the document's
// totals, and the price of an item for a customer.
#include <memory>
#include <vector>

#include "erp/sales/CCurrencyDoc.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

class DBTSlaveBuffered;
class HotKeyLink;
class SqlRecord;

namespace erp {

class TRItemCustomers;
class TRItems;
class TRItemsPriceLists;

// The columns of one line that pricing and calculation use; the total amount is optional.
struct InvoiceLineColumns {
    DataEnum* LineType = nullptr;
    DataStr* Item = nullptr;
    DataStr* Description = nullptr;
    DataStr* UoM = nullptr;
    DataQty* Qty = nullptr;
    DataMon* UnitValue = nullptr;
    DataStr* DiscountFormula = nullptr;
    DataMon* NetPrice = nullptr;
    DataMon* TaxableAmount = nullptr;
    DataMon* TotalAmount = nullptr;
    // The kind of sale (enumeration 56), on the documents whose lines have one.
    DataEnum* SaleType = nullptr;
};

// The columns of a line record that names them as the host's line records do.
template <class TLine>
InvoiceLineColumns LineColumnsOf(TLine& line) {
    InvoiceLineColumns c{&line.LineType,     &line.Item,      &line.Description,     &line.UoM,
                         &line.Qty,          &line.UnitValue, &line.DiscountFormula, &line.NetPrice,
                         &line.TaxableAmount};
    if constexpr (requires { line.TotalAmount; }) c.TotalAmount = &line.TotalAmount;
    if constexpr (requires { line.SaleType; }) c.SaleType = &line.SaleType;
    return c;
}

struct InvoiceTotals {
    // Quantity times unit value of the priced lines, before discounts.
    double GoodsAmount = 0;
    double DiscountAmount = 0;
    // The sum of the priced lines' amounts.
    double TaxableAmount = 0;
};

class CInvoiceDoc : public CCurrencyDoc {
    DECLARE_DYNAMIC(CInvoiceDoc)
public:
    CInvoiceDoc();
    ~CInvoiceDoc() override;

    // Service and goods lines carry a price; notes, references and descriptions do not.
    static bool IsPricedLine(DWORD lineType);

    // The line's net price (the unit value less the discounts) and its amount (quantity times
    // unit value less the discounts, rounded to the currency); a line that carries no price
    // gets none. False for a discount formula that is not valid: nothing is taken off.
    bool CalculateValues(SqlRecord* line);
    // The totals of the lines the save stores, from their amounts as they stand; the document
    // keeps them (OnTotalsCalculated).
    InvoiceTotals CalculateTotalAmount();
    // The totals are calculated again at the next UpdateCalculations.
    void InvalidateCalculations(int = 0);
    void UpdateCalculations(int = 0);
    // As InvalidateCalculations, naming the one line that changed.
    void InvalidateLineCalculations(SqlRecord* line);
    // The totals again after `line` alone changed since they were last calculated: its share
    // is worked out again and the other lines' shares are taken as kept, so the cost does not
    // grow with the lines. The whole pass instead whenever the kept shares may not be the
    // lines' (lines removed, inserted before others, read again or put in another order,
    // another line or the whole document marked changed, the line not the record kept at its
    // row); lines added at the end since are worked out with it. Totals and OnTotalsCalculated
    // exactly as CalculateTotalAmount gives them.
    InvoiceTotals UpdateLineCalculations(SqlRecord* line);

    // Prices the line's item for the customer on the date: the customer's usual price and
    // discount of the item, else the price list's price and discount, else the item's base
    // price; the line also takes the item's description and base unit, and a priced line
    // the goods or service type. The item is read from the lookup when it holds it. False,
    // the line as it was, for an item that does not exist.
    bool PriceItem(SqlRecord* line, const DataStr& customer, const DataStr& priceList,
                   const DataDate& date, HotKeyLink* itemLookup = nullptr);

protected:
    virtual bool GetLineColumns(SqlRecord* line, InvoiceLineColumns& columns) const = 0;
    virtual DBTSlaveBuffered* GetInvoiceLines() const = 0;
    virtual void OnTotalsCalculated(const InvoiceTotals& totals) = 0;
    // The current line of the grid, after the user changed its quantity, value or discount.
    void CalculateCurrentLine();

private:
    // What a line adds to the totals; nothing for a line the totals leave out.
    struct LineShare {
        double goods = 0;
        double taxable = 0;
    };
    // The share of the line at `row`; what it needs of the line is kept for the next totals.
    // `sameRecords`: the rows are the objects they were at the last totals (see
    // OnlyAppendedSince), so a row holding the record kept for it holds that very record.
    LineShare ShareOf(size_t row, SqlRecord* line, bool sameRecords);
    // Since the last totals, `lines` had rows added at the end and no other change of its rows.
    bool OnlyAppendedSince(const DBTSlaveBuffered* lines) const;
    // The row of `line` among the lines last totalled, -1 when the kept shares may not be
    // those of the lines as they stand with `line` worked out again.
    int KeptRowOf(const SqlRecord* line) const;
    void NoteChangedLine(const SqlRecord* line);
    InvoiceTotals FinishTotals(double goods, double taxable);

    std::unique_ptr<TRItems> m_pTRItems;
    std::unique_ptr<TRItemCustomers> m_pTRItemCustomers;
    std::unique_ptr<TRItemsPriceLists> m_pTRItemsPriceLists;
    bool m_bTotalsValid = false;
    // What each line gave the last totals: the totals run at every edit of a line, and a line
    // whose record, quantity and unit value stay needs neither its columns looked up nor its
    // goods amount rounded again.
    struct TotalsLine {
        const SqlRecord* record = nullptr;
        const CRuntimeClass* recordClass = nullptr;
        bool hasColumns = false;
        InvoiceLineColumns columns;
        bool goodsKnown = false;
        double qty = 0;
        double unitValue = 0;
        double goods = 0;
    };
    std::vector<TotalsLine> m_TotalsLines;
    // Each line's share in line order, summed as the whole pass sums them, so the totals are
    // the same to the last bit (the nothing of a line left out leaves a sum as it was).
    std::vector<LineShare> m_LineShares;
    // The shares added up in line order up to each line, as the whole pass leaves its sums.
    std::vector<LineShare> m_SharesUpTo;
    // Since the last totals: the one line marked changed, or changes that name no line.
    const SqlRecord* m_pChangedLine = nullptr;
    bool m_bUnnamedChanges = true;
    const DBTSlaveBuffered* m_pTotalledLines = nullptr;
    unsigned long long m_nTotalledRowsVersion = 0;
    unsigned long long m_nTotalledRowsAppended = 0;
};

}  // namespace erp
