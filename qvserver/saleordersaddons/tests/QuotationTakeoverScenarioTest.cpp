// A customer quotation loaded into a new sale order through calicore, on a fresh company seeded
// by "calicore demo --seed": the order takes over the quotation's manual empties, and the
// quotation is carried into that order alone, its empties frozen, until the order lets it go.
#include <gmock/gmock.h>

#include <fstream>
#include <string>
#include <vector>

#include "testing/CalicoreScenario.h"

namespace {

// The DocType values that tell the two documents' rows apart in QV_SaleEmptyMovDetail, the one
// table that holds the empties of both.
constexpr long long kSaleOrderRows = 6684673;
constexpr long long kQuotationRows = 6684675;

// Each step is a separate run of the calicore program and its effects are read back with SQL, so
// what one step leaves for the next is what it stored in the database.
class QuotationTakeoverScenarioTest : public CalicoreScenario {
protected:
    QuotationTakeoverScenarioTest() : CalicoreScenario("quotation-takeover-") {}

    // Each call overwrites step.json. The temporary stream closes at the end of its own statement,
    // so the JSON is written out before calicore opens the file; a named stream could still hold
    // it in its buffer.
    ProgramRun Step(const std::string& command, const std::string& json) const {
        const auto file = folder / "step.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date 2026-03-10 --json '" + file.string() +
                        "'");
    }
    // The filter is the document type and not a document's id, so the comparisons hold only while
    // a single document of that type has empties. The sort makes the row order predictable.
    std::vector<std::vector<DbValue>> Rows(long long type) const {
        return Query(
            "SELECT Empty, TotalDeliveredQty, ManualDeliveredQty, IsAutomatic FROM "
            "QV_SaleEmptyMovDetail WHERE DocType = " +
            std::to_string(type) + " ORDER BY Empty");
    }
};

