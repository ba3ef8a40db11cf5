// Orders and quotations typed through calicore on a demo company carry what a delivery note of
// the same lines carries: the excise columns and the amount with excise, the weights, the
// storage of the ship-to branch; and a load keeps the lines' extra columns.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

using Rows = std::vector<std::vector<DbValue>>;
constexpr long long kOrderGridRows = 6684673;
constexpr long long kQuotationGridRows = 6684675;

class OrderLinesScenarioTest : public CalicoreScenario {
protected:
    OrderLinesScenarioTest() : CalicoreScenario("order-lines-") {}

    void SetUp() override {
        CalicoreScenario::SetUp();
        Prepared("OrderLinesScenarioTest::StartingCompany", [this] { StartingCompany(); });
    }
    // Entered once per build on a fresh company and copied by the cases after.
    void StartingCompany() {
        ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
        // The beer bears an excise of 0.50 a bottle; the branch B1 of BAR01 keeps its
        // empties at SEDE.
        Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
             R"({"header": {"QV_SaleDefault_IsInlandDuty": true,
                            "QV_SaleDefault_IsBranchStorage": true}})");
        Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
             R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                            "QV_InlandDutyItems_InlandDutyAmount": "0,5"}})");
        Step("doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"lines": [{"row": 1, "Storage": "SEDE"}]})");
        // A bottle weighs 0.66 kg net, 1 kg gross, and takes a litre: the item's goods data,
        // which the item document of the stand-in does not show.
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute(
            "UPDATE ERP_ItemsGoodsData SET NetWeight = 0.66, GrossWeight = 1, GrossVolume = 0.001 "
            "WHERE Item = 'BIRRA66'");
    }
    void Step(const std::string& command, const std::string& json) const {
        const auto file = folder / "step.json";
        std::ofstream(file) << json;
        const CalicoreRun run = Calicore(command + " --db " + Db() + " --date 2026-03-10 --json '" +
                                         file.string() + "'");
        ASSERT_EQ(run.exitCode, 0) << command << "\n" << run.output;
    }
    // Quantity, amount, excise and price with excise, weights of the lines of `table`.
    Rows Lines(const std::string& table, const std::string& where = "1") const {
        return Query(
            "SELECT Qty, TaxableAmount, InlandDuty, SalePrice, NetWeight, GrossWeight, "
            "GrossVolume FROM " +
            table + " WHERE " + where + " ORDER BY rowid");
    }
};

TEST_F(OrderLinesScenarioTest, AnOrderCarriesWhatADeliveryNoteOfItsLinesCarries) {
    const std::string line = R"("lines": [{"Item": "BIRRA66", "Packs": 100}])";
    Step("doc ERP.Sales.Documents.DeliveryNotes",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, )" + line + "}");
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01", "ERP_SalesOrder_ShipToBranch": "B1"},
             )" +
             line + "}");
    const Rows note = Lines("ERP_SaleDocDetail");
    ASSERT_EQ(note.size(), 1u);
    // The excise is in the amount, and the goods are weighed: 1200 bottles.
    ASSERT_GT(std::get<double>(note[0][1]), 0.0);
    EXPECT_EQ(note[0][2], DbValue(0.5));
    EXPECT_EQ((std::vector<DbValue>{note[0][0], note[0][4], note[0][5], note[0][6]}),
              (std::vector<DbValue>{1200.0, 792.0, 1200.0, 1.2}));
    EXPECT_EQ(Lines("ERP_SaleOrdDetails"), note);
    EXPECT_EQ(
        Query("SELECT TotalNetWeight, TotalGrossWeight, TotalGrossVolume FROM ERP_SalesOrder"),
        Query("SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleDocShipping"));
    EXPECT_EQ(Query("SELECT StoragePhase1 FROM QV_SaleEmptyMov WHERE DocType = " +
                    std::to_string(kOrderGridRows)),
              (Rows{{"SEDE"}}));

    // Another order loaded from this one keeps the lines' excise and amounts.
    Step("run ERP.Sales.LoadingForms.SaleOrderLoading",
         R"({"header": {"Customer": "BAR01"}, "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(Lines("ERP_SaleOrdDetails", "SaleOrdId = 2"), note);
}

