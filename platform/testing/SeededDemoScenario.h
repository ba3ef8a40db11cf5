#pragma once
// A scenario on a company seeded by "calicore demo --seed" (customer BAR01 with branch B1,
// BIRRA66 in cases of a CASSA12 crate each, the sale reason VEN, the empties yard VUOTI), every
// command run on 10 March 2026.
#include <fstream>
#include <string>
#include <variant>

#include "testing/CalicoreScenario.h"

class SeededDemoScenario : public CalicoreScenario {
protected:
    using CalicoreScenario::CalicoreScenario;

    // Seeded once per build and copied by the cases after.
    void SetUp() override {
        CalicoreScenario::SetUp();
        Prepared("SeededDemoScenario::Seed", [this] {
            const ProgramRun seed = On("demo --seed");
            ASSERT_EQ(seed.exitCode, 0) << seed.output;
        });
    }
    // A command on the company, on 10 March 2026.
    ProgramRun On(const std::string& arguments) const {
        return Calicore(arguments + " --db " + Db() + " --date 2026-03-10");
    }
    // A command given `json` as its description.
    ProgramRun With(const std::string& command, const std::string& json) const {
        const auto file = folder / "step.json";
        std::ofstream(file) << json;
        return On(command + " --json '" + file.string() + "'");
    }
    // A command that must succeed.
    void Step(const std::string& command, const std::string& json) const {
        const ProgramRun run = With(command, json);
        ASSERT_EQ(run.exitCode, 0) << command << "\n" << run.output;
    }
    // BAR01's balance of CASSA12 crates at `storage` in March 2026: opening + delivered -
    // returned.
    double CrateBalance(const std::string& storage) const {
        const auto rows = Query(
            "SELECT InventoryQty + DeliveredQty - ReturnedQty FROM ERP_ItemsStorageQty WHERE "
            "FiscalYear = 2026 AND FiscalPeriod = 3 AND Item = 'CASSA12' AND Specificator = "
            "'BAR01' AND Storage = '" +
            storage + "'");
        return rows.empty() ? 0.0 : std::get<double>(rows[0][0]);
    }
};
