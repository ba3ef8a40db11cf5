/*
 * Reprices the rows of one price list in a batch run. OnBatchExecute first collects the matching
 * rows, then passes them one by one to Reprice, which opens a transaction, has WriteRow calculate
 * and store the price, and commits. A price starts from BaseOf and goes through PriceOf, which
 * applies unit, markup, amount, discount, tax, currency and rounding in that order. A step that
 * can't give a value returns an empty optional, which makes the row a skipped one instead of
 * storing a wrong price.
 */
#include "erp/items/PriceListsWizard.h"

#include <cmath>
#include <string>
#include <vector>

#include "erp/core/DiscountFormula.h"
#include "erp/core/FormatHelpers.h"
#include "erp/core/TCurrencyFixings.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItem.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsFiscalData.h"
#include "erp/items/TTaxCodes.h"
#include "erp/items/TUItemsPriceLists.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(PriceListsWizard, CAbstractFormDoc)

namespace {

// Tolerance for the rounding step: a smaller step counts as zero, and one this close below 1
// counts as 1.
constexpr double kMoneyEpsilon = 1e-6;

// Both ends are included, and a blank end is open. The comparison is by characters, not by number,
// so "A10" comes before "A9".
bool InRange(const std::string& item, const DataStr& from, const DataStr& to) {
    if (!from.IsEmpty() && item < from.GetString()) return false;
    return to.IsEmpty() || item <= to.GetString();
}

}  // namespace

PriceListsWizard::PriceListsWizard() {
    SetFormTitle("Price list wizard");
    SetBatch();
}

std::optional<double> PriceListsWizard::CostOf(const DataStr& item) const {
    TRItemsFiscalData fiscal;
    // A missing record gives no cost, while a stored cost of 0 is a valid base and still leads to
    // a price.
    if (fiscal.FindRecord(AfxGetApplicationDate(), item, DataStr("-")) != TableReader::FOUND)
        return std::nullopt;
    return double(fiscal.GetRecord()->LastCost);
}

std::optional<double> PriceListsWizard::BaseOf(const DataStr& item) const {
    // Every operation other than OperationFromCost uses the item's base price.
    if (Operation.GetValue() == OperationFromCost) return CostOf(item);
    TRItems items;
    if (items.FindRecord(item) != TableReader::FOUND) return std::nullopt;
    return double(items.GetRecord()->BasePrice);
}

std::optional<double> PriceListsWizard::PriceOf(double base, const TItemsPriceLists& row) const {
    double perRowUnit = base;
    if (!row.UoM.IsEmpty()) {
        ConversionsUoM units;
        TRItems items;
        if (!units.LoadProporzioni(row.Item) || items.FindRecord(row.Item) != TableReader::FOUND)
            return std::nullopt;
        // The base units in one unit of the row.
        DataQty baseUnits(1.0);
        // The quantity goes in as 1 unit of the row and comes back in base units. For a case of 12
        // pieces at a base of 2.00 it becomes 12, so a case starts from 24.00.
        if (!units.ConvertQuantity(row.UoM, items.GetRecord()->BaseUoM, baseUnits))
            return std::nullopt;
        perRowUnit = base * double(baseUnits);
    }
    // The amount is added after the percentage, so it is not marked up itself: 24.00 with 10% and
    // 1.00 gives 27.40.
    double value = perRowUnit * (1.0 + double(Markup) / 100.0) + double(Amount);
    if (row.ApplyDiscounts)
        value = DiscountFormula::Apply(
            value, (ApplyDiscounts ? this->DiscountFormula : row.DiscountFormula).GetString());
    // Tax is taken on the value already discounted: 100 at 22% becomes 122.
    if (row.AddTax && AddTax) value += value * TaxRateOf(row.Item) / 100.0;
    const std::optional<double> fixing = FixingOf();
    if (!fixing) return std::nullopt;
    // Rounding follows the currency division, so the step applies to the price actually written.
    // With a rate of 1.25, 27.40 becomes 21.92 before rounding.
    return Round(value / *fixing);
}

