/*
 * Works out, for one item, the net cost figures kept on its fiscal data rows, one row per fiscal
 * year and period. FollowFrom walks the rows in time order and hands each finished row to the next
 * as its starting point, so a changed month reaches the later ones. Apply fills a row in two
 * steps: LatestLines gives the last two purchase costs, and Average then divides the opening plus
 * the year's bills by their quantity. Make and Prepare start a new row from the latest earlier
 * one. Units of measure are cached per instance, while the static readers work without an
 * instance.
 */
#include "dezudareduvurodo/components/ItemMonthCosts.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "dezudareduvurodo/components/PurchaseLineCost.h"
#include "dezudareduvurodo/dbl/TItemsFiscalDataAddOn.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCompanyFiscalYears.h"
#include "erp/items/ConversionsUoM.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TUItemsFiscalData.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/CCurrencyManager.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace tradeparts {

using tradetables::TItemsFiscalDataAddOn;

namespace {

// Both the filters and the new rows use this value as Storage, so changing it would leave the rows
// already stored unfound.
constexpr const char* kEveryStorageRow = "-";

// Decides which lines may set the last and next to last cost. Average does not use it: it filters
// on bills of lading alone.
bool GivesMonthCosts(const DataEnum& documentType) {
    const DWORD type = documentType.GetValue();
    return type == erp::enums::PurchaseDocBillOfLading || type == erp::enums::PurchaseDocInvoice ||
           type == erp::enums::PurchaseDocCreditNote;
}

// The item's rows of every storage from `year` on, in order of year and period.
std::vector<std::pair<int, int>> MonthsFrom(const DataStr& item, int year) {
    std::vector<std::pair<int, int>> months;
    erp::TItemsFiscalData row;
    SqlTable table(&row);
    table.Open(false, false, true);
    table.Select(row.FiscalYear);
    table.Select(row.FiscalPeriod);
    table.AddFilterParam(row.Item, "P1");
    table.AddFilterParam(row.Storage, "P2");
    // Filters by year only, so earlier periods of the first year come back too; FollowFrom skips
    // them.
    table.AddFilterParam(row.FiscalYear, "P3", ">=");
    table.AddSortColumn(row.FiscalYear);
    table.AddSortColumn(row.FiscalPeriod);
    table.SetParamValue("P1", item);
    table.SetParamValue("P2", DataStr(kEveryStorageRow));
    table.SetParamValue("P3", DataInt(year));
    for (table.Query(); !table.IsEOF(); table.MoveNext())
        months.emplace_back(int(row.FiscalYear), int(row.FiscalPeriod));
    table.Close();
    return months;
}

// The item's latest row of every storage before (`year`, `period`), or up to it when
// `included`.
bool ReadLatest(const DataStr& item, int year, int period, bool included,
                erp::TItemsFiscalData& row) {
    SqlTable table(&row);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(row.Item, "P1");
    table.AddFilterParam(row.Storage, "P2");
    table.AddFilterParam(row.FiscalYear, "P3", "<=");
    // Newest first, so the walk can stop at the first row that qualifies.
    table.AddSortColumn(row.FiscalYear, true);
    table.AddSortColumn(row.FiscalPeriod, true);
    table.SetParamValue("P1", item);
    table.SetParamValue("P2", DataStr(kEveryStorageRow));
    table.SetParamValue("P3", DataInt(year));
    bool found = false;
    table.ForEachRow([&] {
        const int rowYear = row.FiscalYear;
        const int rowPeriod = row.FiscalPeriod;
        // The filter lets through no year after the one asked for, so a row that fails the first
        // test is of the same year and its period decides. Asked for 2024/3, row 2024/5 is passed
        // over, 2024/3 counts only with `included`, and 2024/2 or 2023/12 ends the walk. When
        // nothing qualifies, `row` may still hold the last row read, so callers must go by the
        // result.
        found = rowYear < year || rowPeriod < period || (included && rowPeriod == period);
        return !found;
    });
    table.Close();
    return found;
}

// Only what a line's cost needs: a purchase line with its add-ons is wide, and the costs read
// every line of an item for each month they make.
void SelectCostColumns(SqlTable& table, erp::TPurchaseDocDetail& line,
                       cratestables::TPurchaseDocDetailAddOn& values,
                       tradetables::TPianoPurchaseDocDetailAddOn& plan) {
    // LatestLines and Average both fetch through this list. A column the cost comes to depend on
    // has to be added here, or it is not read from the table.
    for (DataObj* column : std::initializer_list<DataObj*>{
             &line.DocumentType, &line.PurchaseDocId, &line.UoM, &line.Qty, &values.NetGoods,
             &values.PurchasePrice, &values.Conai, &values.InlandDuty, &values.MarkState,
             &values.Transport, &plan.CommDiscountAmount})
        table.Select(*column);
}

}  // namespace

