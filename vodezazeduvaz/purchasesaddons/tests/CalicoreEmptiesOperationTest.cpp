// "Movimenti Vuoti" on the host's purchase documents and returns to suppliers, entered with
// "calicore doc": offered as the document's own operation and its readiness allow, ticked or not
// as the user chose, and never at the cost of the document's number.
#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <variant>
#include <vector>

#include "PurchaseScenario.h"

namespace {

class CalicoreEmptiesOperationTest : public PurchaseScenario {
protected:
    static constexpr const char* kReturn = "ERP.Sales.Documents.ReturnToSupplier";
    static constexpr const char* kEntries =
        "SELECT e.Reason, d.Item, d.Qty FROM ERP_InventoryEntries e "
        "JOIN ERP_InventoryEntriesDetail d ON d.EntryId = e.EntryId ORDER BY e.EntryId";
    static constexpr const char* kEntriesAfter =
        "SELECT e.Reason, d.Item, d.Qty FROM ERP_InventoryEntries e "
        "JOIN ERP_InventoryEntriesDetail d ON d.EntryId = e.EntryId WHERE e.EntryId > ";

    // The delivered containers move by CARV, the returned ones by RESV; the documents' goods by
    // CARI (purchases) and RESO (returns).
    void SetUp() override {
        PurchaseScenario::SetUp();
        Prepared("CalicoreEmptiesOperationTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        ASSERT_NO_FATAL_FAILURE(Reasons({"CARV", "RESV", "CARI", "RESO"}));
        ASSERT_NO_FATAL_FAILURE(MasterData("2.5", R"(, "QV_PurchaseDefault_ContextDelivery": true,
            "QV_PurchaseDefault_DeliveryReason": "CARV",
            "QV_PurchaseDefault_ReturnReason": "RESV")"));
        ASSERT_NO_FATAL_FAILURE(Rebuilt());
    }
    // Five cases of BEER under `reason`, the follow-up operations ticked as `operations` says
    // (JSON members).
    static std::string Bill(const std::string& reason, const std::string& operations) {
        return R"({"header": {"ERP_PurchaseDoc_Supplier": "S1", "ERP_PurchaseDoc_Reason": ")" +
               reason + R"("}, "operations": {)" + operations +
               R"(}, "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5,
               "UnitValue": 10}]})";
    }
    static std::string Return(const std::string& operations) {
        return R"({"header": {"ERP_SaleDoc_CustSupp": "S1", "ERP_SaleDoc_InventoryReason": "RESO"},
            "operations": {)" +
               operations + R"(}, "grid": "41969", "lines": [{"Item": "BEER", "UoM": "CT",
               "Qty": 5, "UnitValue": 10}]})";
    }
    ProgramRun EditReturn(const std::string& json) const {
        const std::filesystem::path file = folder / "edit.json";
        std::ofstream(file) << json;
        return Calicore(std::string("doc ") + kReturn + " --db " + Db() +
                        " --key SaleDocId=1 --json '" + file.string() + "'");
    }
};

// The bill's own operation posts its goods; "Vuoti" follows it, and needs a document that moves
// the stock. Whatever is ticked, the save readies the bill and its number stays.
TEST_F(CalicoreEmptiesOperationTest, TheEmptiesFollowTheBillsOwnOperationAndNeverTakeItsNumber) {
    const struct {
        const char* name;
        const char* reason;
        const char* operations;
        Rows entries;
        long long postedToInventory;
    } cases[] = {
        {"both ticked", "CARI", "", {{"CARI", "BEER", 5.0}, {"CARV", "CRATE", 5.0}}, 1},
        {"own operation unticked", "CARI", R"("Movimenti di magazzino": false)", {}, 0},
        {"empties unticked", "CARI", R"("Vuoti": false)", {{"CARI", "BEER", 5.0}}, 1},
        {"no inventory reason", "", "", {}, 0},
    };
    long long id = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DbValue lastEntry =
            Query("SELECT COALESCE(MAX(EntryId), 0) FROM ERP_InventoryEntries")[0][0];
        const ProgramRun run = Doc(kBillOfLading, Bill(c.reason, c.operations));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(Query(std::string(kEntriesAfter) +
                        std::to_string(std::get<long long>(lastEntry)) + " ORDER BY e.EntryId"),
                  c.entries);
        EXPECT_EQ(Query("SELECT DocNo <> '', Confirmed, PostedToInventory FROM ERP_PurchaseDoc "
                        "WHERE PurchaseDocId = " +
                        std::to_string(++id)),
                  (Rows{{1LL, 1LL, c.postedToInventory}}));
    }
}

// Saved with its own operation unticked, the bill posted nothing; the next save with it ticked
// posts the goods and the containers never posted.
TEST_F(CalicoreEmptiesOperationTest, AKindNeverPostedIsPostedByALaterSave) {
    ASSERT_EQ(Doc(kBillOfLading, Bill("CARI", R"("Movimenti di magazzino": false)")).exitCode, 0);
    EXPECT_EQ(Query(kEntries), Rows());
    const ProgramRun edit =
        Edit(kBillOfLading, 1, R"({"header": {"ERP_PurchaseDoc_Reason": "CARI"}})");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    EXPECT_EQ(Query(kEntries), (Rows{{"CARI", "BEER", 5.0}, {"CARV", "CRATE", 5.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_PurchaseEmptyMov g JOIN ERP_InventoryEntries e "
                    "ON e.EntryId = g.Delivery_Id"),
              (Rows{{1LL}}));
    EXPECT_EQ(Query("SELECT DocNo <> '', Confirmed, PostedToInventory FROM ERP_PurchaseDoc"),
              (Rows{{1LL, 1LL, 1LL}}));
}

// A return saved without being issued is not ready: its containers are not offered, its number
// stays. Issued by the next save, it posts them.
TEST_F(CalicoreEmptiesOperationTest, AReturnPostsItsContainersOnceIssued) {
    const ProgramRun run = Doc(kReturn, Return(R"("Emissione": false)"));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query(kEntries), Rows());
    EXPECT_EQ(Query("SELECT DocNo <> '', Issued, PostedToInventory FROM ERP_SaleDoc"),
              (Rows{{1LL, 0LL, 0LL}}));
    const ProgramRun edit = EditReturn(R"({"operations": {"Emissione": true}})");
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    EXPECT_EQ(Query(kEntries), (Rows{{"RESO", "BEER", 5.0}, {"RESV", "CRATE", 5.0}}));
    EXPECT_EQ(Query("SELECT DocNo <> '', Issued, PostedToInventory FROM ERP_SaleDoc"),
              (Rows{{1LL, 1LL, 1LL}}));
}

}  // namespace
