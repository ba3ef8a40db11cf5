// What the excise module's two hottest single-row reads cost over the same work written on raw
// prepared sqlite3 statements, side by side in one run: 10,000 direct look-ups of an excise
// product through HKLProdottiAccisa, and 10,000 e-AD heads found by ARC through
// TRDAAElettronico. The two sides alternate round by round; the run fails when the median of
// either's rounds' ratios passes three.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "AlternatingPair.h"
#include "RawDb.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace benchraw;
using namespace excisetables;

// The seeding loop, both key lists and the found checks share this count, so it can change in one
// place as long as Keys still visits each row once and the numbers stay within the five digits
// that Code pads to.
constexpr int kRows = 10000;
constexpr double kLimit = 3.0;
constexpr int kRounds = 30;

std::string Code(const char* prefix, int i) {
    char code[24];
    // Zero padding gives every code of a prefix the same length, so text order in an index equals
    // numeric order: 42 with prefix P becomes P00042. The longest code built here, 26IT and five
    // digits, takes 10 of the 24 bytes with its terminator.
    std::snprintf(code, sizeof code, "%s%05d", prefix, i);
    return code;
}

// Every row once, in an order that jumps around the index.
std::vector<std::string> Keys(const char* prefix) {
    std::vector<std::string> keys;
    // 7919 is prime and shares no factor with 10,000, so the remainders are a permutation: 0,
    // 7919, 5838, 3757 and so on, with no repeat. A row count divisible by 7919 would break that.
    // The largest product, 9999 * 7919 = 79,182,081, still fits a 32-bit int.
    for (int n = 0; n < kRows; ++n) keys.push_back(Code(prefix, n * 7919 % kRows));
    return keys;
}

// Runs the prepared select once for each key, `read` taking each row found; answers how many
// were found.
template <class Read>
int RawLookups(RawDb& db, sqlite3_stmt* select, const std::vector<std::string>& keys, Read read) {
    int found = 0;
    for (const std::string& key : keys) {
        BindText(select, 1, key);
        // One step per key takes the first row at most; further matches would not be counted.
        const int rc = sqlite3_step(select);
        if (rc == SQLITE_ROW) {
            read(select);
            ++found;
        } else {
            // Without a row the step must have ended in SQLITE_DONE, which is a plain miss and
            // leaves the count alone. Any other code is an error and goes to Check instead of
            // passing for a missing key.
            Check(db.Get(), rc, SQLITE_DONE);
        }
        // SQLite refuses to bind on a statement that has been stepped and not reset, so the reset
        // must come before the next key, after a miss as well as after a hit.
        sqlite3_reset(select);
    }
    return found;
}

// The excise module's company with 10,000 excise products and 10,000 e-AD heads.
class Company {
public:
    Company() {
        RawDb db(m_Company);
        // Both statements are declared after the connection and so are destroyed before it.
        const Statement product = db.Prepare(
            "INSERT INTO DAA_T012 (CPA, CAT, UM, Descrizione, Alcolico, Plato, Densita) "
            "VALUES (?, 'B', 'HLT', ?, 1, 1, 0)");
        const Statement head = db.Prepare(
            "INSERT INTO DAA_Testa (DocId, ARC, NrDraftDAA, NumeroProgressivo, "
            "DataOraConvalidaDAA, DataFattura, OraSpedizione, NrFattura) "
            "VALUES (?, ?, ?, ?, '2026-03-05 14:22:07', '2026-03-04 00:00:00', 30615, ?)");
        // One transaction holds all 20,000 inserts; in autocommit mode each insert would be a
        // commit of its own. IMMEDIATE takes the write lock here rather than at the first insert.
        db.Exec("BEGIN IMMEDIATE");
        for (int i = 0; i < kRows; ++i) {
            const std::string cpa = Code("P", i);
            BindText(product.get(), 1, cpa);
            const std::string description = "Prodotto " + std::to_string(i);
            BindText(product.get(), 2, description);
            Check(db.Get(), sqlite3_step(product.get()), SQLITE_DONE);
            sqlite3_reset(product.get());

            const std::string arc = Code("26IT", i);
            const std::string draft = Code("D", i);
            // DocId starts at 1 while the codes start at 0, so 26IT00000 belongs to DocId 1 and
            // 26IT09999 to DocId 10000.
            sqlite3_bind_int(head.get(), 1, i + 1);
            BindText(head.get(), 2, arc);
            // The same draft code fills NrDraftDAA, NumeroProgressivo and NrFattura; only the ARC
            // is searched for.
            BindText(head.get(), 3, draft);
            BindText(head.get(), 4, draft);
            BindText(head.get(), 5, draft);
            Check(db.Get(), sqlite3_step(head.get()), SQLITE_DONE);
            sqlite3_reset(head.get());
        }
        db.Exec("COMMIT");
    }
    ModulesCompany& Get() { return m_Company; }

private:
    ModulesCompany m_Company{"ExciseTables"};
};