// The items' units a save reads once: every item's copy shares the loader's prepared queries.
struct ItemMonthCosts::Units {
    erp::ConversionsUoM loader;
    std::map<std::string, erp::ConversionsUoM> items;
};

// The units sit behind a shared pointer, so copies of this object share one cache, and const
// methods can fill it.
ItemMonthCosts::ItemMonthCosts(CBaseDocument* document)
    : m_pDocument(document), m_pUnits(std::make_shared<Units>()) {}

// The reference stays valid while other items are added, because a std::map does not move its
// elements. An item is loaded once and then kept, so units changed later are not seen by this
// instance.
const erp::ConversionsUoM& ItemMonthCosts::UnitsOf(const DataStr& item) const {
    std::map<std::string, erp::ConversionsUoM>& items = m_pUnits->items;
    const auto known = items.find(item.GetString());
    if (known != items.end()) return known->second;
    m_pUnits->loader.LoadProporzioni(item);
    return items.emplace(item.GetString(), m_pUnits->loader).first->second;
}

void ItemMonthCosts::FollowFrom(const DataStr& item, int year, int period,
                                std::optional<std::pair<int, int>> making) const {
    if (item.IsEmpty()) return;
    erp::TItemsFiscalData before;
    // Read once for the first row only; after that each row written becomes the `before` of the
    // next.
    bool hasBefore = ReadBefore(item, year, period, before);
    std::vector<std::pair<int, int>> months = MonthsFrom(item, year);
    // The row to make is walked in its place, read and written once with the rows after it.
    if (making && making->first != 0 && making->second != 0) {
        // Inserting at the lower bound keeps the list in order and avoids a duplicate. With months
        // 2024/1 and 2024/4 and 2024/3 to make, the list becomes 1, 3, 4, so month 4 is reckoned
        // from the new month 3.
        const auto at = std::lower_bound(months.begin(), months.end(), *making);
        if (at == months.end() || *at != *making) months.insert(at, *making);
    }
    erp::TUItemsFiscalData fiscalData(m_pDocument);
    for (const auto& [rowYear, rowPeriod] : months) {
        // The period limit holds for the first year only: starting from 2024/5, row 2024/3 is
        // skipped but 2025/1 is kept.
        if (rowYear == year && rowPeriod < period) continue;
        const bool made =
            fiscalData.FindRecord(DataInt(rowYear), DataInt(rowPeriod), item,
                                  DataStr(kEveryStorageRow), false) != TableReader::FOUND;
        // A listed row that is not found now is passed over, unless it is the one asked for. With
        // no `making` the comparison is true for each row, so none is made.
        if (made && making != std::pair{rowYear, rowPeriod}) continue;
        erp::TItemsFiscalData* row = fiscalData.GetRecord();
        if (made) {
            row->FiscalYear = rowYear;
            row->FiscalPeriod = rowPeriod;
            row->Item = item;
            row->Storage = kEveryStorageRow;
            CarryHostCosts(*row, hasBefore ? &before : nullptr);
        }
        // Without the add-on fields there are no figures to reckon or hand on: a row just made is
        // still written with its host costs, then the walk ends.
        const bool costed = AddOnFieldsOf<TItemsFiscalDataAddOn>(row) != nullptr;
        if (costed) Apply(*row, hasBefore ? &before : nullptr);
        if ((costed || made) && !fiscalData.UpdateRecord(false))
            throw std::runtime_error("I costi dell'articolo " + item.GetString() +
                                     " non sono stati scritti");
        if (!costed) return;
        // Taken after Apply, so the next row starts from the new figures and not from those stored
        // earlier.
        before = *row;
        hasBefore = true;
    }
}

