// What the loan movements' rebuild costs over a year: RicostruzioneRizezudu over a generated
// year of loan inventory entries (each with a lent good and a line of another item), spread
// over 100 customer branches, against the same deletion and insertion written by hand in SQL,
// side by side in one run at 2,000 (five times over, as much work as the larger) and 10,000
// entries, the two sides and the two sizes alternating round by round. It prints the medians of
// the rounds' CPU ratios and fails when
// the rebuild costs more than three times the SQL, or when its time per entry at 10,000
// entries passes 1.5 times that at 2,000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <exception>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>

#include "AlternatingPair.h"
#include "NamedCodes.h"
#include "RawDb.h"
#include "rizezudu/batchdocuments/BDRicostruzioneRizezudu.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace benchraw;

constexpr double kLimit = 3.0;
constexpr double kGrowthLimit = 1.5;
constexpr int kBranches = 100;
constexpr int kSmall = 2000;
constexpr int kLarge = 10000;
constexpr int kRounds = 7;
constexpr const char* kNamespace = "Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu";

class Company {
public:
    explicit Company(int entries) : m_nEntries(entries) {
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        db.Exec(
            "INSERT INTO QV_FreeLoanDefault (Document_Id, DeliveryReason, ReturnReason, "
            "InventoryReason, SellReason) VALUES ('1', 'CONS', 'RESO', 'INV', 'VEND');"
            "INSERT INTO QV_FreeLoanItems (Item, Description, IsFreeLoan) VALUES ('FRIGO', "
            "'Frigo', 1);");
        const Statement head = db.Prepare(
            "INSERT INTO ERP_InventoryEntries (EntryId, PostingDate, DocumentDate, DocNo, Reason, "
            "CustSupp) VALUES (?, ?, ?, ?, ?, ?)");
        const Statement line = db.Prepare(
            "INSERT INTO ERP_InventoryEntriesDetail (EntryId, Line, PostingDate, Item, Qty, "
            "IdNumber) VALUES (?, ?, ?, ?, 1, ?)");
        const Statement branch = db.Prepare(
            "INSERT INTO QV_FreeLoanMovBranch (Document_Id, MovimenBranch) VALUES (?, ?)");
        const char* const reasons[] = {"CONS", "CONS", "RESO", "INV"};
        for (int i = 1; i <= entries; ++i) {
            const std::string date =
                std::get<std::string>(DataDate(1, 1, 2026).AddDays(i * 7 % 365).GetDbValue());
            const std::string customer = "C" + std::to_string(i % (kBranches / 2));
            const std::string number = "M" + std::to_string(i);
            sqlite3_bind_int(head.get(), 1, i);
            BindText(head.get(), 2, date);
            BindText(head.get(), 3, date);
            BindText(head.get(), 4, number);
            sqlite3_bind_text(head.get(), 5, reasons[i % 4], -1, SQLITE_STATIC);
            BindText(head.get(), 6, customer);
            Check(db.Get(), sqlite3_step(head.get()), SQLITE_DONE);
            sqlite3_reset(head.get());
            for (int n = 1; n <= 2; ++n) {
                sqlite3_bind_int(line.get(), 1, i);
                sqlite3_bind_int(line.get(), 2, n);
                BindText(line.get(), 3, date);
                sqlite3_bind_text(line.get(), 4, n == 1 ? "FRIGO" : "BIRRA", -1, SQLITE_STATIC);
                BindText(line.get(), 5, "S" + std::to_string(i));
                Check(db.Get(), sqlite3_step(line.get()), SQLITE_DONE);
                sqlite3_reset(line.get());
            }
            sqlite3_bind_int(branch.get(), 1, i);
            sqlite3_bind_text(branch.get(), 2, i % 2 ? "01" : "02", -1, SQLITE_STATIC);
            Check(db.Get(), sqlite3_step(branch.get()), SQLITE_DONE);
            sqlite3_reset(branch.get());
        }
        db.Exec("COMMIT");
        benchcodes::EnterNamedCodes(m_Company.GetConnection());
    }
    ModulesCompany& Get() { return m_Company; }
    int GetEntries() const { return m_nEntries; }
    long long Movements() {
        RawDb db(m_Company);
        const Statement count = db.Prepare("SELECT COUNT(*) FROM QV_FreeLoanMoviments");
        sqlite3_step(count.get());
        return sqlite3_column_int64(count.get(), 0);
    }

private:
    ModulesCompany m_Company;
    int m_nEntries;
};