TEST_F(OrderLinesScenarioTest, AQuotationHasTheLinesColumnsAndPassesThemToAnOrder) {
    Step("doc ERP.Sales.Documents.DeliveryNotes",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 100}]})");
    // A column of the empties grid's, typed on the quotation's line.
    Step("doc ERP.Sales.Documents.CustQuota",
         R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01", "ERP_CustQuotas_ShipToBranch": "B1"},
             "lines": [{"Item": "BIRRA66", "Packs": 100, "Trasporto": "0,1"}]})");
    const Rows note = Lines("ERP_SaleDocDetail");
    ASSERT_EQ(note.size(), 1u);
    const Rows quoted =
        Query("SELECT Qty, TaxableAmount, InlandDuty, Transport FROM ERP_CustQuotasDetail");
    ASSERT_EQ(quoted.size(), 1u);
    EXPECT_EQ(quoted[0][0], note[0][0]);
    EXPECT_EQ(quoted[0][2], DbValue(0.5));
    EXPECT_EQ(quoted[0][3], DbValue(0.1));
    // The transport raises the amount with excise above the note's.
    EXPECT_GT(std::get<double>(quoted[0][1]), std::get<double>(note[0][1]));
    EXPECT_EQ(
        Query("SELECT TotalNetWeight, TotalGrossWeight, TotalGrossVolume FROM ERP_CustQuotas"),
        (Rows{{792.0, 1200.0, 1.2}}));
    EXPECT_EQ(Query("SELECT StoragePhase1 FROM QV_SaleEmptyMov WHERE DocType = " +
                    std::to_string(kQuotationGridRows)),
              (Rows{{"SEDE"}}));

    Step("run ERP.Sales.LoadingForms.CustQuotaLoading",
         R"({"header": {"Customer": "BAR01"}, "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(Query("SELECT Qty, TaxableAmount, InlandDuty, Transport FROM ERP_SaleOrdDetails"),
              quoted);
}

// The beer's excise goes from 0.50 to 0.70 a bottle after a quotation and an order were
// entered: each saved again, whatever was changed on it, gives the lines nobody typed on the
// item's excise as entering it now does, keeps what a person typed (the quotation's transport,
// the order's excise, also once a line above it is removed) and leaves an order's line loaded
// from a quotation with the excise it carried.
TEST_F(OrderLinesScenarioTest, AnOrderOrQuotationSavedAgainTakesTheExciseItsItemsHaveNow) {
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_EditInlandDuty": true}})");
    const std::string quotation = R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
        "lines": [{"Item": "BIRRA66", "Packs": 10}, {"Item": "BIRRA66", "Packs": 5,
                   "Trasporto": "0,1"}]})";
    const std::string order = R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
        "lines": [{"Item": "BIRRA66", "Packs": 10}, {"Item": "BIRRA66", "Packs": 5,
                   "Accisa": "0,9"}]})";
    Step("doc ERP.Sales.Documents.CustQuota", quotation);
    Step("doc ERP.Sales.Documents.SaleOrder", order);
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "load": {"finder": "ERP.Sales.LoadingForms.CustQuotaLoading", "documents": [1]}})");
    const std::string columns = "SELECT Item, Qty, InlandDuty, Transport, TaxableAmount, SalePrice";
    const std::string loaded =
        columns + " FROM ERP_SaleOrdDetails WHERE SaleOrdId = 2 ORDER BY Line";
    const Rows carried = Query(loaded);
    ASSERT_EQ(carried.size(), 2u);
    ASSERT_EQ(carried[0][2], DbValue(0.5));
    Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
         R"({"header": {"QV_InlandDutyItems_InlandDutyAmount": "0,7"}})");

    Step("doc ERP.Sales.Documents.CustQuota --key CustQuotaId=1",
         R"({"header": {"ERP_CustQuotas_ShipToBranch": "B1"}})");
    Step("doc ERP.Sales.Documents.SaleOrder --key SaleOrdId=1",
         R"({"lines": [{"row": 1, "delete": true}]})");
    Step("doc ERP.Sales.Documents.SaleOrder --key SaleOrdId=2",
         R"({"header": {"ERP_SalesOrder_ShipToBranch": "B1"}})");
    EXPECT_EQ(Query(loaded), carried);

    // Entered afresh: the same lines as they stand now.
    Step("doc ERP.Sales.Documents.CustQuota", quotation);
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 5, "Accisa": "0,9"}]})");
    const auto lines = [&](const char* table, const char* key, int id) {
        return Query(columns + " FROM " + table + " WHERE " + key + " = " + std::to_string(id) +
                     " ORDER BY Line");
    };
    const Rows quoted = lines("ERP_CustQuotasDetail", "CustQuotaId", 1);
    ASSERT_EQ(quoted.size(), 2u);
    EXPECT_EQ(quoted[0][2], DbValue(0.7));
    EXPECT_EQ(quoted[1][3], DbValue(0.1));
    EXPECT_EQ(quoted, lines("ERP_CustQuotasDetail", "CustQuotaId", 2));
    const Rows ordered = lines("ERP_SaleOrdDetails", "SaleOrdId", 1);
    ASSERT_EQ(ordered.size(), 1u);
    EXPECT_EQ(ordered[0][2], DbValue(0.9));
    EXPECT_EQ(ordered, lines("ERP_SaleOrdDetails", "SaleOrdId", 3));
}

