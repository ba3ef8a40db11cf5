/*
 * Carries an item's closing stock into the first period of the next fiscal year and keeps it right
 * when a closed year's stock moves later. Prepare builds the opening in memory, Write stores it
 * and spreads it over the later periods, and Follow repeats both for consecutive closed years.
 * After each write, Follow calls the registered followers with the written row. Failures in Follow
 * surface as exceptions, while Write itself returns false.
 */
#include "erp/inventory/YearOpening.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <vector>

#include "erp/inventory/CItemValuation.h"
#include "erp/inventory/TInventoryClosings.h"
#include "erp/items/TUItemsFiscalData.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataQty.h"
#include "tbges/CBaseDocument.h"
#include "tbges/CompanyInfo.h"
#include "tbges/FiscalCalendar.h"
#include "tboledb/SqlRecord.h"
#include "tboledb/SqlTable.h"

namespace erp {

namespace {

constexpr const char* kEveryStorage = "-";
constexpr int kLastPeriod = 12;

// Nothing stored beyond the row's keys, whatever columns the libraries add to it.
bool HoldsNothing(const TItemsFiscalData& row) {
    // Walking the column list, rather than naming fields, takes in columns this code does not
    // know. Local columns and the four keys are skipped, the keys being recognised by address.
    for (const SqlRecord::Column& column : row.GetColumns()) {
        const DataObj* value = column.obj;
        if (column.local || value == &row.FiscalYear || value == &row.FiscalPeriod ||
            value == &row.Item || value == &row.Storage)
            continue;
        if (!value->IsEmpty()) return false;
    }
    return true;
}

std::vector<YearOpening::Following*>& Followers() {
    // A static inside the function is built on first use, so a static Following in another source
    // file can register during start-up whatever the initialisation order.
    static std::vector<YearOpening::Following*> followers;
    return followers;
}

}  // namespace

YearOpening::Following::Following(Follower follower) : m_Follower(std::move(follower)) {
    Followers().push_back(this);
}

YearOpening::Following::~Following() {
    auto& followers = Followers();
    // The destructor takes the pointer out, so Follow does not call a follower that is gone.
    followers.erase(std::remove(followers.begin(), followers.end(), this), followers.end());
}

YearOpening::YearOpening(CBaseDocument* document) : m_pDocument(document) {}

bool YearOpening::IsClosed(int year) {
    TInventoryClosings row;
    SqlTable table(&row);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(row.FiscalYear, "P1");
    table.SetParamValue("P1", DataInt(year));
    table.Query();
    // The row's presence is the whole mark: a year is closed when the table has a row for it.
    const bool closed = !table.IsEOF();
    table.Close();
    return closed;
}

void YearOpening::MarkClosed(int year) const {
    // Closing the same year again adds no second row.
    if (IsClosed(year)) return;
    TInventoryClosings row;
    row.FiscalYear = year;
    // The document's own session puts the mark in its transaction; without a document no session
    // is passed.
    SqlTable table(&row, m_pDocument ? m_pDocument->GetUpdatableSqlSession() : nullptr);
    table.Open(true);
    table.AddNew(false);
    table.Update();
    table.Close();
}

double YearOpening::ClosingQty(const DataStr& item, int year) {
    const DataDate yearEnd = AfxGetCompanyInfo()->GetFiscalPeriodClosingDate(year, kLastPeriod);
    return CItemFiscalData::GetOnHandInDate(item, yearEnd, DataStr(kEveryStorage));
}

bool YearOpening::Prepare(const DataStr& item, int year, TItemsFiscalData& opening) {
    // The quantity comes from the stock at the year's end, not from the fiscal row read below,
    // which supplies the costs.
    const double onHand = ClosingQty(item, year);
    opening.Init();
    SqlTable table(&opening);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(opening.FiscalYear, "P1");
    table.AddFilterParam(opening.Item, "P2");
    table.AddFilterParam(opening.Storage, "P3");
    // Sorted with the latest period first, so the one row read is the year's last.
    table.AddSortColumn(opening.FiscalPeriod, true);
    table.SetParamValue("P1", DataInt(year));
    table.SetParamValue("P2", item);
    table.SetParamValue("P3", DataStr(kEveryStorage));
    table.Query();
    const bool found = !table.IsEOF();
    table.Close();
    if (!found) {
        // A stock smaller than Epsilon counts as none. An item with stock but no row still gets an
        // opening, built from a freshly initialised record.
        if (std::fabs(onHand) < DataQty::Epsilon) return false;
        opening.Init();
    }
    // The record still holds the closed year's row, so only the keys and opening figures are
    // replaced and its costs carry over.
    opening.FiscalYear = year + 1;
    opening.FiscalPeriod = 1;
    opening.Item = item;
    opening.Storage = kEveryStorage;
    opening.OpeningQty = onHand;
    // Rounded to two decimals: 3 on hand at a last cost of 2.333 gives 6.999, stored as 7.00.
    opening.OpeningValue = std::round(onHand * opening.LastCost * 100.0) / 100.0;
    return true;
}

bool YearOpening::Write(const TItemsFiscalData& opening, TUItemsFiscalData& updater) const {
    if (updater.FindRecord(opening.FiscalYear, opening.FiscalPeriod, opening.Item, opening.Storage,
                           true) == TableReader::NOT_FOUND) {
        // A new row needs its keys set by hand; a found one already has them.
        TItemsFiscalData* fresh = updater.GetRecord();
        fresh->FiscalYear = opening.FiscalYear;
        fresh->FiscalPeriod = opening.FiscalPeriod;
        fresh->Item = opening.Item;
        fresh->Storage = opening.Storage;
    }
    TItemsFiscalData* row = updater.GetRecord();
    // Just these four columns are copied, so whatever else an existing row holds is left as it
    // was.
    row->LastCost = opening.LastCost;
    row->StandardCost = opening.StandardCost;
    row->OpeningQty = opening.OpeningQty;
    row->OpeningValue = opening.OpeningValue;
    if (!updater.UpdateRecord()) return false;
    // Every later row of the year opens the year the same way.
    TUItemsFiscalData later(m_pDocument);
    // Later periods take the opening figures but keep their own costs, and a period without a row
    // does not get one.
    for (int period = int(opening.FiscalPeriod) + 1; period <= FiscalCalendar::PeriodsPerYear;
         ++period) {
        if (later.FindRecord(opening.FiscalYear, DataInt(period), opening.Item, opening.Storage,
                             false) != TableReader::FOUND)
            continue;
        TItemsFiscalData* carried = later.GetRecord();
        carried->OpeningQty = opening.OpeningQty;
        carried->OpeningValue = opening.OpeningValue;
        if (!later.UpdateRecord()) return false;
    }
    return true;
}

void YearOpening::Follow(const DataStr& item, int year) const {
    if (item.IsEmpty()) return;
    // Years go in ascending order because each opening written here can be the row the next pass
    // reads. With 2022 and 2023 closed and 2024 open, a move in 2022 rewrites the openings of 2023
    // and 2024, then stops.
    for (int closed = year; IsClosed(closed); ++closed) {
        TItemsFiscalData opening;
        TUItemsFiscalData updater(m_pDocument);
        const bool opens = Prepare(item, closed, opening);
        if (!opens) {
            // Nothing left to open with: a row the item has there opens with nothing.
            if (updater.FindRecord(DataInt(closed + 1), DataInt(1), item, DataStr(kEveryStorage),
                                   false) != TableReader::FOUND)
                continue;
            // A copy is needed, as Write searches again with the same updater. It keeps the row's
            // costs, so Write changes only the opening figures.
            opening = *updater.GetRecord();
            opening.OpeningQty = 0.0;
            opening.OpeningValue = 0.0;
        }
        if (!Write(opening, updater)) throw NotWritten(item, closed + 1);
        for (const Following* following : Followers())
            following->m_Follower(m_pDocument, *updater.GetRecord());
        // Runs after the followers, which may have just changed what the row holds.
        if (!opens) RemoveEmptyOpening(item, closed + 1);
    }
}

void YearOpening::RemoveEmptyOpening(const DataStr& item, int year) const {
    TUItemsFiscalData updater(m_pDocument);
    // The row is read afresh and locked, so the test sees what is stored now.
    if (updater.FindRecord(DataInt(year), DataInt(1), item, DataStr(kEveryStorage), true) !=
            TableReader::FOUND ||
        !HoldsNothing(*updater.GetRecord()))
        return;
    if (!updater.DeleteRecord()) throw NotWritten(item, year);
}

// Returns the exception for the caller to throw. The year named is the one being opened, so
// closing 2023 reports 2024.
std::runtime_error YearOpening::NotWritten(const DataStr& item, int year) {
    return std::runtime_error("L'apertura dell'esercizio " + std::to_string(year) +
                              " dell'articolo " + item.GetString() + " non è stata scritta");
}

}  // namespace erp