// The companies go before main returns, while the libraries they loaded are still there.
std::map<int, std::unique_ptr<Company>>& Companies() {
    static std::map<int, std::unique_ptr<Company>> companies;
    return companies;
}

Company& TheCompany(int entries) {
    auto& company = Companies()[entries];
    if (!company) company = std::make_unique<Company>(entries);
    return *company;
}

// One year's rebuild through the platform.
bool RebuildPlatform() {
    auto* document = dynamic_cast<lendbatches::BDRicostruzioneRizezudu*>(
        AfxGetTbCmdManager()->RunDocument(kNamespace, "Default"));
    if (!document) return false;
    document->GetMovements() = true;
    document->GetDataInizio() = DataDate(1, 1, 2026);
    document->BatchStart();
    AfxGetTbCmdManager()->CloseAllDocuments();
    return true;
}

// The same deletion and insertion written by hand.
void RebuildRaw(RawDb& db) {
    db.Exec(
        "BEGIN IMMEDIATE;"
        "DELETE FROM QV_FreeLoanMoviments WHERE PlantDate BETWEEN '2026-01-01 00:00:00' AND "
        "'2026-12-31 00:00:00' AND FreeLoanAction <> 459735043;"
        "INSERT INTO QV_FreeLoanMoviments (CustomerBranch, Customer, Branch, Line, "
        "FreeLoanAction, Item, Description, IdNumber, Qty, PlantDate, FiscalYear, Notes, "
        "EntryId, InvEntryLine, EntryNotes) SELECT e.CustSupp || b.MovimenBranch, e.CustSupp, "
        "b.MovimenBranch, ROW_NUMBER() OVER (PARTITION BY e.CustSupp, b.MovimenBranch ORDER "
        "BY e.EntryId), CASE e.Reason WHEN 'CONS' THEN 459735040 WHEN 'RESO' THEN 459735041 "
        "ELSE 459735042 END, d.Item, i.Description, d.IdNumber, d.Qty, e.PostingDate, 2026, "
        "e.Notes, d.EntryId, d.Line, 'Mov. Magazzino del ' || e.PostingDate || '  Nr.Prot : ' "
        "|| e.DocNo FROM ERP_InventoryEntries e JOIN ERP_InventoryEntriesDetail d ON "
        "d.EntryId = e.EntryId JOIN QV_FreeLoanItems i ON i.Item = d.Item AND i.IsFreeLoan = "
        "1 LEFT JOIN QV_FreeLoanMovBranch b ON b.Document_Id = e.EntryId WHERE e.Reason IN "
        "('CONS', 'RESO', 'INV') AND e.PostingDate BETWEEN '2026-01-01 00:00:00' AND "
        "'2026-12-31 00:00:00';"
        "COMMIT;");
}

std::map<int, PairResult>& Results() {
    static std::map<int, PairResult> results;
    return results;
}

// One side of a round at `entries`: the platform rebuilds a year without movements, the SQL
// the year the platform has just rebuilt; each side's movements are counted (untimed) before
// the other side rebuilds them.
AlternatingPair::Times RebuildSide(int entries, bool platform) {
    Company& company = TheCompany(entries);
    AfxSetDefaultSqlConnection(&company.Get().GetConnection());  // makes the company current
    AfxSetApplicationDate(DataDate(31, 12, 2026));
    RawDb db(company.Get());
    if (platform) db.Exec("DELETE FROM QV_FreeLoanMoviments");
    bool opened = true;
    const AlternatingPair::Times times = AlternatingPair::Time([&] {
        if (platform)
            opened = RebuildPlatform();
        else
            RebuildRaw(db);
    });
    if (!opened) throw std::runtime_error("the rebuild does not open");
    if (company.Movements() != entries) throw std::runtime_error("a movement was not rebuilt");
    return times;
}

// Each iteration is one round of both sides at both sizes (SizedRounds).
void RebuildYear(benchmark::State& state) {
    SizedRounds sized(kSmall, kLarge);
    for (auto _ : state) {
        try {
            sized.Round(state, RebuildSide);
        } catch (const std::exception& error) {
            state.SkipWithError(error.what());
            return;
        }
    }
    Results() = sized.Results();
    for (const auto& [entries, result] : Results())
        state.counters["ratio_" + std::to_string(entries)] = result.ratio;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("Year", RebuildYear, kRounds);
    if (!RunRegisteredRounds(argc, argv)) return 1;

    const bool over = ReportSizes(Results(), kSmall, kLarge, "Year of", "entries, rebuild / SQL",
                                  "entry", kLimit, kGrowthLimit);
    Companies().clear();
    return over ? 1 : 0;
}