Company& TheCompany() {
    // Built on the first call and shared by both runs, which only read from it, so the seeding is
    // paid once.
    static Company company;
    return company;
}

std::map<std::string, PairResult>& Results() {
    static std::map<std::string, PairResult> results;
    return results;
}

// Each iteration is one round of both sides: all the look-ups through the platform, then all
// of them raw.
void Products(benchmark::State& state) {
    // Builds the company, if no earlier run has, before the reader below is constructed and before
    // any round starts.
    TheCompany();
    std::vector<DataStr> platformKeys;
    // The keys are converted to DataStr ahead of the rounds, which keeps the conversion out of the
    // platform side's share.
    for (const std::string& key : Keys("P")) platformKeys.emplace_back(key);
    HKLProdottiAccisa lookup;
    RawDb db(TheCompany().Get());
    const Statement select = db.Prepare(
        "SELECT CPA, CAT, UM, Descrizione, Alcolico, Plato, Densita FROM DAA_T012 "
        "WHERE CPA = ? ORDER BY CPA");
    sqlite3_stmt* s = select.get();
    const std::vector<std::string> keys = Keys("P");
    TDAA012 rec;
    const auto read = [&rec](sqlite3_stmt* row) {
        // The column numbers follow the order of the select list above; a column added or moved
        // there must be moved here too.
        rec.CPA = Text(row, 0);
        rec.CAT = Text(row, 1);
        rec.UM = Text(row, 2);
        rec.Descrizione = Text(row, 3);
        rec.Alcolico = sqlite3_column_int(row, 4) != 0;
        rec.Plato = sqlite3_column_int(row, 5) != 0;
        rec.Densita = sqlite3_column_int(row, 6) != 0;
    };
    AlternatingPair rounds;
    for (auto _ : state) {
        int platformFound = 0, rawFound = 0;
        rounds.Round(
            state,
            [&] {
                for (DataStr& key : platformKeys)
                    platformFound += lookup.FindRecord(&key) == TableReader::FOUND;
                // Using a field of the last record read keeps the compiler from dropping the reads
                // as unused; the raw side does the same with its own record.
                benchmark::DoNotOptimize(static_cast<bool>(lookup.GetRecord()->Alcolico));
            },
            [&] {
                rawFound = RawLookups(db, s, keys, read);
                benchmark::DoNotOptimize(static_cast<bool>(rec.Alcolico));
            });
        // Every key was seeded, so each side must find all 10,000 in each round. A shortfall ends
        // the run before its ratio is stored.
        if (platformFound != kRows || rawFound != kRows) {
            state.SkipWithError("a product was not found");
            return;
        }
    }
    Results()["Products10k"] = rounds.Result();
    state.counters["ratio"] = rounds.Result().ratio;
}

