/*
 * Works out which stock balance passes from one fiscal period or year to the next, and writes it
 * into the item-storage rows. OpeningOf looks back within the year first and turns to
 * ClosingBefore for earlier years; StartCarried passes the result to StartRow. CarryInto does this
 * for a whole year in bulk, and RemoveCarried deletes the rows of a year that show no movement.
 * YearsAfter looks the other way and lists the later years a change must reach. The queries run on
 * the document's updatable session.
 */
#include "erp/inventory/StockYears.h"

#include <map>
#include <string>
#include <utility>

#include "erp/core/TCompanyFiscalYears.h"
#include "erp/inventory/TUItemsStorageQty.h"
#include "tbgeneric/DataQty.h"
#include "tbges/CBaseDocument.h"
#include "tbges/FiscalCalendar.h"
#include "tboledb/SqlTable.h"

namespace erp {

namespace {

// Item, storage and specificator: what a balance is kept for, whatever its year and period.
std::string BalanceKeyOf(const TItemsStorageQty& row) {
    // The line breaks keep the parts apart: item A1 in storage B and item A in storage 1B would
    // otherwise give the same key.
    return row.Item.GetString() + '\n' + row.Storage.GetString() + '\n' +
           std::to_string(static_cast<long long>(row.SpecificatorType.GetValue())) + '\n' +
           row.Specificator.GetString();
}

// The members of `row` name the columns, so it must be the record the table reads into; `key`
// gives the values. K1 to K4 are used up here, so callers number their own filters from K5.
void FilterOnBalanceKey(SqlTable& table, TItemsStorageQty& row, const TItemsStorageQty& key) {
    table.AddFilterKey(row.Item, "K1", key.Item);
    table.AddFilterKey(row.Storage, "K2", key.Storage);
    table.AddFilterKey(row.SpecificatorType, "K3", key.SpecificatorType);
    table.AddFilterKey(row.Specificator, "K4", key.Specificator);
}

}  // namespace

StockYears::StockYears(CBaseDocument* document) : m_pDocument(document) {}

SqlSession* StockYears::Session() const {
    return m_pDocument ? m_pDocument->GetUpdatableSqlSession() : nullptr;
}

// OpeningQty is not added because StartRow already puts the opening into InventoryQty: opening 10,
// delivered 5 and returned 2 give 13.
double StockYears::BalanceOf(const TItemsStorageQty& row) {
    return row.InventoryQty + row.DeliveredQty - row.ReturnedQty;
}

// Stricter than a zero balance: a row with 5 delivered and 5 returned balances to 0 but still
// records movements, so it does not count as empty.
bool StockYears::HoldsNothing(const TItemsStorageQty& row) {
    return row.InventoryQty.IsEmpty() && row.DeliveredQty.IsEmpty() && row.ReturnedQty.IsEmpty() &&
           row.AdjustmentQty.IsEmpty() && row.OpeningQty.IsEmpty();
}

// Sets only the key and the two opening quantities. Delivered, returned and adjustment quantities
// stay as the row has them, and the first two would count in BalanceOf.
void StockYears::StartRow(TItemsStorageQty& row, const TItemsStorageQty& key, int year, int period,
                          double opening) {
    row.FiscalYear = year;
    row.FiscalPeriod = period;
    row.Item = key.Item;
    row.Storage = key.Storage;
    row.SpecificatorType = key.SpecificatorType;
    row.Specificator = key.Specificator;
    row.InventoryQty = opening;
    row.OpeningQty = opening;
}

double StockYears::ClosingBefore(const TItemsStorageQty& key, int year) const {
    TItemsStorageQty row;
    SqlTable table(&row, Session());
    table.Open();
    table.SelectAll();
    FilterOnBalanceKey(table, row, key);
    table.AddFilterKey(row.FiscalYear, "K5", DataInt(year), "<");
    // Latest year first, then latest period, so the first row is the closing one: with rows for
    // 2021/12 and 2022/3, a call for 2024 reads 2022/3.
    table.AddSortColumn(row.FiscalYear, true);
    table.AddSortColumn(row.FiscalPeriod, true);
    table.Query();
    const double closing = table.IsEOF() ? 0.0 : BalanceOf(row);
    table.Close();
    return closing;
}

double StockYears::OpeningOf(const TItemsStorageQty& key, int year, int period) const {
    TItemsStorageQty row;
    SqlTable table(&row, Session());
    table.Open();
    table.SelectAll();
    FilterOnBalanceKey(table, row, key);
    table.AddFilterKey(row.FiscalYear, "K5", DataInt(year));
    table.AddFilterKey(row.FiscalPeriod, "K6", DataInt(period), "<");
    table.AddSortColumn(row.FiscalPeriod, true);
    table.Query();
    // Kept apart from the balance because 0 is a valid answer: if last year closed with 8 and
    // period 2 of this year with 0, period 3 opens with 0, not 8.
    const bool found = !table.IsEOF();
    const double opening = found ? BalanceOf(row) : 0.0;
    table.Close();
    return found ? opening : ClosingBefore(key, year);
}

void StockYears::StartCarried(TItemsStorageQty& row, const TItemsStorageQty& key, int year,
                              int period) const {
    StartRow(row, key, year, period, OpeningOf(key, year, period));
}

std::vector<StockYears::LaterYear> StockYears::YearsAfter(const TItemsStorageQty& key,
                                                          int year) const {
    // The map merges years found by both queries and keeps them in ascending order.
    std::map<int, bool> years;
    TCompanyFiscalYears opened;
    SqlTable fiscalYears(&opened, Session());
    fiscalYears.Open();
    fiscalYears.SelectAll();
    fiscalYears.AddFilterKey(opened.FiscalYear, "P1", DataInt(year), ">");
    for (fiscalYears.Query(); !fiscalYears.IsEOF(); fiscalYears.MoveNext())
        years[static_cast<int>(opened.FiscalYear)] = true;
    fiscalYears.Close();

    TItemsStorageQty row;
    SqlTable held(&row, Session());
    held.Open();
    held.SelectAll();
    FilterOnBalanceKey(held, row, key);
    held.AddFilterKey(row.FiscalYear, "K5", DataInt(year), ">");
    // emplace leaves an existing entry alone, so an opened year that also holds the key stays
    // marked as opened. With 2025 opened and rows in 2025 and 2026, the result is 2025 opened,
    // 2026 not.
    for (held.Query(); !held.IsEOF(); held.MoveNext())
        years.emplace(static_cast<int>(row.FiscalYear), false);
    held.Close();

    std::vector<LaterYear> later;
    for (const auto& [number, isOpened] : years) later.push_back({number, isOpened});
    return later;
}

int StockYears::CarryInto(int year) {
    // Each key's latest row before the year is the first of its group.
    TItemsStorageQty row;
    std::vector<TItemsStorageQty> carried;
    SqlTable before(&row, Session());
    before.Open();
    before.SelectAll();
    before.AddFilterKey(row.FiscalYear, "P1", DataInt(year), "<");
    // Sorting by the whole key brings its rows together; the loop below compares a row only with
    // the one before it.
    for (DataObj* column :
         {static_cast<DataObj*>(&row.Item), static_cast<DataObj*>(&row.Storage),
          static_cast<DataObj*>(&row.SpecificatorType), static_cast<DataObj*>(&row.Specificator)})
        before.AddSortColumn(*column);
    before.AddSortColumn(row.FiscalYear, true);
    before.AddSortColumn(row.FiscalPeriod, true);
    std::string last;
    for (before.Query(); !before.IsEOF(); before.MoveNext()) {
        const std::string key = BalanceKeyOf(row);
        if (key == last) continue;
        // Set before the balance is tested, so a key whose latest row balances to 0 is dropped as
        // a whole and no older row is taken in its place.
        last = key;
        if (!DataQty(BalanceOf(row)).IsEmpty()) carried.push_back(row);
    }
    before.Close();

    TUItemsStorageQty updater(m_pDocument);
    // Periods must run upwards, since each new row opens from the latest earlier one. With 10
    // carried and an existing period 3 that opened with 10 and delivered 4, periods 1 and 2 open
    // with 10, period 3 is left alone and period 4 opens with 14.
    for (const TItemsStorageQty& key : carried)
        for (int period = 1; period <= FiscalCalendar::PeriodsPerYear; ++period) {
            if (updater.FindRecord(DataInt(year), DataInt(period), key.Item, key.Storage,
                                   key.SpecificatorType, key.Specificator,
                                   false) == TableReader::FOUND)
                continue;
            StartCarried(*updater.GetRecord(), key, year, period);
            updater.Store();
        }
    // Counts keys, not rows written; a key whose periods all existed already is included.
    return static_cast<int>(carried.size());
}

void StockYears::RemoveCarried(int year) {
    TItemsStorageQty row;
    SqlTable table(&row, Session());
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(row.FiscalYear, "P1", DataInt(year));
    // The inventory and opening quantities are not tested, because a carried row holds its opening
    // in both without having moved.
    for (table.Query(); !table.IsEOF(); table.MoveNext())
        if (row.DeliveredQty.IsEmpty() && row.ReturnedQty.IsEmpty() && row.AdjustmentQty.IsEmpty())
            table.Delete();
    table.Close();
}

}  // namespace erp