// A delivery note made from an order names the order line it delivers and carries its excise
// and amount, the excise typed on the order as it stands there.
TEST_F(OrderLinesScenarioTest, ANoteMadeFromAnOrderCarriesTheOrderLinesExcise) {
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_EditInlandDuty": true}})");
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 10, "Accisa": "0,7"}]})");
    const Rows order =
        Query("SELECT Qty, TaxableAmount, InlandDuty, SalePrice FROM ERP_SaleOrdDetails");
    ASSERT_EQ(order.size(), 1u);
    ASSERT_EQ(order[0][2], DbValue(0.7));
    Step("run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
         R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
             "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(Query("SELECT Qty, TaxableAmount, InlandDuty, SalePrice FROM ERP_SaleDocDetail"),
              order);
    EXPECT_EQ(Query("SELECT SaleOrdId, SaleOrdLine FROM ERP_SaleDocDetail"),
              Query("SELECT SaleOrdId, Line FROM ERP_SaleOrdDetails"));
}

// A note delivers order lines by the identity they keep: the order's first line removed, the
// order renumbers its lines and the note's lines (and the goods entries posted for them) still
// deliver the same two lines, shown by their new numbers; what each order line has delivered
// follows. The order cannot lose a line a note delivers.
TEST_F(OrderLinesScenarioTest, ANoteDeliversTheSameOrderLinesWhenTheOrderRenumbers) {
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"}, "lines": [
             {"Item": "ACQUA1L", "Packs": 6}, {"Item": "BIRRA66", "Packs": 10},
             {"Item": "ACQUA1L", "Packs": 4}]})");
    Step("run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
         R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
             "lines": [{"row": 1, "Selected": true}]})");
    const Rows note =
        Query("SELECT DISTINCT SaleDocId FROM ERP_SaleDocDetail WHERE SaleOrdId <> 0");
    ASSERT_EQ(note.size(), 1u);
    const std::string noteKey = "SaleDocId=" + std::to_string(std::get<long long>(note[0][0]));
    const std::string orderKey =
        "SaleOrdId=" + std::to_string(std::get<long long>(Query("SELECT MAX(SaleOrdId) FROM "
                                                                "ERP_SalesOrder")[0][0]));
    Step("doc ERP.Sales.Documents.DeliveryNotes --key " + noteKey,
         R"({"lines": [{"row": 1, "delete": true}]})");
    // What each order line has delivered, by the number the note shows.
    const std::string delivered =
        "SELECT o.Line, o.Item, o.Qty, COALESCE(SUM(d.Qty), 0.0) FROM ERP_SaleOrdDetails o "
        "LEFT JOIN ERP_SaleDocDetail d ON d.SaleOrdId = o.SaleOrdId AND d.SaleOrdLine = o.Line "
        "GROUP BY o.Line ORDER BY o.Line";
    const Rows before = Query(delivered);
    ASSERT_EQ(before.size(), 3u);
    EXPECT_EQ(before[0][3], DbValue(0.0));

    Step("doc ERP.Sales.Documents.SaleOrder --key " + orderKey,
         R"({"lines": [{"row": 1, "delete": true}]})");
    EXPECT_EQ(Query(delivered), (Rows{{1LL, before[1][1], before[1][2], before[1][3]},
                                      {2LL, before[2][1], before[2][2], before[2][3]}}));
    // The note's lines name the order lines by their identity, and so do the goods entries.
    EXPECT_EQ(Query("SELECT d.Line, o.Line, o.Item FROM ERP_SaleDocDetail d JOIN "
                    "ERP_SaleOrdDetails o ON o.SaleOrdId = d.SaleOrdId AND o.SubId = "
                    "d.SaleOrdSubId ORDER BY d.Line"),
              (Rows{{1LL, 1LL, "BIRRA66"}, {2LL, 2LL, "ACQUA1L"}}));
    EXPECT_EQ(Query("SELECT SaleDocLine, SaleOrdLine, SaleOrdSubId FROM "
                    "ERP_InventoryEntriesDetail WHERE SaleOrdId <> 0 ORDER BY SaleDocLine"),
              (Rows{{1LL, 1LL, 2LL}, {2LL, 2LL, 3LL}}));

    // A delivered line stays: the order is refused, naming the note, and left as it was.
    const auto file = folder / "step.json";
    std::ofstream(file) << R"({"lines": [{"row": 1, "delete": true}]})";
    const CalicoreRun refused =
        Calicore("doc ERP.Sales.Documents.SaleOrder --key " + orderKey + " --db " + Db() +
                 " --date 2026-03-10 --json '" + file.string() + "'");
    EXPECT_NE(refused.exitCode, 0) << refused.output;
    EXPECT_THAT(refused.output, ::testing::HasSubstr("è ripresa nel documento"));
    EXPECT_EQ(Query(delivered).size(), 2u);
}

