// What the workload chart's run costs over a year: the work table rebuilt and the day, week
// and month series loaded (BDWCChartManager without a window) over a generated year of
// scheduled interventions of 20 technicians, against the same day totals computed and
// written by hand in SQL and read back, side by side in one run at 2,000 and 10,000
// interventions, the two sides alternating round by round. It prints the medians of the
// rounds' ratios and fails when the chart costs more than three times the SQL, or when its
// time per intervention at 10,000 passes 1.5 times that at 2,000.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "AlternatingPair.h"
#include "RawDb.h"
#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace benchraw;

constexpr double kLimit = 3.0;
constexpr double kGrowthLimit = 1.5;
constexpr int kTechnicians = 20;
constexpr int kSmall = 2000;
constexpr int kLarge = 10000;
constexpr int kRounds = 5;
constexpr const char* kNamespace = "Calicore.Rizezudu.BatchDocuments.WCChartManager";

std::string Technician(int i) {
    return "T" + std::to_string(i % kTechnicians);
}

class Company {
public:
    explicit Company(int interventions) : m_nInterventions(interventions) {
        RawDb db(m_Company);
        db.Exec("BEGIN IMMEDIATE");
        const Statement technician =
            db.Prepare("INSERT INTO QV_Technicians (Technician, Name) VALUES (?, ?)");
        for (int t = 0; t < kTechnicians; ++t) {
            const std::string code = Technician(t);
            BindText(technician.get(), 1, code);
            BindText(technician.get(), 2, "Tecnico " + code);
            Check(db.Get(), sqlite3_step(technician.get()), SQLITE_DONE);
            sqlite3_reset(technician.get());
        }
        const Statement intervention = db.Prepare(
            "INSERT INTO QV_BranchInterventions (Line, CustomerBranch, Customer, Branch, "
            "Intervention, InterventionDate, Technician, StartingHour, EndingHour, "
            "InterventionId) VALUES (?, 'C00101', 'C001', '01', 'SAN', ?, ?, ?, ?, ?)");
        for (int i = 1; i <= interventions; ++i) {
            const std::string date =
                std::get<std::string>(DataDate(1, 1, 2026).AddDays(i * 7 % 365).GetDbValue());
            const std::string code = Technician(i);
            const int start = 28800 + (i % 8) * 1800;
            sqlite3_bind_int(intervention.get(), 1, i);
            BindText(intervention.get(), 2, date);
            BindText(intervention.get(), 3, code);
            sqlite3_bind_int(intervention.get(), 4, start);
            sqlite3_bind_int(intervention.get(), 5, start + 3600 + (i % 3) * 900);
            sqlite3_bind_int(intervention.get(), 6, i);
            Check(db.Get(), sqlite3_step(intervention.get()), SQLITE_DONE);
            sqlite3_reset(intervention.get());
        }
        db.Exec("COMMIT");
    }
    ModulesCompany& Get() { return m_Company; }
    int GetInterventions() const { return m_nInterventions; }
    // The hours of the work table, in seconds.
    long long TotalSeconds() {
        std::string sum = "SELECT COALESCE(SUM(Day1Hours";
        for (int day = 2; day <= 31; ++day) sum += " + Day" + std::to_string(day) + "Hours";
        sum += "), 0) FROM QV_SimHoursTechnicians";
        RawDb db(m_Company);
        const Statement total = db.Prepare(sum.c_str());
        sqlite3_step(total.get());
        return sqlite3_column_int64(total.get(), 0);
    }
    long long ExpectedSeconds() {
        RawDb db(m_Company);
        const Statement total =
            db.Prepare("SELECT SUM(EndingHour - StartingHour) FROM QV_BranchInterventions");
        sqlite3_step(total.get());
        return sqlite3_column_int64(total.get(), 0);
    }

private:
    ModulesCompany m_Company;
    int m_nInterventions;
};

// The companies go before main returns, while the libraries they loaded are still there.
std::map<int, std::unique_ptr<Company>>& Companies() {
    static std::map<int, std::unique_ptr<Company>> companies;
    return companies;
}

Company& TheCompany(int interventions) {
    auto& company = Companies()[interventions];
    if (!company) company = std::make_unique<Company>(interventions);
    return *company;
}

