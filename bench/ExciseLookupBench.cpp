// What the excise module's two hottest single-row reads cost over the same work written on raw
// prepared sqlite3 statements, side by side in one run: 10,000 direct look-ups of an excise
// product through HKLProdottiAccisa, and 10,000 e-AD heads found by ARC through
// TRDAAElettronico. The run fails when either costs more than three times its raw twin.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "RatioReporter.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TDAATabelle.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace excisetables;

constexpr int kRows = 10000;
constexpr double kLimit = 3.0;

std::string Code(const char* prefix, int i) {
    char code[24];
    std::snprintf(code, sizeof code, "%s%05d", prefix, i);
    return code;
}

// Every row once, in an order that jumps around the index.
std::vector<std::string> Keys(const char* prefix) {
    std::vector<std::string> keys;
    for (int n = 0; n < kRows; ++n) keys.push_back(Code(prefix, n * 7919 % kRows));
    return keys;
}

void Check(sqlite3* db, int rc, int expected = SQLITE_OK) {
    if (rc != expected) throw std::runtime_error(sqlite3_errmsg(db));
}

struct Finalizer {
    void operator()(sqlite3_stmt* stmt) const { sqlite3_finalize(stmt); }
};
using Statement = std::unique_ptr<sqlite3_stmt, Finalizer>;

