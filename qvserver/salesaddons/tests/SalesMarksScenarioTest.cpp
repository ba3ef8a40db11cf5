// The marks a sales document sets on the documents it comes from follow it, driven through
// calicore on a company seeded by "calicore demo --seed": the orders a fulfilment note delivers
// are to deliver again once the note, or its line of the order, is gone; a note of containers
// alone, loaded into an invoice or invoiced by the deferred invoicing, gives the invoice its
// crates and is invoiced while the invoice stands. Checks read the stored data.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using StoredRows = std::vector<std::vector<DbValue>>;

constexpr const char* kMarkedNotes = "doc ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kMarkingInvoices = "doc ERP.Sales.Documents.Invoice";
constexpr const char* kFulfilmentRun = "run ERP.Sales.BatchDocuments.SaleOrdersFulfilment";

class SalesMarksScenarioTest : public SeededDemoScenario {
protected:
    SalesMarksScenarioTest() : SeededDemoScenario("sales-marks-") {}

    void Order(int packs) const {
        Step("doc ERP.Sales.Documents.SaleOrder",
             R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
                 "lines": [{"Item": "BIRRA66", "Packs": )" +
                 std::to_string(packs) + "}]}");
    }
    // The open orders of BAR01 listed by the fulfilment, the rows ticked.
    void Fulfil(const std::vector<int>& rows) const {
        std::string lines;
        for (const int row : rows)
            lines += (lines.empty() ? "" : ", ") + std::string(R"({"row": )") +
                     std::to_string(row) + R"(, "Selected": true})";
        Step(kFulfilmentRun, R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
                              "lines": [)" +
                                 lines + "]}");
    }
    StoredRows Delivered() const {
        return Query("SELECT SaleOrdId, Delivered FROM ERP_SalesOrder ORDER BY SaleOrdId");
    }
    // A note of two crates typed in its empties grid, without lines.
    void CratesNote() const {
        Step("doc Calicore.QVServer.Documents.DeliveryNotes",
             R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                 "commands": [{"grid": "Vuoti",
                               "lines": [{"Vuoto": "CASSA12", "ManualDeliveredQty": 2}]}]})");
    }
    // What the note of crates (id 1) and the invoices that collect it hold: the note's invoiced
    // flag and its row's, the invoices' empties rows, and the cross references.
    StoredRows Marks() const {
        StoredRows rows = Query(
            "SELECT 'note', Invoiced FROM ERP_SaleDoc WHERE SaleDocId = 1 UNION ALL "
            "SELECT 'row', Invoiced FROM QV_SaleEmptyMovDetail WHERE Document_Id = 1");
        for (auto row : Query("SELECT Document_Id, Empty, TotalDeliveredQty, IsAutomatic FROM "
                              "QV_SaleEmptyMovDetail WHERE Document_Id <> 1 ORDER BY Document_Id"))
            rows.push_back(std::move(row));
        for (auto row : Query("SELECT OriginDocId, DerivedDocId FROM ERP_CrossReferences"))
            rows.push_back(std::move(row));
        return rows;
    }
};

// Two orders fulfilled by one note: removing the note's line of one order gives that order
// back, as entering the note with the other order alone would leave it; deleting the note
// gives back the other.
TEST_F(SalesMarksScenarioTest, TheOrdersAFulfilmentNoteDeliversFollowItsLinesAndItsDeletion) {
    Order(6);
    Order(2);
    ASSERT_NO_FATAL_FAILURE(Fulfil({1, 2}));
    EXPECT_EQ(Delivered(), (StoredRows{{1LL, 1LL}, {2LL, 1LL}}));

    Step(std::string(kMarkedNotes) + " --key SaleDocId=1",
         R"({"lines": [{"row": 2, "delete": true}]})");
    EXPECT_EQ(Delivered(), (StoredRows{{1LL, 1LL}, {2LL, 0LL}}));
    ASSERT_NO_FATAL_FAILURE(Fulfil({1}));
    EXPECT_EQ(Delivered(), (StoredRows{{1LL, 1LL}, {2LL, 1LL}})) << "the order is offered again";

    Step(std::string(kMarkedNotes) + " --key SaleDocId=1 --delete", "{}");
    EXPECT_EQ(Delivered(), (StoredRows{{1LL, 0LL}, {2LL, 1LL}}));
    Step(std::string(kMarkedNotes) + " --key SaleDocId=2 --delete", "{}");
    EXPECT_EQ(Delivered(), (StoredRows{{1LL, 0LL}, {2LL, 0LL}}));
}

// An order is delivered by the note's lines that name it: one without lines is refused.
TEST_F(SalesMarksScenarioTest, AnOrderWithoutLinesIsNotFulfilled) {
    Step("doc ERP.Sales.Documents.SaleOrder",
         R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"}})");
    const auto before = Dump();
    const ProgramRun run = With(kFulfilmentRun, R"({"header": {"Customer": "BAR01"},
                                                 "lines": [{"row": 1, "Selected": true}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("non ha righe da evadere"));
    EXPECT_EQ(Dump(), before);
}

// Both roads that invoice a note of crates alone: the invoice takes the crates, the note and its
// row are invoiced; a change of the invoice keeps them so, its deletion gives them back, and the
// road then does again what it did.
struct CratesRoad {
    const char* name;
    const char* command;
    const char* json;
};

class CratesNoteInvoicedTest : public SalesMarksScenarioTest,
                               public ::testing::WithParamInterface<CratesRoad> {};

TEST_P(CratesNoteInvoicedTest, TheInvoiceTakesTheCratesAndHoldsTheNoteWhileItStands) {
    ASSERT_NO_FATAL_FAILURE(CratesNote());
    const StoredRows open = Marks();
    ASSERT_EQ(open, (StoredRows{{"note", 0LL}, {"row", 0LL}}));
    Step(GetParam().command, GetParam().json);
    const StoredRows invoiced{{"note", 1LL}, {"row", 1LL}, {2LL, "CASSA12", 2.0, 0LL}, {1LL, 2LL}};
    EXPECT_EQ(Marks(), invoiced);

    Step(std::string(kMarkingInvoices) + " --key SaleDocId=2",
         R"({"header": {"ERP_SaleDoc_DocumentDate": "2026-03-09"}})");
    EXPECT_EQ(Marks(), invoiced) << "a change of the invoice keeps what it collects";

    Step(std::string(kMarkingInvoices) + " --key SaleDocId=2 --delete", "{}");
    EXPECT_EQ(Marks(), open);
    Step(GetParam().command, GetParam().json);
    EXPECT_EQ(Marks(),
              (StoredRows{{"note", 1LL}, {"row", 1LL}, {3LL, "CASSA12", 2.0, 0LL}, {1LL, 3LL}}));
}

INSTANTIATE_TEST_SUITE_P(
    Roads, CratesNoteInvoicedTest,
    ::testing::Values(CratesRoad{"LoadingForm", "run ERP.Sales.LoadingForms.DNLoading",
                                 R"({"header": {"Customer": "BAR01", "Target": "Invoice"},
                                     "lines": [{"row": 1, "Selected": true}]})"},
                      CratesRoad{"DeferredInvoicing",
                                 "run ERP.Sales.BatchDocuments.DeferredInvoicing", "{}"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