void ItemMonthCosts::Make(const DataStr& item, int year, int period, Figures figures) const {
    erp::TUItemsFiscalData fiscalData(m_pDocument);
    // A row that already exists is left as it is; only FollowFrom reckons existing rows again.
    if (item.IsEmpty() || year == 0 || period == 0 ||
        fiscalData.FindRecord(DataInt(year), DataInt(period), item, DataStr(kEveryStorageRow),
                              false) == TableReader::FOUND)
        return;
    erp::TItemsFiscalData* row = fiscalData.GetRecord();
    // The key fields come first, because Prepare reads the item, year and period from the row
    // itself to find the one before it.
    row->FiscalYear = year;
    row->FiscalPeriod = period;
    row->Item = item;
    row->Storage = kEveryStorageRow;
    Prepare(*row, figures);
    if (!fiscalData.UpdateRecord(false))
        throw std::runtime_error("I costi dell'articolo " + item.GetString() +
                                 " non sono stati scritti");
}

void ItemMonthCosts::Prepare(erp::TItemsFiscalData& row, Figures figures) const {
    erp::TItemsFiscalData before;
    const bool hasBefore = ReadBefore(row.Item, row.FiscalYear, row.FiscalPeriod, before);
    CarryHostCosts(row, hasBefore ? &before : nullptr);
    // With ByFollowFrom only the host's costs are filled in here, so the caller has to run
    // FollowFrom over the row to give it its figures.
    if (figures == Figures::Now) Apply(row, hasBefore ? &before : nullptr);
}

void ItemMonthCosts::CarryHostCosts(erp::TItemsFiscalData& row,
                                    const erp::TItemsFiscalData* before) {
    if (!before) return;
    // Only an empty cost is filled, so one already set on the row is kept.
    if (row.LastCost.IsEmpty()) row.LastCost = before->LastCost;
    if (row.StandardCost.IsEmpty()) row.StandardCost = before->StandardCost;
}

void ItemMonthCosts::Apply(erp::TItemsFiscalData& row, const erp::TItemsFiscalData* before) const {
    auto* costs = AddOnFieldsOf<TItemsFiscalDataAddOn>(&row);
    if (!costs) return;
    const auto* carried = before ? AddOnFieldsOf<TItemsFiscalDataAddOn>(before) : nullptr;
    // Within one year the opening is the same for each month and is copied over whatever the row
    // held. With no row before, the opening already on the row stands.
    if (carried && int(before->FiscalYear) == int(row.FiscalYear)) {
        row.OpeningQty = before->OpeningQty;
        row.OpeningValue = before->OpeningValue;
        costs->InBookInvValueNet = carried->InBookInvValueNet;
    } else if (carried) {
        // The quantity the closing carried into the year, at the average the year before
        // ended with.
        const double value = carried->AverageCostNet * row.OpeningQty;
        // Rounded to two decimals, halves away from zero: an average of 1.25 over 2.5 units is
        // 3.125, kept as 3.13.
        costs->InBookInvValueNet = std::round(value * 100.0) / 100.0;
    }
    const CompanyInfo* info = AfxGetCompanyInfo();
    const DataDate from = info->GetFiscalPeriodOpeningDate(row.FiscalYear, row.FiscalPeriod);
    const DataDate to = info->GetFiscalPeriodClosingDate(row.FiscalYear, row.FiscalPeriod);
    const erp::ConversionsUoM& units = UnitsOf(row.Item);
    const Latest own = LatestLines(row.Item.GetString(), &from, &to, nullptr, &units);
    const DataMon none;
    // If the row before holds 10 as last and 9 as next to last, a month without purchases keeps 10
    // and 9. One purchase at 12 gives 12 and 10, and two at 12 and 11 give 12 and 11.
    if (own.found == 0) {
        costs->LastCostNet = carried ? carried->LastCostNet : none;
        costs->NextLastCostNet = carried ? carried->NextLastCostNet : none;
    } else {
        costs->LastCostNet = own.last;
        costs->NextLastCostNet =
            own.found > 1 ? own.nextLast : (carried ? carried->LastCostNet : none);
    }
    // Has to come last: Average reads the opening quantity and net opening value set above from
    // the row.
    costs->AverageCostNet = Average(row, carried ? carried->AverageCostNet : none, &units);
}