// A second connection on the company's file, set up as the platform sets up its own.
class RawDb {
public:
    explicit RawDb(const TestCompany& company) {
        const std::string path = company.GetDatabasePath().string();
        if (sqlite3_open_v2(path.c_str(), &m_pDb, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK)
            throw std::runtime_error("cannot open " + path);
        sqlite3_busy_timeout(m_pDb, 30000);
        Exec("PRAGMA journal_mode=WAL; PRAGMA synchronous=NORMAL;");
    }
    ~RawDb() { sqlite3_close_v2(m_pDb); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void Exec(const char* sql) {
        Check(m_pDb, sqlite3_exec(m_pDb, sql, nullptr, nullptr, nullptr));
    }
    Statement Prepare(const char* sql) {
        sqlite3_stmt* stmt = nullptr;
        Check(m_pDb, sqlite3_prepare_v2(m_pDb, sql, -1, &stmt, nullptr));
        return Statement(stmt);
    }
    sqlite3* Get() const { return m_pDb; }

private:
    sqlite3* m_pDb = nullptr;
};

void BindText(sqlite3_stmt* stmt, int i, const std::string& text) {
    sqlite3_bind_text(stmt, i, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

const char* Text(sqlite3_stmt* stmt, int i) {
    return reinterpret_cast<const char*>(sqlite3_column_text(stmt, i));
}

// The excise module's company with 10,000 excise products and 10,000 e-AD heads.
class Company {
public:
    Company() {
        RawDb db(m_Company);
        const Statement product = db.Prepare(
            "INSERT INTO DAA_T012 (CPA, CAT, UM, Descrizione, Alcolico, Plato, Densita) "
            "VALUES (?, 'B', 'HLT', ?, 1, 1, 0)");
        const Statement head = db.Prepare(
            "INSERT INTO DAA_Testa (DocId, ARC, NrDraftDAA, NumeroProgressivo, "
            "DataOraConvalidaDAA, DataFattura, OraSpedizione, NrFattura) "
            "VALUES (?, ?, ?, ?, '2026-03-05 14:22:07', '2026-03-04 00:00:00', 30615, ?)");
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
            sqlite3_bind_int(head.get(), 1, i + 1);
            BindText(head.get(), 2, arc);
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
    static Company company;
    return company;
}

void ProductsPlatform(benchmark::State& state) {
    TheCompany();
    std::vector<DataStr> keys;
    for (const std::string& key : Keys("P")) keys.emplace_back(key);
    HKLProdottiAccisa lookup;
    for (auto _ : state) {
        int found = 0;
        for (DataStr& key : keys) found += lookup.FindRecord(&key) == TableReader::FOUND;
        if (found != kRows) state.SkipWithError("a product was not found");
        benchmark::DoNotOptimize(static_cast<bool>(lookup.GetRecord()->Alcolico));
    }
}

void ProductsRaw(benchmark::State& state) {
    RawDb db(TheCompany().Get());
    const Statement select = db.Prepare(
        "SELECT CPA, CAT, UM, Descrizione, Alcolico, Plato, Densita FROM DAA_T012 "
        "WHERE CPA = ? ORDER BY CPA");
    sqlite3_stmt* s = select.get();
    const std::vector<std::string> keys = Keys("P");
    TDAA012 rec;
    for (auto _ : state) {
        int found = 0;
        for (const std::string& key : keys) {
            BindText(s, 1, key);
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) {
                rec.CPA = Text(s, 0);
                rec.CAT = Text(s, 1);
                rec.UM = Text(s, 2);
                rec.Descrizione = Text(s, 3);
                rec.Alcolico = sqlite3_column_int(s, 4) != 0;
                rec.Plato = sqlite3_column_int(s, 5) != 0;
                rec.Densita = sqlite3_column_int(s, 6) != 0;
                ++found;
            } else {
                Check(db.Get(), rc, SQLITE_DONE);
            }
            sqlite3_reset(s);
        }
        if (found != kRows) state.SkipWithError("a product was not found");
        benchmark::DoNotOptimize(static_cast<bool>(rec.Alcolico));
    }
}

void HeadsPlatform(benchmark::State& state) {
    TheCompany();
    std::vector<DataStr> keys;
    for (const std::string& key : Keys("26IT")) keys.emplace_back(key);
    TRDAAElettronico reader;
    for (auto _ : state) {
        int found = 0;
        for (const DataStr& key : keys) found += reader.FindRecord(key) == TableReader::FOUND;
        if (found != kRows) state.SkipWithError("an e-AD was not found");
        benchmark::DoNotOptimize(static_cast<std::int32_t>(reader.GetRecord()->DocId));
    }
}

// The head's 21 columns into the record, as a hand-written reader would.
void ReadHead(sqlite3_stmt* s, TDAAElettronico& rec) {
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

void HeadsRaw(benchmark::State& state) {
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
    for (auto _ : state) {
        int found = 0;
        for (const std::string& key : keys) {
            BindText(s, 1, key);
            const int rc = sqlite3_step(s);
            if (rc == SQLITE_ROW) {
                ReadHead(s, rec);
                ++found;
            } else {
                Check(db.Get(), rc, SQLITE_DONE);
            }
            sqlite3_reset(s);
        }
        if (found != kRows) state.SkipWithError("an e-AD was not found");
        benchmark::DoNotOptimize(static_cast<std::int32_t>(rec.DocId));
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::pair<const char*, void (*)(benchmark::State&)> runs[] = {
        {"Products10k/platform", ProductsPlatform},
        {"Products10k/raw", ProductsRaw},
        {"EADByARC10k/platform", HeadsPlatform},
        {"EADByARC10k/raw", HeadsRaw},
    };
    for (const auto& [name, fn] : runs)
        benchmark::RegisterBenchmark(name, fn)->Unit(benchmark::kMillisecond)->MinTime(1.0);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    bool over = false;
    const auto& times = reporter.GetTimes();
    for (const char* pair : {"Products10k", "EADByARC10k"}) {
        const auto platform = times.find(std::string(pair) + "/platform/min_time:1.000");
        const auto raw = times.find(std::string(pair) + "/raw/min_time:1.000");
        if (platform == times.end() || raw == times.end()) continue;  // filtered out
        const double ratio = platform->second / raw->second;
        std::printf("%s platform / raw: %.2fx (limit %.1fx)\n", pair, ratio, kLimit);
        over = over || ratio > kLimit;
    }
    return over ? 1 : 0;
}
