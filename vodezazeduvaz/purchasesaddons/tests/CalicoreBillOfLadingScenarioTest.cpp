// A bill of lading entered with "calicore doc" on a fresh company, as a user enters it, and
// checked on the stored rows.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicoreBillOfLadingScenarioTest : public PurchaseScenario {
protected:
    static constexpr const char* kBill = R"({
        "header": {"ERP_PurchaseDoc_Supplier": "S1"},
        "grid": "41119",
        "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
};

TEST_F(CalicoreBillOfLadingScenarioTest, ABillOfLadingStoresItsEmptiesGrid) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const ProgramRun run = Doc(kBillOfLading, kBill);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT PurchaseDocId, DocumentType, Supplier FROM ERP_PurchaseDoc"),
              (Rows{{1LL, 9830400LL, "S1"}}));
    EXPECT_EQ(Query("SELECT Document_Id, DocType, DepositTotAmount, BeDepositTotAmount "
                    "FROM QV_PurchaseEmptyMov"),
              (Rows{{1LL, 9830400LL, 12.5, 12.5}}));
    EXPECT_EQ(Query("SELECT Line, Document_Id, Supplier, Empty, Description, DeliveredQty, "
                    "ReturnedQty, TotalDeliveredQty, DepositValue, DepositTaxAmount, IsAutomatic "
                    "FROM QV_PurchaseEmptyMovDetail"),
              (Rows{{1LL, 1LL, "S1", "CRATE", "Cassa", 5.0, 0.0, 5.0, 2.5, 12.5, 1LL}}));
}

TEST_F(CalicoreBillOfLadingScenarioTest, WhileTheEmptiesWereNeverRebuiltTheBillIsRefused) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    const ProgramRun run = Doc(kBillOfLading, kBill);
    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.output, ::testing::HasSubstr("Ricostruzione Vuoti"));
    for (const char* table :
         {"ERP_PurchaseDoc", "ERP_PurchaseDocDetail", "QV_PurchaseEmptyMov",
          "QV_PurchaseEmptyMovDetail", "ERP_ItemsStorageQty", "ERP_InventoryEntries"})
        EXPECT_EQ(Count(table), 0) << table;
}

// Packs follow automatic pallets of 100 cases: a pallet count whose packs a line cannot hold
// (2,147,483,647) is refused as it is typed, with its column named and nothing stored, never
// kept with fewer packs than its pallets carry.
TEST_F(CalicoreBillOfLadingScenarioTest, PalletCountsWhosePacksALineCannotHoldAreRefused) {
    ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_PalletManagement": true)"));
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    // A pallet container PALLET of S1, and BEER's pallets PAL of 100 cases on it.
    ASSERT_NO_FATAL_FAILURE(Units({"PAL"}));
    ProgramRun run = Doc("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "PALLET",
        "ERP_Item_Description": "Pedana", "ERP_Item_HasSuppliers": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc("ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
        "PALLET", "ERP_ItemSuppliers_Supplier": "S1", "QV_PurchaseEmpty_IsEmpty": true,
        "QV_PurchaseEmpty_IsPallet": true}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto edit = [this](const std::string& ns, const std::string& key,
                             const std::string& json) {
        const std::filesystem::path file = folder / "edit.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --key '" + key + "' --json '" +
                        file.string() + "'");
    };
    run = edit("ERP.Items.Documents.Items", "Item=BEER", R"({"grid": "ComparableUoM",
        "lines": [{"ComparableUoM": "PAL", "BaseUoMQty": 1200, "PacksQty": 100}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = edit("ERP.Items.Documents.ItemsSuppliers", "Item=BEER&Supplier=S1",
               R"({"grid": "42346", "lines": [{"UoM": "PAL", "Vuoto": "PALLET"}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A count is whole: a fraction of a pallet is refused by the count's own range.
    constexpr const char* kPacks = "colli che una riga può contenere";
    constexpr const char* kWhole = "it takes a whole number from 0 to 2147483647";
    const struct {
        const char* pallets;
        double packs;  // 0: refused
        const char* refusal = kPacks;
    } cases[] = {{"3", 300},      {"21474836", 2147483600}, {"21474836.47", 0, kWhole},
                 {"21474837", 0}, {"-21474837", 0, kWhole}, {"1000000000000", 0, kWhole}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pallets);
        const auto before = Dump();
        run = Doc(kBillOfLading, std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10,
                "Pedana": "PAL", "PedaneAuto": true, "Nr.Pedane": )") +
                                     c.pallets + "}]}");
        if (c.packs == 0) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, ::testing::HasSubstr("column \"Nr.Pedane\""));
            EXPECT_THAT(run.output, ::testing::HasSubstr(c.refusal));
            EXPECT_EQ(Dump(), before);
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT Packs, PalletNo FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = "
                        "(SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc)"),
                  (Rows{{c.packs, std::stod(c.pallets)}}));
    }
}

// Crates typed on the empties grid are counted: a negative count, a fraction or one past what
// a posting holds is refused, the row, the column and the range named, nothing stored; the
// largest count is stored whole.
TEST_F(CalicoreBillOfLadingScenarioTest, ManualCratesOutOfRangeAreRefused) {
    ASSERT_NO_FATAL_FAILURE(MasterData());
    ASSERT_NO_FATAL_FAILURE(Rebuilt());
    const struct {
        const char* column;
        const char* crates;
        bool stored;
    } cases[] = {{"ManualDeliveredQty", "-5", false},
                 {"ManualDeliveredQty", "2147483648", false},
                 {"ManualDeliveredQty", "2.5", false},
                 {"ManualReturnedQty", "-1", false},
                 {"ManualDeliveredQty", "2147483647", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.crates);
        const auto before = Dump();
        const ProgramRun run = Doc(kBillOfLading, std::string(R"({
            "header": {"ERP_PurchaseDoc_Supplier": "S1"},
            "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}],
            "commands": [{"grid": "42357", "lines": [{"Vuoto": "CRATE", ")") +
                                                      c.column + "\": " + c.crates + "}]}]}");
        if (!c.stored) {
            EXPECT_EQ(run.exitCode, 1) << run.output;
            EXPECT_THAT(run.output, ::testing::HasSubstr(std::string("column \"") + c.column));
            EXPECT_THAT(run.output,
                        ::testing::HasSubstr("it takes a whole number from 0 to 2147483647"));
            EXPECT_EQ(Dump(), before);
            continue;
        }
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query("SELECT ManualDeliveredQty FROM QV_PurchaseEmptyMovDetail WHERE "
                        "IsAutomatic = 0"),
                  (Rows{{2147483647.0}}));
    }
}

}  // namespace