bool ItemMonthCosts::ReadBefore(const DataStr& item, int year, int period,
                                erp::TItemsFiscalData& row) {
    return ReadLatest(item, year, period, false, row);
}

bool ItemMonthCosts::ReadUpTo(const DataStr& item, const DataDate& date,
                              erp::TItemsFiscalData& row) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    if (date.IsEmpty() || !info) return false;
    const int year = info->GetFiscalYear(date);
    const int period = info->GetFiscalPeriodNo(date);
    // A zero year or period means the date has no place in the fiscal calendar, so there is no row
    // to look for.
    if (year == 0 || period == 0) return false;
    return ReadLatest(item, year, period, true, row);
}

ItemMonthCosts::Latest ItemMonthCosts::LatestLines(const std::string& item, const DataDate* from,
                                                   const DataDate* to, const std::string* supplier,
                                                   const erp::ConversionsUoM* units) {
    Latest latest;
    erp::TPurchaseDocDetail line;
    auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(&line);
    auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    // Without either add-on no cost can be reckoned. The result has `found` at 0, which Apply
    // treats as a month without purchases.
    if (!plan || !values) return latest;
    SqlTable table(&line);
    table.Open(false, false, true);
    SelectCostColumns(table, line, *values, *plan);
    table.AddFilterParam(line.Item, "P1");
    table.SetParamValue("P1", DataStr(item));
    // The dates limit the search only when both are given; one alone is ignored.
    if (from && to) {
        table.AddFilterParam(line.DocumentDate, "P2", ">=");
        table.AddFilterParam(line.DocumentDate, "P3", "<=");
        table.SetParamValue("P2", *from);
        table.SetParamValue("P3", *to);
    }
    if (supplier) {
        table.AddFilterParam(line.Supplier, "P4");
        table.SetParamValue("P4", DataStr(*supplier));
    }
    // The latest by date first, and of one date the line saved last: a save writes a document's
    // lines anew, each with a row identity above every row stored, so a document changed after
    // another of its date is the later one, as entering it then would have made it.
    table.Select(line.DocumentDate);
    table.AddSortColumn(line.DocumentDate, true);
    // Declared outside the block so that `units` still points at a live object during the walk
    // below.
    erp::ConversionsUoM loaded;
    if (!units) {
        loaded.LoadProporzioni(DataStr(item));
        units = &loaded;
    }
    struct Saved {
        long long row;
        long long document;
        DataMon cost;
    };
    std::vector<Saved> day;
    DataDate dayDate;
    long long lastDocument = 0;
    // The lines of one date, the latest saved first, until two documents gave costs.
    const auto takeDay = [&] {
        // The query orders by date only, so row identities settle the order within a day. Rows 9
        // and 8 of document 5 and row 4 of document 3 give row 9 as the last cost and row 4 as the
        // next to last; row 8 is skipped as the same document.
        std::sort(day.begin(), day.end(),
                  [](const Saved& a, const Saved& b) { return a.row > b.row; });
        for (const Saved& saved : day) {
            if (latest.found == 1 && saved.document == lastDocument) continue;
            (latest.found == 0 ? latest.last : latest.nextLast) = saved.cost;
            lastDocument = saved.document;
            if (++latest.found == 2) break;
        }
        day.clear();
        // False once both costs are known, which ends the walk over the table.
        return latest.found < 2;
    };
    // Walked without keeping the rows but those of one date: only the two latest that give
    // costs are wanted.
    table.ForEachRow([&] {
        if (!GivesMonthCosts(line.DocumentType)) return true;
        // A change of date closes the day collected so far, which must be settled before the new
        // line is added to an empty list.
        if (!day.empty() && !(line.DocumentDate == dayDate) && !takeDay()) return false;
        dayDate = line.DocumentDate;
        // The cost is reckoned now, because `line` and its add-ons are overwritten by the next row
        // read.
        day.push_back({line.GetRowId(), static_cast<long long>(line.PurchaseDocId),
                       DataMon(PurchaseLineCost(*values, plan->CommDiscountAmount,
                                                PurchaseLineCost::BaseUnits(*units, line.UoM))
                                   .NetNet(PurchaseLineCost::Floor::WholeCost))});
        return true;
    });
    // The last date read has no later row to close it. If the walk stopped early the list is
    // already empty and this does nothing.
    takeDay();
    table.Close();
    return latest;
}