// One year's run through the platform: stages 1 and 2, with no window to draw in.
int RunPlatform() {
    auto* document = dynamic_cast<lendbatches::BDWCChartManager*>(
        AfxGetTbCmdManager()->RunDocument(kNamespace, "BackGround"));
    if (!document) return -1;
    document->GetFromDate() = DataDate(1, 1, 2026);
    document->GetToDate() = DataDate(31, 12, 2026);
    document->BatchStart();
    const int technicians = document->GetTechnicians().GetSize();
    AfxGetTbCmdManager()->CloseAllDocuments();
    return technicians;
}

// The same day totals by hand: the table emptied and written in one statement, then read
// back in the order the chart reads it.
long long RunRaw(RawDb& db, const Statement& readBack) {
    static const std::string fill = [] {
        std::string columns, sums;
        for (int day = 1; day <= 31; ++day) {
            columns += ", Day" + std::to_string(day) + "Hours";
            sums += ", SUM(CASE WHEN d = " + std::to_string(day) +
                    " THEN EndingHour - StartingHour ELSE 0 END)";
        }
        return "BEGIN IMMEDIATE; DELETE FROM QV_SimHoursTechnicians; "
               "INSERT INTO QV_SimHoursTechnicians (Technician, Month, Year" +
               columns + ") SELECT Technician, m, y" + sums +
               " FROM (SELECT Technician, StartingHour, EndingHour, "
               "CAST(substr(InterventionDate, 1, 4) AS INTEGER) AS y, "
               "CAST(substr(InterventionDate, 6, 2) AS INTEGER) AS m, "
               "CAST(substr(InterventionDate, 9, 2) AS INTEGER) AS d "
               "FROM QV_BranchInterventions WHERE InterventionDate BETWEEN "
               "'2026-01-01 00:00:00' AND '2026-12-31 00:00:00') "
               "GROUP BY Technician, y, m; COMMIT;";
    }();
    db.Exec(fill.c_str());
    long long seconds = 0;
    while (sqlite3_step(readBack.get()) == SQLITE_ROW)
        for (int day = 0; day < 31; ++day) seconds += sqlite3_column_int64(readBack.get(), 3 + day);
    sqlite3_reset(readBack.get());
    return seconds;
}

std::map<int, PairResult>& Results() {
    static std::map<int, PairResult> results;
    return results;
}

void RunYear(benchmark::State& state) {
    Company& company = TheCompany(static_cast<int>(state.range(0)));
    AfxSetDefaultSqlConnection(&company.Get().GetConnection());  // makes the company current
    AfxSetApplicationDate(DataDate(31, 12, 2026));
    RawDb db(company.Get());
    const Statement readBack =
        db.Prepare("SELECT * FROM QV_SimHoursTechnicians ORDER BY Technician, Year, Month");
    const long long expected = company.ExpectedSeconds();
    AlternatingPair rounds;
    for (auto _ : state) {
        int technicians = 0;
        long long platformSeconds = 0, rawSeconds = 0;
        rounds.Round(
            state, [&] { technicians = RunPlatform(); },
            [&] { platformSeconds = company.TotalSeconds(); },
            [&] { rawSeconds = RunRaw(db, readBack); });
        if (technicians != kTechnicians) {
            state.SkipWithError("the chart does not load every technician");
            return;
        }
        if (platformSeconds != expected || rawSeconds != expected) {
            state.SkipWithError("the day totals differ");
            return;
        }
    }
    Results()[company.GetInterventions()] = rounds.Result();
    state.counters["interventions"] = static_cast<double>(company.GetInterventions());
    state.counters["ratio"] = rounds.Result().ratio;
}

}  // namespace

int main(int argc, char** argv) {
    RegisterRounds("Year", RunYear, kRounds)->Arg(kSmall)->Arg(kLarge);
    if (!RunRegisteredRounds(argc, argv)) return 1;

    bool over = false;
    std::map<int, double> perIntervention;
    for (const int interventions : {kSmall, kLarge}) {
        const auto found = Results().find(interventions);
        if (found == Results().end()) continue;  // filtered out
        const double ratio = found->second.ratio;
        std::printf("Year of %d interventions, chart / SQL: %.2fx (limit %.1fx)\n", interventions,
                    ratio, kLimit);
        over = over || ratio > kLimit;
        perIntervention[interventions] = found->second.a / interventions;
    }
    if (perIntervention.size() == 2) {
        const double growth = perIntervention[kLarge] / perIntervention[kSmall];
        std::printf("Time per intervention, %d / %d interventions: %.2fx (limit %.1fx)\n", kLarge,
                    kSmall, growth, kGrowthLimit);
        over = over || growth > kGrowthLimit;
    }
    std::fflush(stdout);
    Companies().clear();
    return over ? 1 : 0;
}
