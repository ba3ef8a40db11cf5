// The customer's containers window ("Situazione Depositi" of the empties tab) opened from a
// delivery note entered with "calicore doc" on the demo company seeded on 10 March 2026: the
// program prints what the window shows beside the note.
#include <gmock/gmock.h>

#include <fstream>
#include <string>

#include "testing/CalicoreScenario.h"

namespace {

using ::testing::HasSubstr;

class ContainersWindowScenarioTest : public CalicoreScenario {
protected:
    ContainersWindowScenarioTest() : CalicoreScenario("containers-window-") {}

    ProgramRun Note(const std::string& json, const std::string& more = "") const {
        const auto file = folder / "note.json";
        std::ofstream(file) << json;
        return Calicore("doc ERP.Sales.Documents.DeliveryNotes --db " + Db() +
                        " --date 2026-03-10 --json '" + file.string() + "' " + more);
    }
};

TEST_F(ContainersWindowScenarioTest, TheContainersWindowAndItsBalancesAreInTheOutput) {
    ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
    ProgramRun run = Note(R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                         "ERP_SaleDoc_InventoryReason": "VEN"},
                              "lines": [{"Item": "BIRRA66", "Packs": 5}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::Not(HasSubstr("\"windows\"")));

    // The window opened on the stored note shows the 5 crates he holds.
    run = Note(R"({"commands": ["28137"]})", "--key DocNo=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string shown = Squeezed(run.output);
    EXPECT_THAT(shown, HasSubstr(R"("windows":[{"document":"Document.ERP.Sales.Documents.)"
                                 R"(DeliveryNotes","title":"StorageVuoti")"));
    EXPECT_THAT(shown, HasSubstr(R"("StorageVuoti":[{"Vuoto":"CASSA12","Descrizione":)"
                                 R"("Cratefor12bottles","Inventario":0.0,"Consegnato":5.0,)"
                                 R"("Reso":0.0,"Qta.Saldo":5.0}])"));
}

}  // namespace
