// What a reader and an updater cost over the same work written on raw sqlite3 statements.
// Each pair runs on a fresh company database of its own, the two sides alternating round by
// round; the summary at the end gives the median of the rounds' platform time over raw time, on
// the wall clock and in CPU, and the run fails when one passes 1.2 in CPU (the wall clock's
// ratio on a busy machine measures the machine's queue too: see AlternatingPair.h).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AlternatingPair.h"
#include "BenchItem.h"
#include "RawDb.h"
#include "tboledb/SqlTransaction.h"
#include "testing/TestCompany.h"

namespace {

using namespace benchraw;

// Times the same keyed lookups and inserts through TRBenchItem and TUBenchItem and through
// prepared sqlite3 statements. Items() supplies one shared list of 10,000 rows, so both sides
// visit the same keys in the same order with the same values. Lookup and Insert hand their two
// sides to an AlternatingPair and count hits or misses, so that a side that skipped work is
// rejected. A finished benchmark leaves its PairResult in Results(), which PrintRatios reads after
// the run to settle the exit code.
constexpr int kRows = 10000;
constexpr int kRounds = 20;

// The n-th key visited: a fixed permutation, so that neither side walks the index in order.
int KeyAt(int n) {
    // 7919 shares no factor with 10,000, so the keys 0 to 9999 each come up once: n = 1 gives
    // 7919, n = 2 gives 15838 % 10000 = 5838. A kRows divisible by 7919 would repeat keys.
    return static_cast<int>(static_cast<long long>(n) * 7919 % kRows);
}

struct ItemValues {
    std::string item;
    std::string description;
    std::string baseUoM;
    double minStock;
    double basePrice;
    double standardCost;
    bool disabled;
    DataDate validFrom;
};

// Position n holds item KeyAt(n), so walking the list walks the permutation. For n = 1, i is 7919:
// code IT007919, unit PCS (remainder 2 by 3), minimum stock 3959.5, base price 9899.74, not
// disabled (remainder 2 by 7), valid from 254 days after 1 January 2024.
std::vector<ItemValues> MakeItems() {
    std::vector<ItemValues> items;
    items.reserve(kRows);
    const DataDate start(1, 1, 2024);
    for (int n = 0; n < kRows; ++n) {
        const int i = KeyAt(n);
        char code[16];
        std::snprintf(code, sizeof code, "IT%06d", i);
        items.push_back({code, "Item number " + std::to_string(i), i % 3 ? "PCS" : "KG", i * 0.5,
                         i * 1.25 + 0.99, i * 0.75, i % 7 == 0, start.AddDays(i % 365)});
    }
    return items;
}

// Built on the first call and kept until the program ends. Both benchmarks reach it during their
// setup, so no round pays for the building, and the strings stay in place for BindText, which does
// not copy them.
const std::vector<ItemValues>& Items() {
    static const std::vector<ItemValues> items = MakeItems();
    return items;
}

// Converted before the rounds start, outside the platform side's time; keys[n] belongs to
// Items()[n], which Insert relies on.
std::vector<DataStr> Keys() {
    std::vector<DataStr> keys;
    for (const ItemValues& v : Items()) keys.emplace_back(v.item);
    return keys;
}

void CreateItemTable(TestCompany& company) {
    company.CreateTables({RUNTIME_CLASS(TBenchItem)});
    company.GetConnection().ExecuteScript(
        "CREATE UNIQUE INDEX \"BN_Items_Item\" ON \"BN_Items\" (\"Item\")");
}

// --- raw sqlite3 -------------------------------------------------------------------------

constexpr const char* kRawSelect =
    "SELECT \"Item\", \"Description\", \"BaseUoM\", \"MinStock\", \"BasePrice\", "
    "\"StandardCost\", \"Disabled\", \"ValidFrom\" FROM \"BN_Items\" WHERE \"Item\" = ?";
// The column order here is the order of the parameter numbers 1 to 8 in InsertRow.
constexpr const char* kRawInsert =
    "INSERT INTO \"BN_Items\" (\"Item\", \"Description\", \"BaseUoM\", \"MinStock\", "
    "\"BasePrice\", \"StandardCost\", \"Disabled\", \"ValidFrom\") VALUES (?, ?, ?, ?, ?, ?, ?, ?)";

// The reset at the end keeps the bindings, and the one for the date then points at a buffer that
// is gone on return, so each use of the statement must bind again before it steps, as this
// function does.
void InsertRow(RawDb& db, sqlite3_stmt* insert, const ItemValues& v) {
    char date[32];
    std::snprintf(date, sizeof date, "%04d-%02d-%02d 00:00:00", v.validFrom.Year(),
                  v.validFrom.Month(), v.validFrom.Day());
    BindText(insert, 1, v.item);
    BindText(insert, 2, v.description);
    BindText(insert, 3, v.baseUoM);
    sqlite3_bind_double(insert, 4, v.minStock);
    sqlite3_bind_double(insert, 5, v.basePrice);
    sqlite3_bind_double(insert, 6, v.standardCost);
    sqlite3_bind_int(insert, 7, v.disabled);
    sqlite3_bind_text(insert, 8, date, -1, SQLITE_STATIC);
    Check(db.Get(), sqlite3_step(insert), SQLITE_DONE);
    sqlite3_reset(insert);
}

// One transaction spares a commit for each of the 10,000 rows. If a row throws, the local
// connection closes before COMMIT and SQLite rolls the rows back.
void FillItems(TestCompany& company) {
    RawDb db(company);
    const Statement insert = db.Prepare(kRawInsert);
    db.Exec("BEGIN IMMEDIATE");
    for (const ItemValues& v : Items()) InsertRow(db, insert.get(), v);
    db.Exec("COMMIT");
}

// Takes exactly count characters without checking them, so the caller must point at digits: "2024"
// grows as 2, 20, 202, 2024.
int Digits(const unsigned char* text, int count) {
    int n = 0;
    for (int i = 0; i < count; ++i) n = n * 10 + (text[i] - '0');
    return n;
}

// The stored form is fixed-width, so a hand-written reader takes the digits by position.
DataDate StoredDate(const unsigned char* t) {
    // In 2024-09-11 00:00:00 the year starts at 0, the month at 5, the day at 8 and the time parts
    // at 11, 14 and 17; the constructor takes the day first. The pointer must not be null.
    return DataDate(Digits(t + 8, 2), Digits(t + 5, 2), Digits(t, 4), Digits(t + 11, 2),
                    Digits(t + 14, 2), Digits(t + 17, 2));
}

// --- benchmarks --------------------------------------------------------------------------

std::map<std::string, PairResult>& Results() {
    static std::map<std::string, PairResult> results;
    return results;
}

// Both sides work on one fresh company; each iteration is one round of both.
void Lookup(benchmark::State& state) {
    TestCompany company;
    CreateItemTable(company);
    FillItems(company);
    const std::vector<DataStr> keys = Keys();
    TRBenchItem reader;
    const TBenchItem& platformRec = *reader.GetRecord();
    RawDb db(company);
    const Statement select = db.Prepare(kRawSelect);
    sqlite3_stmt* s = select.get();
    TBenchItem rec;
    AlternatingPair rounds;
    for (auto _ : state) {
        int platformFound = 0, rawFound = 0;
        rounds.Round(
            state,
            [&] {
                for (const DataStr& key : keys)
                    platformFound += reader.FindRecord(key) == TableReader::FOUND;
                benchmark::DoNotOptimize(platformRec.BasePrice.GetValue());
            },
            [&] {
                for (const ItemValues& v : Items()) {
                    BindText(s, 1, v.item);
                    const int rc = sqlite3_step(s);
                    if (rc == SQLITE_ROW) {
                        // SQLite's text pointers hold only until the next step or reset, so the
                        // columns are taken before the reset below.
                        rec.Item = Text(s, 0);
                        rec.Description = Text(s, 1);
                        rec.BaseUoM = Text(s, 2);
                        rec.MinStock = sqlite3_column_double(s, 3);
                        rec.BasePrice = sqlite3_column_double(s, 4);
                        rec.StandardCost = sqlite3_column_double(s, 5);
                        rec.Disabled = sqlite3_column_int(s, 6) != 0;
                        rec.ValidFrom = StoredDate(sqlite3_column_text(s, 7));
                        ++rawFound;
                    } else {
                        // No row is SQLITE_DONE, which passes and leaves the count short; another
                        // code throws.
                        Check(db.Get(), rc, SQLITE_DONE);
                    }
                    // SQLite refuses to bind a statement that was stepped and not reset, so
                    // without this the next key would not take effect.
                    sqlite3_reset(s);
                }
                benchmark::DoNotOptimize(rec.BasePrice.GetValue());
            });
        // A search that misses reads no row and would distort the ratio. The return comes before
        // the result is stored, so PrintRatios has nothing to show for this pair.
        if (platformFound != kRows || rawFound != kRows) {
            state.SkipWithError("a key was not found");
            return;
        }
    }
    Results()["Lookup10k"] = rounds.Result();
}

// Each side starts from an empty table, emptied outside its time.
void Insert(benchmark::State& state) {
    TestCompany company;
    CreateItemTable(company);
    SqlConnection& connection = company.GetConnection();
    const std::vector<DataStr> keys = Keys();
    TUBenchItem updater;
    TBenchItem& rec = *updater.GetRecord();
    RawDb db(company);
    const Statement select = db.Prepare(kRawSelect);
    const Statement insert = db.Prepare(kRawInsert);
    sqlite3_stmt* s = select.get();
    AlternatingPair rounds;
    for (auto _ : state) {
        int platformMissing = 0, rawMissing = 0;
        // The round before leaves one side's rows in the table; without this delete the side that
        // starts would find its keys and the count of missing ones would fall short.
        connection.ExecuteScript("DELETE FROM \"BN_Items\"");
        rounds.Round(
            state,
            [&] {
                SqlTransaction transaction(connection);
                for (int n = 0; n < kRows; ++n) {
                    // The raw side matches this search with its own select before each insert.
                    platformMissing += updater.FindRecord(keys[n], true) == TableReader::NOT_FOUND;
                    const ItemValues& v = Items()[n];
                    rec.Item = v.item;
                    rec.Description = v.description;
                    rec.BaseUoM = v.baseUoM;
                    rec.MinStock = v.minStock;
                    rec.BasePrice = v.basePrice;
                    rec.StandardCost = v.standardCost;
                    rec.Disabled = v.disabled;
                    rec.ValidFrom = v.validFrom;
                    updater.UpdateRecord();
                }
                // SQLite allows one writer at a time, so this transaction must end before the raw
                // connection writes; otherwise that one would wait out its 30-second busy timeout
                // and fail.
                transaction.Commit();
            },
            [&] { db.Exec("DELETE FROM \"BN_Items\""); },
            [&] {
                db.Exec("BEGIN IMMEDIATE");
                for (const ItemValues& v : Items()) {
                    BindText(s, 1, v.item);
                    // A row found and an error both leave the count short, and the check after the
                    // round rejects it.
                    rawMissing += sqlite3_step(s) == SQLITE_DONE;
                    sqlite3_reset(s);
                    InsertRow(db, insert.get(), v);
                }
                db.Exec("COMMIT");
            });
        if (platformMissing != kRows || rawMissing != kRows) {
            state.SkipWithError("a new key was found");
            return;
        }
    }
    Results()["Insert10k"] = rounds.Result();
}

// Prints each pair's ratios; true when one passes the limit in CPU, which leaves out the waits
// for the disk and for a core.
bool PrintRatios(const std::vector<std::string>& pairs) {
    constexpr double kTarget = 1.2;
    bool over = false;
    std::printf("\n%-10s %12s %12s %10s %10s   (target: platform / raw <= %.2f in CPU)\n", "",
                "platform ms", "raw ms", "real", "cpu", kTarget);
    for (const std::string& pair : pairs) {
        const auto found = Results().find(pair);
        // A pair without a stored result is left out and does not count as over the limit.
        if (found == Results().end()) continue;
        const PairResult& r = found->second;
        std::printf("%-10s %12.2f %12.2f %9.2fx %9.2fx%s\n", pair.c_str(), r.a * 1000, r.b * 1000,
                    r.ratio, r.cpuRatio, r.cpuRatio > kTarget ? "   over target" : "");
        // The limit itself still passes: 1.20 is within it, 1.21 is over. Once set, the flag stays
        // set for the later pairs.
        over = over || r.cpuRatio > kTarget;
    }
    std::fflush(stdout);
    return over;
}

}  // namespace

// The names registered here, the keys the benchmarks store under and the list given to PrintRatios
// must agree, since a name that is not found is skipped without an error.
int main(int argc, char** argv) {
    const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {
        {"Lookup10k", Lookup},
        {"Insert10k", Insert},
    };
    for (const auto& [name, fn] : runs) RegisterRounds(name, fn, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;
    return PrintRatios({"Lookup10k", "Insert10k"}) ? 1 : 0;
}
