/*
 * Runs the excise figures end to end through the `calicore` program and judges them by exit code
 * and printed text. Seed writes one reason and one document line into the scenario's database. The
 * name after --state is the function that creates the context, and the next name is the figure
 * that receives it, followed by its date and two text arguments. The tests cover a normal result,
 * a line left out with a warning, and a context of the wrong kind.
 */
#include <gtest/gtest.h>

#include "testing/CalicoreScenario.h"

namespace {

// The figures as a report runs them: `calicore call` with a context of their own.
class FiguresProgramTest : public CalicoreScenario {
protected:
    FiguresProgramTest() : CalicoreScenario("exciseparts-") {}

    // The connection is local, so it is gone before the program is started on the same database.
    void Seed() const {
        SqlConnection company;
        company.Open(Db(), false);
        // CAR charges register B, so its lines add to the stock: the 12.5 LI posted on 2 March is
        // the whole figure at 31 March.
        company.Execute(
            "INSERT INTO QV_InlandDutyReason (Reason, UseRegister, RegisterCharge, RegisterType) "
            "VALUES ('CAR', 1, 1, 'B')");
        company.Execute(
            "INSERT INTO QV_InlandDutyDoc (Document_Id, Line, Item, UoM, Qty, PostingDate, Reason)"
            " VALUES (1, 1, 'BEER', 'LI', 12.5, '2026-03-02 00:00:00', 'CAR')");
    }
};

TEST_F(FiguresProgramTest, TheStockOfARegisterThroughAContextOfItsOwn) {
    Seed();
    const auto run = Calicore("call --db " + Db() +
                              " --state __TeleAcciseFunctions_Create"
                              " __QVTeleAccise_RitornaGiacenzaAllaData 2026-03-31 B LI");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"result\": 12.5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("\"registerType\": \"B\""), std::string::npos) << run.output;

    // No stamp item or inventory entry is seeded, so the figure is zero, which must still count as
    // a successful run.
    const auto stamps = Calicore("call --db " + Db() +
                                 " --state __TeleAcciseFunctions_Create"
                                 " __QVTeleAccise_RitornaContrassegniAllaData 2026-03-31 ST 075");
    ASSERT_EQ(stamps.exitCode, 0) << stamps.output;
    EXPECT_NE(stamps.output.find("\"result\": 0"), std::string::npos) << stamps.output;
}

// A line whose unit does not convert to the unit asked counts as nothing, and says so.
TEST_F(FiguresProgramTest, ALineWhoseUnitDoesNotConvertIsCountedAsNothingWithAWarning) {
    Seed();
    {
        SqlConnection company;
        company.Open(Db(), false);
        // Nothing seeded converts CS to LI. Taken as it stands, the quantity would give 16.5; a
        // result of 12.5 shows the line was left out.
        company.Execute(
            "INSERT INTO QV_InlandDutyDoc (Document_Id, Line, Item, UoM, Qty, PostingDate, Reason)"
            " VALUES (1, 2, 'BEER', 'CS', 4, '2026-03-03 00:00:00', 'CAR')");
    }
    const auto run = Calicore("call --db " + Db() +
                              " --state __TeleAcciseFunctions_Create"
                              " __QVTeleAccise_RitornaGiacenzaAllaData 2026-03-31 B LI");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_NE(run.output.find("\"result\": 12.5"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("warning: the stock of register B in LI counts line 2 of excise "
                              "document 1"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("its unit does not convert to LI"), std::string::npos) << run.output;
}

// With --doc the context is an open document, not an object made by __TeleAcciseFunctions_Create,
// so the run must fail with the error text, not print a zero.
TEST_F(FiguresProgramTest, AContextOfAnotherKindIsRefused) {
    const auto run = Calicore("call --db " + Db() +
                              " --doc ERP.Items.Documents.Items"
                              " __QVTeleAccise_RitornaGiacenzaAllaData 2026-03-31 B LI");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("Invalid context object: CTeleAcciseFunctions"), std::string::npos)
        << run.output;
}

}  // namespace
