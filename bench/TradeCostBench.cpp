// An item's net costs through the commercial plan's functions beside the same figures from
// hand-written SQL over the same tables, in one run: two generated fiscal years of bills of
// lading over 400 items, 10 000 lines in 2025 and 40 000 in 2026, each item's last and
// average cost, net and net-net, at each year's end, the two sides alternating round by round.
// The run fails when a figure differs, when the median of the rounds' CPU ratios passes three
// (functions / SQL), or when their cost per line at
// 40 000 lines passes 1.5 times their cost per line at 10 000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "RawDb.h"
#include "dezudareduvurodo/components/TradeParts.h"
#include "erp/core/CompanyFiscalCalendar.h"
#include "erp/core/HostEnums.h"
#include "erp/sales/CCurrencyManager.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlTransaction.h"
#include "testing/ModulesCompany.h"

namespace {

// Seeds one company with generated purchases and opening figures, checks that the tradeparts
// functions and HandWritten agree on them, and only then times the two. SeedYear writes through
// the company's connection, and the commit must come before HandWritten reads the same file
// through a connection of its own. Both sides return a Figures for an item and a year: Agree
// compares them one by one, while Functions and Sql loop over the items for the timed rounds. The
// results are keyed by the year's line count, which ReportSizes uses to find them.
constexpr int kItems = 400;
constexpr int kLinesPerBill = 10;
constexpr double kSqlLimit = 3.0;
// If 10,000 lines take 50 ms, or 5 µs a line, 40,000 may take up to 300 ms, or 7.5 µs a line.
constexpr double kGrowthLimit = 1.5;
constexpr int kRounds = 10;

struct Year {
    int number;
    int lines;
    const char* from;
    const char* to;
};
// The dates are in the stored text form, because HandWritten compares them with DocumentDate as
// text. The line counts must be multiples of kLinesPerBill, and main repeats them in its call to
// ReportSizes.
constexpr Year kYears[] = {{2025, 10000, "2025-01-01 00:00:00", "2025-12-31 00:00:00"},
                           {2026, 40000, "2026-01-01 00:00:00", "2026-12-31 00:00:00"}};

std::string Item(int i) {
    char code[16];
    std::snprintf(code, sizeof code, "IT%04d", i);
    return code;
}

// Values in quarters, so that every line value is exact and both sides round alike.
double Quarters(int seed, int range) {
    // The result runs from 0 up to but not including range. Seed 2025 with range 40 gives 16035975
    // % 160 = 135, so 33.75. The product is an int, which holds for seeds up to 271,181; the seeds
    // here stay below 43,000.
    return (seed * 7919 % (range * 4)) / 4.0;
}

// dayOfYear counts from 0, so 0 is 1 January and 364 is 31 December in a year of 365 days.
std::string DayOf(int year, int dayOfYear) {
    const DataDate date = DataDate(1, 1, year).AddDays(dayOfYear);
    return std::get<std::string>(date.GetDbValue());
}

// A year's bills of lading: each of ten lines of ten items, dated through the year; some
// lines without quantity, some with the commercial discount above the net value.
void SeedYear(SqlConnection& db, const Year& year, int& docId) {
    // docId is the caller's and runs on from year to year, so the ids stay distinct: 2025 takes 1
    // to 1000, 2026 takes 1001 to 5000.
    db.Execute("INSERT INTO ERP_CompanyFiscalYears (FiscalYear, FromDate, ToDate) VALUES (?, ?, ?)",
               {static_cast<long long>(year.number), year.from, year.to});
    const auto header = db.Prepare(
        "INSERT INTO ERP_PurchaseDoc (PurchaseDocId, DocumentType, DocumentDate, Supplier) "
        "VALUES (?, ?, ?, 'FORN1')");
    const auto line = db.Prepare(
        "INSERT INTO ERP_PurchaseDocDetail (PurchaseDocId, Line, DocumentType, Item, Qty, "
        "DocumentDate, NetGoods, Conai, InlandDuty, MarkState, Transport, CommDiscountAmount) "
        "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    const long long bill = erp::enums::PurchaseDocBillOfLading;
    for (int n = 0; n < year.lines; n += kLinesPerBill) {
        ++docId;
        // Integer division spreads the bills and keeps them inside the year: in 2025 bill 500
        // falls 182 days after 1 January, and the last, 999, gives 364, which is 31 December.
        // Several bills share a day, so the order within a day matters to the last cost.
        const std::string date =
            DayOf(year.number, (n / kLinesPerBill) * 365 / (year.lines / kLinesPerBill));
        header->Execute({static_cast<long long>(docId), bill, date});
        for (int l = 0; l < kLinesPerBill; ++l) {
            const int seed = n + l + year.number;
            // Steps of 41 reach at most 369, so the ten items of a bill differ: the first bill has
            // IT0000, IT0041 and so on to IT0369. Each item gets 25 lines in 2025 and 100 in 2026.
            // A seed divisible by 13 has no quantity, such as 2028, the fourth line of 2025's
            // first bill.
            line->Execute({static_cast<long long>(docId), static_cast<long long>(l + 1), bill,
                           Item((n + l * 41) % kItems), seed % 13 == 0 ? 0.0 : Quarters(seed, 40),
                           date, Quarters(seed, 60), Quarters(seed + 1, 2), Quarters(seed + 2, 3),
                           Quarters(seed + 3, 1), Quarters(seed + 4, 2), Quarters(seed + 5, 20)});
        }
    }
    const auto fiscal = db.Prepare(
        "INSERT INTO ERP_ItemsFiscalData (FiscalYear, FiscalPeriod, Item, Storage, OpeningQty, "
        "OpeningValue, InBookInvValueNet, LastCost, LastCostNet, AverageCostNet) "
        "VALUES (?, 12, ?, '-', ?, ?, ?, 3.5, 3.25, 3)");
    // The opening quantity cycles through 0, 10, 20, 30 and 40, so every fifth item opens with
    // none.
    for (int i = 0; i < kItems; ++i)
        fiscal->Execute({static_cast<long long>(year.number), Item(i),
                         static_cast<double>(i % 5 * 10), Quarters(i, 400), Quarters(i, 300)});
}

// Of and ThroughFunctions both fill this by position, so a change in the order of the fields must
// be made in both.
struct Figures {
    double lastNet, lastNetNet, averageNet, averageNetNet;
};

// --- hand-written SQL ---------------------------------------------------------------------

class HandWritten {
public:
    explicit HandWritten(const TestCompany& company) : m_Db(company) {
        // The column order and the parameter numbers are those Figure reads and binds. The sort by
        // date, document and line decides which line gives the last cost when several share a
        // date.
        m_Lines = m_Db.Prepare(
            "SELECT x.Qty, x.NetGoods, x.CommDiscountAmount, "
            "x.Conai + x.InlandDuty + x.MarkState + x.Transport, d.DocumentDate "
            "FROM ERP_PurchaseDocDetail x JOIN ERP_PurchaseDoc d ON d.PurchaseDocId = "
            "x.PurchaseDocId WHERE x.Item = ?1 AND x.DocumentType = ?2 AND x.DocumentDate "
            "BETWEEN ?3 AND ?4 AND d.DocumentDate <= ?5 "
            "ORDER BY d.DocumentDate, x.PurchaseDocId, x.Line");
        m_Fiscal = m_Db.Prepare(
            "SELECT OpeningQty, OpeningValue, InBookInvValueNet, LastCost, LastCostNet, "
            "AverageCostNet FROM ERP_ItemsFiscalData WHERE FiscalYear = ?1 AND FiscalPeriod = "
            "12 AND Item = ?2 AND Storage = '-'");
    }

    // One figure, as a report asks for it: its own queries.
    double Figure(const Year& year, const std::string& item, bool last, bool netNet) {
        sqlite3_stmt* f = m_Fiscal.get();
        sqlite3_bind_int(f, 1, year.number);
        benchraw::BindText(f, 2, item);
        // An item without a fiscal row keeps these zeros, which leads to an opening unit cost of
        // 0.
        double opening[6] = {};
        if (sqlite3_step(f) == SQLITE_ROW)
            for (int c = 0; c < 6; ++c) opening[c] = sqlite3_column_double(f, c);
        sqlite3_reset(f);
        const double openingQty = opening[0];
        const double openingValue = netNet ? opening[2] : opening[1];

        sqlite3_stmt* s = m_Lines.get();
        benchraw::BindText(s, 1, item);
        sqlite3_bind_int64(s, 2, erp::enums::PurchaseDocBillOfLading);
        sqlite3_bind_text(s, 3, year.from, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 4, year.to, -1, SQLITE_STATIC);
        sqlite3_bind_text(s, 5, year.to, -1, SQLITE_STATIC);
        int bills = 0;
        double lastCost = 0, value = 0, qty = 0;
        std::string lastDate;
        while (sqlite3_step(s) == SQLITE_ROW) {
            double base = sqlite3_column_double(s, 1);
            // The floor applies to the goods alone, before the charges are added: goods 10,
            // discount 12.5 and charges 3 give a unit cost of 3, not 0.5.
            if (netNet) base = std::max(base - sqlite3_column_double(s, 2), 0.0);
            const double unit = base + sqlite3_column_double(s, 3);
            const std::string date = benchraw::Text(s, 4);
            // Rows come in date order and only a later date replaces the cost, so the first line
            // of the latest day wins. A line without quantity can still set it.
            if (bills == 0 || date > lastDate) {
                lastDate = date;
                lastCost = unit;
            }
            // A line without quantity was charged nothing and adds nothing.
            const double q = sqlite3_column_double(s, 0);
            // Each line's value is rounded before it is added, as with 10.25 * 0.75 = 7.6875;
            // rounding only the total could give another figure.
            value += erp::CCurrencyManager::RoundOff(unit * q);
            qty += q;
            ++bills;
        }
        sqlite3_reset(s);
        const double openingUnit = std::fabs(openingQty) < 1e-6 ? 0 : openingValue / openingQty;
        // The last cost falls back in steps: the latest line's cost, then the stored cost unless
        // it is practically zero, then the opening unit cost.
        if (last) {
            if (bills) return lastCost;
            const double stored = netNet ? opening[4] : opening[3];
            return std::fabs(stored) >= 1e-5 ? stored : openingUnit;
        }
        // Without lines, the net-net average is the stored one; the net average goes on to the
        // formula below, which then gives opening value over opening quantity.
        if (netNet && !bills && std::fabs(opening[5]) >= 1e-5) return opening[5];
        // An opening of 10 pieces worth 30 and purchases of 20 worth 90 give 120 / 30 = 4. A total
        // quantity near zero gives 0 instead of a division by it.
        const double total = openingQty + qty;
        return std::fabs(total) < 1e-6 ? 0 : (openingValue + value) / total;
    }

    // Each figure runs both queries again, so one item costs eight queries and a year's 400 items
    // cost 3,200.
    Figures Of(const Year& year, const std::string& item) {
        return {Figure(year, item, true, false), Figure(year, item, true, true),
                Figure(year, item, false, false), Figure(year, item, false, true)};
    }

private:
    // Declared before the statements, so it is built first and closed after they are finalized.
    benchraw::RawDb m_Db;
    benchraw::Statement m_Lines;
    benchraw::Statement m_Fiscal;
};

// --- the functions ------------------------------------------------------------------------

Figures ThroughFunctions(const Year& year, const std::string& item) {
    // The functions are given only the item and the closing date, not the start of the year or a
    // connection; main loads the fiscal calendar before the first call.
    const DataStr code(item);
    const DataDate end = DataDate::Parse(year.to);
    return {tradeparts::CalculateLastCost(code, end, DataBool(false)),
            tradeparts::CalculateLastCost(code, end, DataBool(true)),
            tradeparts::CalculateAverageCost(code, end, DataBool(false)),
            tradeparts::CalculateAverageCost(code, end, DataBool(true))};
}

void Functions(const Year& year) {
    for (int i = 0; i < kItems; ++i) benchmark::DoNotOptimize(ThroughFunctions(year, Item(i)));
}

void Sql(const Year& year, HandWritten& handWritten) {
    for (int i = 0; i < kItems; ++i) benchmark::DoNotOptimize(handWritten.Of(year, Item(i)));
}

// Stops at the first figure that differs by more than 1e-9 and prints both values; main then ends
// before anything is timed.
bool Agree(const Year& year, HandWritten& handWritten) {
    for (int i = 0; i < kItems; ++i) {
        const Figures a = ThroughFunctions(year, Item(i));
        const Figures b = handWritten.Of(year, Item(i));
        const double pairs[4][2] = {{a.lastNet, b.lastNet},
                                    {a.lastNetNet, b.lastNetNet},
                                    {a.averageNet, b.averageNet},
                                    {a.averageNetNet, b.averageNetNet}};
        for (const auto& p : pairs)
            if (std::fabs(p[0] - p[1]) > 1e-9) {
                std::printf("%d %s: the functions give %.6f, the SQL %.6f\n", year.number,
                            Item(i).c_str(), p[0], p[1]);
                return false;
            }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    ModulesCompany company("TradeParts");
    SqlConnection& db = company.GetConnection();
    {
        SqlTransaction seed(db);
        int docId = 0;
        for (const Year& year : kYears) SeedYear(db, year, docId);
        benchcodes::EnterNamedCodes(db);
        // HandWritten's connection sees only committed rows, so the commit precedes its creation.
        seed.Commit();
    }
    erp::CompanyFiscalCalendar::Load(&db);
    HandWritten handWritten(company);
    for (const Year& year : kYears)
        if (!Agree(year, handWritten)) return 1;

    // Each iteration is one round of both sides over the same year.
    std::map<int, PairResult> results;
    for (const Year& year : kYears) {
        // The function runs later, inside RunRegisteredRounds, so it keeps its own copy of year;
        // handWritten and results are held by reference and live until main returns.
        RegisterRounds(
            "Year/" + std::to_string(year.lines),
            [&handWritten, &results, year](benchmark::State& state) {
                AlternatingPair rounds;
                for (auto _ : state)
                    rounds.Round(
                        state, [&] { Functions(year); }, [&] { Sql(year, handWritten); });
                results[year.lines] = rounds.Result();
                state.counters["ratio"] = rounds.Result().ratio;
            },
            kRounds);
    }
    if (!RunRegisteredRounds(argc, argv)) return 1;

    const bool over = ReportSizes(results, 10000, 40000, "Year of", "lines, functions / SQL",
                                  "line", kSqlLimit, kGrowthLimit);
    return over ? 1 : 0;
}
