// The generation of the advertising movements that the sales documents of a period lack.
#include <gmock/gmock.h>

#include "PactBatchesScenario.h"

using ::testing::HasSubstr;

namespace pactbatchtests {
namespace {

constexpr const char* kGeneraNs =
    "Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita";
constexpr long long kAccrues = 7011LL * 65536;
constexpr long long kConsumes = kAccrues + 1;
constexpr long long kNone = kAccrues + 2;

class GeneraMovimentiScenarioTest : public PactBatchesScenario {
protected:
    // Sales documents saved without their movement, as before the module was in use.
    void Sale(const char* ns, const std::string& customer, const std::string& lines) {
        const ProgramRun run =
            Doc(ns, R"({"header": {"ERP_SaleDoc_CustSupp": ")" + customer + R"("}, "lines": )" +
                        lines + R"(, "operations": {"AdvertisingMaterial": false}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Rows Movements() const {
        return Query(
            "SELECT m.Document_Id, d.Item, d.AdvStatus, d.Matured FROM QV_AdvMaterial m "
            "JOIN QV_AdvMaterialDetail d ON d.Material_Id = m.Material_Id ORDER BY "
            "m.Document_Id, d.Line");
    }
    Rows Links() const {
        return Query(
            "SELECT Document_Id, IsExecuted, MaterialDate FROM QV_AdvDocument ORDER BY "
            "Document_Id");
    }
};

TEST_F(GeneraMovimentiScenarioTest, GivesThePeriodsDocumentsTheirMovementsOnce) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // 1: gifts and a discount in goods; 2: plain sales only; 3: a credit note; 4: a receipt.
    ASSERT_NO_FATAL_FAILURE(Sale(kInvoiceNs, "C001", R"([
        {"Item": "FRIGO", "Qty": 35, "SaleType": 3670016},
        {"Item": "GADGET", "UnitValue": 4.555, "SaleType": 3670019, "Qty": null},
        {"Item": "FRIGO", "Qty": 150},
        {"Item": "BIRRA", "Qty": 1, "SaleType": 3670017}])"));
    ASSERT_NO_FATAL_FAILURE(Sale(kInvoiceNs, "C002", R"([{"Item": "FRIGO", "Qty": 35}])"));
    ASSERT_NO_FATAL_FAILURE(Sale(kCreditNoteNs, "C001", R"([
        {"Item": "FRIGO", "Qty": 35, "SaleType": 3670017},
        {"Item": "GADGET", "Qty": 2, "SaleType": 3670017}])"));
    ASSERT_NO_FATAL_FAILURE(
        Sale(kReceiptNs, "C001", R"([{"Item": "FRIGO", "Qty": 35, "SaleType": 3670016}])"));
    // An advertising item that neither accrues nor consumes.
    ProgramRun run = Doc("ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "FRIGO",
        "QV_AdvItems_IsIncreaseCredit": false}})");

    run = Run(kGeneraNs, R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Elaborazione terminata!"));
    EXPECT_THAT(run.output, HasSubstr(R"("TotaleMovimentiCreati": 2)"));
    EXPECT_EQ(Movements(), (Rows{{1LL, "FRIGO", kAccrues, 30.0},
                                 {1LL, "GADGET", kConsumes, -4.56},
                                 {3LL, "FRIGO", kConsumes, -30.0},
                                 {3LL, "GADGET", kConsumes, -8.0}}));
    EXPECT_EQ(Links(), (Rows{{1LL, 1LL, "2026-03-20 00:00:00"},
                             {2LL, 0LL, "1799-12-31 00:00:00"},
                             {3LL, 1LL, "2026-03-20 00:00:00"},
                             {4LL, 0LL, "1799-12-31 00:00:00"}}))
        << "a receipt is not looked at";

    // A second run passes over what the first made; a document kept by hand is not touched.
    Query("UPDATE QV_AdvDocument SET IsManual = 1 WHERE Document_Id = 2");
    run = Run(kGeneraNs, R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr(R"("TotaleMovimentiCreati": 0)"));
    EXPECT_THAT(run.output, HasSubstr(R"("TotaleMovimentiGiaPresenti": 3)"));
    EXPECT_EQ(Count("QV_AdvMaterial"), 2);
}

TEST_F(GeneraMovimentiScenarioTest, ABadSelectionOrAFailedMovementStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C001", R"([{"Item": "BIRRA", "Qty": 1, "SaleType": 3670016}])"));
    ASSERT_NO_FATAL_FAILURE(
        Sale(kInvoiceNs, "C002", R"([{"Item": "FRIGO", "Qty": 35, "SaleType": 3670016}])"));
    ProgramRun run =
        Run(kGeneraNs, R"({"header": {"StartDate": "2026-03-31", "Endingdate": "2026-03-01"}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("La date iniziale è maggiore di quella finale!"));
    // The sales documents' own link rows, as their saves left them.
    const Rows links = Query("SELECT * FROM QV_AdvDocument ORDER BY Document_Id");
    ASSERT_EQ(links.size(), 2u);

    Query(
        "CREATE TRIGGER NoMovements BEFORE INSERT ON QV_AdvMaterial "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    run = Run(kGeneraNs, R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Documento 2 del cliente C002"));
    EXPECT_EQ(Query("SELECT * FROM QV_AdvDocument ORDER BY Document_Id"), links);
    EXPECT_EQ(Count("QV_AdvMaterialDetail"), 0);

    // Only the customers of the range.
    Query("DROP TRIGGER NoMovements");
    run = Run(kGeneraNs, R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31",
        "CliSelezione": true, "CustStart": "C001"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial"), 0);
    run = Run(kGeneraNs, R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31",
        "CliSelezione": true, "CustStart": "C002"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Document_Id, IsExecuted FROM QV_AdvDocument ORDER BY Document_Id"),
              (Rows{{1LL, 0LL}, {2LL, 1LL}}));
}

}  // namespace
}  // namespace pactbatchtests