TEST_F(QuotationTakeoverScenarioTest, AQuotationLoadedIntoAnOrderPassesItsManualEmpties) {
    ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
    ProgramRun run = Step("doc ERP.Sales.Documents.CustQuota",
                          R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
                              "lines": [{"Item": "BIRRA66", "Packs": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The grid edit opens the stored quotation by its key, so the quotation has to be saved first.
    // CASSA6 is entered by hand, beside the empties that come from the line.
    run = Step("doc ERP.Sales.Documents.CustQuota --key CustQuotaId=1",
               R"({"grid": "Vuoti", "lines": [{"Vuoto": "CASSA6", "ManualDeliveredQty": 3}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // Sorted as text, CASSA12 comes before CASSA6. The automatic row has a total of 10 and nothing
    // manual; the manual one has 3 in both columns. DbValue is a variant, so each literal needs
    // the type the query returns: an integer 10 would not equal 10.0.
    const std::vector<std::vector<DbValue>> quoted{{"CASSA12", 10.0, 0.0, 1LL},
                                                   {"CASSA6", 3.0, 3.0, 0LL}};
    ASSERT_EQ(Rows(kQuotationRows), quoted);

    run = Step("run ERP.Sales.LoadingForms.CustQuotaLoading",
               R"({"header": {"Customer": "BAR01"}, "lines": [{"row": 1, "Selected": true}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The manual CASSA6 row is the telling one: the BIRRA66 line by itself gives only CASSA12, so
    // its 3 can reach the order only from the quotation.
    EXPECT_EQ(Rows(kSaleOrderRows), quoted);
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_SalesOrder"),
              (std::vector<std::vector<DbValue>>{{1LL}}));
}

constexpr const char* kOrders = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kQuotations = "ERP.Sales.Documents.CustQuota";
constexpr const char* kLoadQuotation = R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
    "load": {"finder": "ERP.Sales.LoadingForms.CustQuotaLoading", "documents": [1]}})";

// The quotation's marker: the number of the order it is carried into, empty while none.
class CarriedQuotationScenarioTest : public QuotationTakeoverScenarioTest {
protected:
    // GoogleTest skips the test body when a fatal assertion fails here, so a test of this fixture
    // starts with quotation 1 stored and in no order.
    void SetUp() override {
        QuotationTakeoverScenarioTest::SetUp();
        ASSERT_EQ(Calicore("demo --seed --db " + Db() + " --date 2026-03-10").exitCode, 0);
        const ProgramRun run = Step(std::string("doc ") + kQuotations,
                                    R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
                                        "lines": [{"Item": "BIRRA66", "Packs": 10}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    std::vector<std::vector<DbValue>> Marker() const {
        return Query("SELECT SaleOrdNo FROM ERP_CustQuotas WHERE CustQuotaId = 1");
    }
    static std::vector<std::vector<DbValue>> MarkedBy(const std::string& order) {
        return {{order}};
    }
    // The order must exist, since front() needs a row. The marker holds an order's number and not
    // its id, hence this lookup before a comparison.
    std::string OrderNo(long long id) const {
        return std::get<std::string>(
            Query("SELECT OrderNo FROM ERP_SalesOrder WHERE SaleOrdId = " + std::to_string(id))
                .front()
                .front());
    }
};

TEST_F(CarriedQuotationScenarioTest, AQuotationIsCarriedIntoOneOrderUntilTheOrderLetsItGo) {
    ProgramRun run = Step(std::string("doc ") + kOrders, kLoadQuotation);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Marker(), MarkedBy(OrderNo(1)));

    // Not offered again: neither from another order nor by the form run on its own.
    run = Step(std::string("doc ") + kOrders, kLoadQuotation);
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("does not offer the document"));
    run = Step("run ERP.Sales.LoadingForms.CustQuotaLoading",
               R"({"header": {"Customer": "BAR01"}, "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_NE(run.exitCode, 0) << run.output;
    // A refused load must leave nothing behind: still one order, and the marker still names it.
    EXPECT_EQ(Count("ERP_SalesOrder"), 1);
    EXPECT_EQ(Marker(), MarkedBy(OrderNo(1)));

    // Carried on, the quotation's empties stay as they were.
    run = Step(std::string("doc ") + kQuotations + " --key CustQuotaId=1",
               R"({"lines": [{"row": 1, "Packs": 12}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, ::testing::HasSubstr("LA GRIGLIA VUOTI NON VERRA' AGGIORNATA"));
    // The save succeeds with a warning. The line now has 12 packs, yet the empties keep the 10
    // worked out from the first 10 packs.
    EXPECT_EQ(Rows(kQuotationRows),
              (std::vector<std::vector<DbValue>>{{"CASSA12", 10.0, 0.0, 1LL}}));

    // The order's line from the quotation removed: the quotation is free, and loaded again.
    run = Step(std::string("doc ") + kOrders + " --key SaleOrdId=1",
               R"({"lines": [{"row": 1, "delete": true}, {"Item": "BIRRA66", "Packs": 3}]})");
    // The same save deletes the quotation's line and adds one typed in directly, so order 1 lives
    // on without anything from the quotation.
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Marker(), MarkedBy(""));
    run = Step(std::string("doc ") + kOrders + " --key SaleOrdId=1",
               R"({"load": {"finder": "ERP.Sales.LoadingForms.CustQuotaLoading",
                            "documents": [1]}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Marker(), MarkedBy(OrderNo(1)));

    // The order deleted: the quotation goes into the next order.
    run = Calicore(std::string("doc ") + kOrders + " --key SaleOrdId=1 --delete --db " + Db() +
                   " --date 2026-03-10");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Marker(), MarkedBy(""));
    run = Step(std::string("doc ") + kOrders, kLoadQuotation);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // The deleted order's id is not used again: the next order is number 2, and OrderNo(1) would
    // find no row.
    EXPECT_EQ(Marker(), MarkedBy(OrderNo(2)));
}

}  // namespace