// A quotation line on pallets counts its pallets and their container in its grid; the order
// loaded from the quotation keeps the line's pallets and the pallet container's row.
TEST_F(OrderLinesScenarioTest, PalletsOfAQuotationLineAreCarriedToTheOrderLoadedFromIt) {
    Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
         R"({"header": {"QV_SaleDefault_PalletManagement": true}})");
    Step("doc ERP.Items.Documents.Items",
         R"({"header": {"ERP_Item_Item": "PEDANA", "ERP_Item_Description": "Pallet",
                        "ERP_Item_BaseUoM": "NR", "QV_SaleEmpty_IsEmpty": true,
                        "QV_SaleEmpty_IsPallet": true}})");
    // 40 cases to a pallet, which goes on the container PEDANA.
    ASSERT_NO_FATAL_FAILURE(Units({"PAL"}));
    Step("doc ERP.Items.Documents.Items --key Item=BIRRA66",
         R"({"lines": [{"ComparableUoM": "PAL", "ComparableQty": 1, "BaseUoMQty": 480,
                        "PacksQty": 40, "Empty": "PEDANA"}]})");
    ASSERT_EQ(Query("SELECT Empty, IsPallet FROM ERP_ItemsComparableUoM WHERE ComparableUoM = "
                    "'PAL'"),
              (Rows{{"PEDANA", 1LL}}));

    Step("doc ERP.Sales.Documents.CustQuota",
         R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
             "lines": [{"Item": "BIRRA66", "Packs": 100, "Pedana": "PAL"}]})");
    const std::string grid =
        "SELECT Empty, DeliveredQty FROM QV_SaleEmptyMovDetail WHERE DocType = ";
    // 100 cases take 3 pallets, which the line then fills: 120 cases.
    const Rows line{{120.0, "PAL", 3.0}};
    const Rows containers{{"CASSA12", 120.0}, {"PEDANA", 3.0}};
    EXPECT_EQ(Query("SELECT Packs, Pallet, PalletNo FROM ERP_CustQuotasDetail"), line);
    EXPECT_EQ(Query(grid + std::to_string(kQuotationGridRows) + " ORDER BY Empty"), containers);

    Step("run ERP.Sales.LoadingForms.CustQuotaLoading",
         R"({"header": {"Customer": "BAR01"}, "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(Query("SELECT Packs, Pallet, PalletNo FROM ERP_SaleOrdDetails"), line);
    EXPECT_EQ(Query(grid + std::to_string(kOrderGridRows) + " ORDER BY Empty"), containers);
}

}  // namespace
