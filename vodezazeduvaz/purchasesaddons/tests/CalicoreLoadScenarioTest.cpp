// Stored bills of lading loaded into a purchase invoice through the "load" key of
// "calicore doc", as the user loads them from the invoice, and checked on the stored rows.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicoreLoadScenarioTest : public PurchaseScenario {
protected:
    // A bill of lading of `crates` cases of BEER, with `manual` crates typed on a row of its
    // own in the empties grid.
    void Bill(int crates, int manual) const {
        const ProgramRun run = Doc(kBillOfLading, R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "grid": "41119",
            "lines": [{"Item": "BEER", "UoM": "CT", "Qty": )" +
                                                      std::to_string(crates) +
                                                      R"(, "UnitValue": 10}],
            "commands": [{"grid": "42357", "lines": [{"Vuoto": "CRATE", "ManualDeliveredQty": )" +
                                                      std::to_string(manual) + "}]}]}");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    static std::string Load(const char* finder, const std::string& documents) {
        return std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "load": {"finder": ")") +
               finder + R"(", "documents": )" + documents + "}}";
    }
};

TEST_F(CalicoreLoadScenarioTest, ABillLoadedIntoAnInvoiceBringsItsLinesAndItsTypedCrates) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    ASSERT_NO_FATAL_FAILURE(Bill(5, 2));
    const ProgramRun run = Doc(kInvoice, Load("ERP.Purchases.LoadingForms.BOLLoading", "[1]"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Line, Item, Qty, SourceDocId, SourceLine FROM ERP_PurchaseDocDetail "
                    "WHERE PurchaseDocId = 2 AND Item = 'BEER'"),
              (Rows{{1LL, "BEER", 5.0, 1LL, 1LL}}));
    EXPECT_EQ(Query("SELECT Empty, IsAutomatic, TotalDeliveredQty, ManualDeliveredQty "
                    "FROM QV_PurchaseEmptyMovDetail WHERE Document_Id = 2 ORDER BY Line"),
              (Rows{{"CRATE", 1LL, 5.0, 0.0}, {"CRATE", 0LL, 2.0, 2.0}}));
}

}  // namespace