// Divides the net opening value plus the cost of the year's bills by the opening quantity plus the
// quantity billed. An opening of 10 units worth 50 and a bill of 5 units at 8 give (50 + 40) / (10
// + 5) = 6.
DataMon ItemMonthCosts::Average(const erp::TItemsFiscalData& row, const DataMon& otherwise,
                                const erp::ConversionsUoM* units) {
    const CompanyInfo* info = AfxGetCompanyInfo();
    erp::TRCompanyFiscalYears years;
    DataDate first;
    if (years.FindRecord(row.FiscalYear) == TableReader::FOUND)
        first = years.GetRecord()->FromDate;
    else
        // A company that keeps no row for the year has it from its fiscal calendar.
        first = info->GetFiscalPeriodOpeningDate(row.FiscalYear, 1);
    // The month's row averages the bills up to its month's end, as the cost function called by
    // name those up to its date.
    const DataDate last = info->GetFiscalPeriodClosingDate(row.FiscalYear, row.FiscalPeriod);
    const auto* costs = AddOnFieldsOf<TItemsFiscalDataAddOn>(&row);
    erp::TPurchaseDocDetail line;
    auto* plan = AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(&line);
    auto* values = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line);
    // With a missing bound or missing add-on fields there is nothing to average over, and the
    // caller's value is returned.
    if (first.IsEmpty() || last.IsEmpty() || !plan || !values || !costs) return otherwise;

    SqlTable table(&line);
    table.Open(false, false, true);
    SelectCostColumns(table, line, *values, *plan);
    table.AddFilterParam(line.Item, "P1");
    table.AddFilterParam(line.DocumentType, "P2");
    table.AddFilterParam(line.DocumentDate, "P3", ">=");
    table.AddFilterParam(line.DocumentDate, "P4", "<=");
    table.SetParamValue("P1", row.Item);
    table.SetParamValue("P2", DataEnum(erp::enums::PurchaseDocBillOfLading));
    table.SetParamValue("P3", first);
    table.SetParamValue("P4", last);
    double total = 0.0;
    // The opening quantity is in the item's base unit: each line's quantity is added in it (a
    // line in a unit that does not convert is left out); a line without quantity was charged
    // nothing and adds nothing.
    double quantity = 0.0;
    erp::ConversionsUoM loaded;
    if (!units) {
        loaded.LoadProporzioni(row.Item);
        units = &loaded;
    }
    table.ForEachRow([&] {
        // Starts at zero for each line, so after the call it holds that line's quantity alone, in
        // the base unit.
        DataQty inBase(0.0);
        if (!units->AddQuantity(inBase, units->GetBaseUoM(), line.Qty.GetValue(), line.UoM))
            return true;
        quantity += inBase.GetValue();
        const double baseUnits = PurchaseLineCost::BaseUnits(*units, line.UoM);
        // Each line's amount is rounded before it is added, so the total is a sum of rounded
        // amounts, not one rounding at the end.
        total += erp::CCurrencyManager::RoundOff(
            PurchaseLineCost(*values, plan->CommDiscountAmount, baseUnits)
                .NetNet(PurchaseLineCost::Floor::WholeCost) *
            inBase.GetValue());
        return true;
    });
    table.Close();
    const double divisor = row.OpeningQty.GetValue() + quantity;
    // Compared with a tolerance because sums of doubles may miss zero by a trace. It also covers
    // quantities that cancel out, such as an opening of 5 with lines adding up to -5, where
    // dividing would give a meaningless cost.
    if (std::fabs(divisor) < DataQty::Epsilon) return otherwise;
    return DataMon((costs->InBookInvValueNet.GetValue() + total) / divisor);
}

}  // namespace tradeparts