// The head's 21 columns into the record, as a hand-written reader would.
void ReadHead(sqlite3_stmt* s, TDAAElettronico& rec) {
    // Positions 0 to 20 match the select list in Heads, and the two must change together. Columns
    // the seeding leaves out are read as well, since the cost of filling the whole record is part
    // of the comparison.
    rec.DocId = sqlite3_column_int(s, 0);
    rec.LastSubId = sqlite3_column_int(s, 1);
    rec.NomeFile = Text(s, 2);
    rec.ARC = Text(s, 3);
    rec.NrDraftDAA = Text(s, 4);
    rec.TipoDestinazione = Text(s, 5);
    rec.DurataTrasporto = Text(s, 6);
    rec.TipoDurata = Text(s, 7);
    rec.Durata = sqlite3_column_int(s, 8);
    rec.ResponsabileTrasporto = Text(s, 9);
    // The date columns are stored as text, such as 2026-03-05 14:22:07, and are converted through
    // SetDbValue rather than assigned.
    rec.DataOraConvalidaDAA.SetDbValue(std::string(Text(s, 10)));
    rec.NumeroProgressivo = Text(s, 11);
    rec.DataOraAggiornamento.SetDbValue(std::string(Text(s, 12)));
    rec.FlagDifferita = sqlite3_column_int(s, 13) != 0;
    rec.NrRiferimentoLocale = Text(s, 14);
    rec.NrFattura = Text(s, 15);
    rec.DataFattura.SetDbValue(std::string(Text(s, 16)));
    rec.TipoSpeditore = Text(s, 17);
    rec.DataSpedizione.SetDbValue(std::string(Text(s, 18)));
    rec.OraSpedizione = sqlite3_column_int(s, 19);
    rec.AutoritaCompetente = Text(s, 20);
}

void Heads(benchmark::State& state) {
    TheCompany();
    std::vector<DataStr> platformKeys;
    for (const std::string& key : Keys("26IT")) platformKeys.emplace_back(key);
    TRDAAElettronico reader;
    RawDb db(TheCompany().Get());
    const Statement select = db.Prepare(
        "SELECT DocId, LastSubId, NomeFile, ARC, NrDraftDAA, TipoDestinazione, DurataTrasporto, "
        "TipoDurata, Durata, ResponsabileTrasporto, DataOraConvalidaDAA, NumeroProgressivo, "
        "DataOraAggiornamento, FlagDifferita, NrRiferimentoLocale, NrFattura, DataFattura, "
        "TipoSpeditore, DataSpedizione, OraSpedizione, AutoritaCompetente FROM DAA_Testa "
        "WHERE ARC = ?");
    sqlite3_stmt* s = select.get();
    const std::vector<std::string> keys = Keys("26IT");
    TDAAElettronico rec;
    const auto read = [&rec](sqlite3_stmt* row) { ReadHead(row, rec); };
    AlternatingPair rounds;
    for (auto _ : state) {
        int platformFound = 0, rawFound = 0;
        rounds.Round(
            state,
            [&] {
                // The comparison is evaluated before the addition, so each hit adds 1 and any
                // other outcome adds 0.
                for (const DataStr& key : platformKeys)
                    platformFound += reader.FindRecord(key) == TableReader::FOUND;
                benchmark::DoNotOptimize(static_cast<std::int32_t>(reader.GetRecord()->DocId));
            },
            [&] {
                rawFound = RawLookups(db, s, keys, read);
                benchmark::DoNotOptimize(static_cast<std::int32_t>(rec.DocId));
            });
        if (platformFound != kRows || rawFound != kRows) {
            state.SkipWithError("an e-AD was not found");
            return;
        }
    }
    // The key must be spelled as in main, which looks the ratio up by this name.
    Results()["EADByARC10k"] = rounds.Result();
    state.counters["ratio"] = rounds.Result().ratio;
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {
        {"Products10k", Products},
        {"EADByARC10k", Heads},
    };
    for (const auto& [name, fn] : runs) RegisterRounds(name, fn, kRounds);
    // A failure here ends the program with status 1 before any ratio is printed.
    if (!RunRegisteredRounds(argc, argv)) return 1;

    bool over = false;
    for (const char* pair : {"Products10k", "EADByARC10k"}) {
        const auto found = Results().find(pair);
        if (found == Results().end()) continue;  // filtered out
        const double ratio = found->second.ratio;
        std::printf("%s platform / raw: %.2fx (limit %.1fx)\n", pair, ratio, kLimit);
        // The flag accumulates, so both ratios are printed even when the first is over. The test
        // uses the unrounded ratio: exactly 3.0 passes, while 3.004 fails although it prints as
        // 3.00x.
        over = over || ratio > kLimit;
    }
    return over ? 1 : 0;
}