std::optional<double> PriceListsWizard::FixingOf() const {
    if (Currency.IsEmpty()) return 1.0;
    TCurrencyFixings rate;
    SqlTable table(&rate, GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(rate.Currency, "P1");
    table.AddFilterParam(rate.FixingDate, "P2", "<=");
    // Newest first, so the row the query lands on is the latest usable rate: with rates of 1 and
    // 10 March, a run dated 8 March takes the one of 1 March.
    table.AddSortColumn(rate.FixingDate, true);
    table.SetParamValue("P1", Currency);
    table.SetParamValue("P2", AfxGetApplicationDate());
    table.Query();
    // A rate of zero or less is refused as if missing, which keeps PriceOf from dividing by it.
    if (table.IsEOF() || double(rate.Fixing) <= 0.0) return std::nullopt;
    return double(rate.Fixing);
}

double PriceListsWizard::TaxRateOf(const DataStr& item) const {
    TRItems items;
    // An unknown item, a blank tax code and, below, a code without a record all give 0, so the row
    // is priced without tax and not skipped.
    if (items.FindRecord(item) != TableReader::FOUND || items.GetRecord()->TaxCode.IsEmpty())
        return 0.0;
    TTaxCodes code;
    SqlTable table(&code, GetReadOnlySqlSession());
    table.Open();
    table.SelectAll();
    table.AddFilterParam(code.TaxCode, "P1");
    table.SetParamValue("P1", items.GetRecord()->TaxCode);
    table.Query();
    return table.IsEOF() ? 0.0 : double(code.Percentage);
}

std::optional<double> PriceListsWizard::Round(double value) const {
    const double step = RoundingStep;
    const DWORD kind = RoundingKind.GetValue();
    // The kind is checked before the step, so an unknown kind gives no price even when the step is
    // zero.
    if (kind != RoundUp && kind != RoundDown && kind != RoundNearest) return std::nullopt;
    if (step < 0) return std::nullopt;
    // Without a step the value is rounded to the nearest 0.01, whichever kind was chosen.
    if (std::fabs(step) < kMoneyEpsilon)
        return FormatHelpers::Round(value, 0.01, FormatHelpers::NEAREST);
    // Steps of 1 and over are rounded here as multiples. With step 5 and value 12, x is 2.4: up
    // gives 15, down 10 and nearest 10.
    if (step >= 1.0 - kMoneyEpsilon) {
        const double x = value / step;
        // A hair over a multiple stays on it.
        if (kind == RoundUp) return std::floor(x + 0.9999) * step;
        if (kind == RoundDown) return std::floor(x) * step;
        return std::floor(x + 0.5) * step;
    }
    const int mode = kind == RoundUp     ? FormatHelpers::UP
                     : kind == RoundDown ? FormatHelpers::DOWN
                                         : FormatHelpers::NEAREST;
    return FormatHelpers::Round(value, step, mode);
}

void PriceListsWizard::OnBatchExecute() {
    // Both counters restart, so a second run on the same document does not add to the first.
    m_nUpdated = 0;
    m_nSkipped = 0;
    if (PriceList.IsEmpty()) {
        GetMessages()->Add("Indicare il listino", 16);
        return;
    }
    TItemsPriceLists row;
    // Rows are copied out first and the reading table goes out of scope before the first write, so
    // no cursor is open over the list while its rows change.
    std::vector<TItemsPriceLists> keys;
    {
        SqlTable table(&row, GetReadOnlySqlSession());
        table.SelectAll();
        table.AddFilterParam(row.PriceList, "P1", "");
        table.AddSortColumn(row.Item);
        table.Open();
        table.SetParamValue("P1", PriceList);
        table.Query();
        for (; !table.IsEOF(); table.MoveNext())
            if (InRange(row.Item.GetString(), ItemFrom, ItemTo)) keys.push_back(row);
    }
    for (const TItemsPriceLists& key : keys) {
        // A stop request is honoured between rows, never within one. Both exits return before the
        // closing message.
        if (IsBatchStopped() || !Reprice(key)) return;
    }
    NothingDone(*GetMessages(), m_nUpdated,
                "Nessun articolo aggiornato nel listino " + PriceList.GetString() +
                    " per le selezioni effettuate");
}

// Each row is written in a transaction of its own, with what the client documents write of it:
// a program stopped between the two never leaves the price without the columns that go with it.
bool PriceListsWizard::Reprice(const TItemsPriceLists& key) {
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add("Impossibile aprire una nuova transazione: articolo " +
                               key.Item.GetString() + " non aggiornato",
                           2);
        ++m_nSkipped;
        return true;
    }
    // A row that was not written leaves the scope without a commit, and the run goes on with the
    // next one.
    if (!WriteRow(key)) {
        ++m_nSkipped;
        return true;
    }
    // A commit that failed (a full disk) fails the rows after it too: the run ends, and says
    // which row it did not store.
    if (!transaction.Commit()) {
        ++m_nSkipped;
        GetMessages()->Add("Prezzo dell'articolo " + key.Item.GetString() +
                               " non registrato: la transazione non è stata registrata; "
                               "aggiornamento del listino interrotto",
                           16);
        return false;
    }
    ++m_nUpdated;
    return true;
}

bool PriceListsWizard::WriteRow(const TItemsPriceLists& key) {
    TUItemsPriceLists updater(this, GetMessages());
    updater.SetAutocommit();
    // The row is read again by item, price list, start date and quantity, because it may have
    // changed since the keys were collected.
    if (updater.FindRecord(key.Item, key.PriceList, key.ValidFrom, key.Qty, true) !=
        TableReader::FOUND)
        return false;
    TItemsPriceLists* found = updater.GetRecord();
    const std::optional<double> base = BaseOf(found->Item);
    const std::optional<double> price = base ? PriceOf(*base, *found) : std::nullopt;
    if (!price) {
        GetMessages()->Add("Prezzo dell'articolo " + found->Item.GetString() + " non calcolato", 2);
        updater.Free();
        return false;
    }
    found->Price = *price;
    // Without this flag the row keeps its own discounts and formula.
    if (ApplyDiscounts) {
        found->Discount1 = Discount1;
        found->Discount2 = Discount2;
        found->DiscountFormula = this->DiscountFormula;
    }
    // The application date, at the time of day of the change.
    const DataDate today = AfxGetApplicationDate();
    const DataDate now = DataDate::Now();
    found->ChangedAt =
        DataDate(today.Day(), today.Month(), today.Year(), now.Hour(), now.Minute(), now.Second());
    if (!updater.UpdateRecord()) return false;
    // The copy is taken before the updater is freed, so the client documents get the stored values
    // without relying on its record. They run before Reprice commits, inside the same transaction.
    TItemsPriceLists written(*found);
    updater.Free();
    OnDuringBatchExecute(&written);
    return true;
}

}  // namespace erp
