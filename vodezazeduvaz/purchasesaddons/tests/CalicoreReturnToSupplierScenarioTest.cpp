// A return to a supplier entered with "calicore doc" on a fresh company, as a user enters it,
// and checked on the stored rows.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;
using ::testing::HasSubstr;

class CalicoreReturnToSupplierScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kReturn = "ERP.Sales.Documents.ReturnToSupplier";

    void SetUp() override {
        PurchaseScenario::SetUp();
        Prepared("CalicoreReturnToSupplierScenarioTest::StartingCompany",
                 [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        ASSERT_NO_FATAL_FAILURE(MasterData());
        ASSERT_EQ(Doc("Calicore.QVServer.Documents.CalicoreDefault", R"({"header": {}})").exitCode,
                  0);
    }
    static std::string Return(const std::string& extraHeader, const std::string& lines) {
        return R"({"header": {"ERP_SaleDoc_CustSupp": "S1")" + extraHeader +
               R"(}, "grid": "41969", "lines": [)" + lines + "]}";
    }
};

TEST_F(CalicoreReturnToSupplierScenarioTest, AReturnStoresItsGridOnTheReturnedSide) {
    const ProgramRun run =
        Doc(kReturn, Return("", R"({"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT DocumentType, CustSuppType, CustSupp FROM ERP_SaleDoc"),
              (Rows{{3407881LL, 3211265LL, "S1"}}));
    EXPECT_EQ(Query("SELECT Document_Id, DocType, DepositTotAmount FROM QV_PurchaseEmptyMov"),
              (Rows{{1LL, 6684706LL, 12.5}}));
    // A return takes containers back at a positive amount: returned minus delivered.
    EXPECT_EQ(Query("SELECT Supplier, Empty, DeliveredQty, ReturnedQty, TotalReturnedQty, "
                    "DepositTaxAmount, IsAutomatic FROM QV_PurchaseEmptyMovDetail"),
              (Rows{{"S1", "CRATE", 0.0, 5.0, 5.0, 12.5, 1LL}}));
}

TEST_F(CalicoreReturnToSupplierScenarioTest, ASummarisedReturnKeepsItsGridAndSaysSo) {
    const ProgramRun run = Doc(
        kReturn, Return(R"(, "Riepilogato": true)", R"({"Item": "BEER", "UoM": "CT", "Qty": 5})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output,
                HasSubstr("Il documento è già inserito in un passaggio successivo del ciclo "
                          "passivo"));
    EXPECT_THAT(run.output, HasSubstr("LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"));
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    EXPECT_EQ(Count("QV_PurchaseEmptyMovDetail"), 0);
}

TEST_F(CalicoreReturnToSupplierScenarioTest, BadInputStoresNothing) {
    const ProgramRun run =
        Doc(kReturn, Return("", R"({"Item": "BEER", "UoM": "CT", "Qty": 5, "NoSuchColumn": 1})"));
    EXPECT_NE(run.exitCode, 0);
    EXPECT_FALSE(run.output.empty());
    for (const char* table :
         {"ERP_SaleDoc", "ERP_SaleDocDetail", "QV_PurchaseEmptyMov", "QV_PurchaseEmptyMovDetail"})
        EXPECT_EQ(Count(table), 0) << table;
}

// A pack count past what the lines' arithmetic holds is refused as it is typed, as on bills and
// invoices, with the column named and nothing stored; the largest it holds is stored whole.
TEST_F(CalicoreReturnToSupplierScenarioTest, PackCountsBeyondWhatALineHoldsAreRefused) {
    const struct {
        const char* packs;
        bool stored;
    } cases[] = {{"2147483647", true},
                 {"2147483648", false},
                 {"4294967297", false},
                 {"1000000000000", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.packs);
        const auto before = Dump();
        const ProgramRun run = Doc(
            kReturn,
            Return("", std::string(R"({"Item": "BEER", "UoM": "CT", "Packs": )") + c.packs + "}"));
        if (!c.stored) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            // The stored column takes packs taken back too, but a pack count is typed as it
            // is counted: the refusal says what the field takes.
            EXPECT_THAT(run.output, HasSubstr("column \"Packs\": it takes a whole number from "
                                              "0 to 2147483647"));
            EXPECT_EQ(Dump(), before);
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT Packs FROM ERP_SaleDocDetail WHERE SaleDocId = "
                        "(SELECT MAX(SaleDocId) FROM ERP_SaleDoc)"),
                  (Rows{{std::stod(c.packs)}}));
    }
}

// The quantity typed is the quantity stored and prices the line; the goods entry carries the
// price of the lines as they are saved, on the new return and after a change of quantity or
// of price.
TEST_F(CalicoreReturnToSupplierScenarioTest, ATypedQuantityIsStoredAndItsEntryValuedFromIt) {
    ASSERT_NO_FATAL_FAILURE(Reasons({"RESF"}));
    const std::filesystem::path parameters = folder / "parameters.json";
    std::ofstream(parameters) << R"({"header": {"QV_PurchaseDefault_PacksUoMMoviment": true}})";
    ProgramRun run = Calicore("doc " + std::string(kParameters) + " --db " + Db() +
                              " --key Default_Id=1 --json '" + parameters.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kReturn, Return(R"(, "ERP_SaleDoc_InventoryReason": "RESF")",
                              R"({"Item": "BEER", "UoM": "CT", "Qty": 5,
                                             "UnitValue": 10, "DiscountFormula": "1,8"})"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto lineAndEntry = [this] {
        return Query(
            "SELECT l.Qty, l.SalePrice, l.TaxableAmount, e.Qty, e.UnitValue, e.LineAmount FROM "
            "ERP_SaleDocDetail l JOIN ERP_SaleDoc h ON h.SaleDocId = l.SaleDocId JOIN "
            "ERP_InventoryEntriesDetail e ON e.EntryId = h.InvEntryId AND e.SaleDocLine = l.Line");
    };
    EXPECT_EQ(lineAndEntry(), (Rows{{5.0, 9.82, 49.1, 5.0, 9.82, 49.1}}));

    const std::filesystem::path file = folder / "change.json";
    std::ofstream(file) << R"({"grid": "41969", "lines": [{"row": 1, "Qty": 6}]})";
    run = Calicore("doc " + std::string(kReturn) + " --db " + Db() + " --key SaleDocId=1 --json '" +
                   file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(lineAndEntry(), (Rows{{6.0, 9.82, 58.92, 6.0, 9.82, 58.92}}));

    // A new price: the entry takes it, not the price the previous save stored.
    std::ofstream(file) << R"({"grid": "41969", "lines": [{"row": 1, "UnitValue": 12}]})";
    run = Calicore("doc " + std::string(kReturn) + " --db " + Db() + " --key SaleDocId=1 --json '" +
                   file.string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(lineAndEntry(), (Rows{{6.0, 11.784, 70.7, 6.0, 11.784, 70.7}}));
}

}  // namespace
