// The agreements road entered with "calicore" on a fresh company: categories and their
// bands, advertising items, and the sales documents whose saves, edits and deletions make,
// rebuild and delete their advertising movements.
#include <gmock/gmock.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "testing/CalicoreScenario.h"
#include "vuvaradezovovuzoviv/salesaddons/tests/AdvertisingPosted.h"

using ::testing::HasSubstr;

namespace {

using Rows = std::vector<std::vector<DbValue>>;

constexpr long long kAccrues = 7011LL * 65536;
constexpr long long kConsumes = kAccrues + 1;
constexpr long long kInvoice = 52LL * 65536 + 2;
constexpr long long kCreditNote = 52LL * 65536 + 4;
constexpr const char* kInvoiceNs = "ERP.Sales.Documents.Invoice";
constexpr const char* kCreditNoteNs = "ERP.Sales.Documents.CreditNote";
constexpr const char* kMovementNs = "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario";
constexpr const char* kCategoryNs = "Calicore.VuvaradEzovovuzoviv.Documents.AdvCategory";

class CalicoreAgreementsScenarioTest : public CalicoreScenario {
protected:
    CalicoreAgreementsScenarioTest() : CalicoreScenario("pactsales-scenario-") {}

    // Dated in 2026, when the categories are valid.
    ProgramRun Doc(const std::string& ns, const std::string& json,
                   const std::string& more = "") const {
        const std::filesystem::path file = folder / "doc.json";
        std::ofstream(file) << json;
        return Calicore("doc " + ns + " --db " + Db() + " --json '" + file.string() +
                        "' --date 2026-03-02 " + more);
    }

    // A customer; the quantity category FR (band 1 up to 100, 10 every 10; band 2 up to 200,
    // 20 once); FRIGO accrues by it, GADGET consumes credit, BIRRA is no advertising material.
    // Entered once per build on a fresh company and copied by the cases after.
    void Masters() {
        Prepared("CalicoreAgreementsScenarioTest::Masters", [this] { EnterMasters(); });
    }
    void EnterMasters() {
        ProgramRun run =
            Calicore("run Calicore.QVServer.BatchDocuments.RicostruzioneVuoti --db " + Db());
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.CustomersSuppliers.Documents.Customers",
                  R"({"header": {"ERP_CustSupp_CustSupp": "C001",
                                 "ERP_CustSupp_CompanyName": "Bar Centrale"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc(kCategoryNs, R"({
            "header": {"QV_AdvCategory_Category": "FR", "QV_AdvCategory_Description": "Frigo",
                       "QV_AdvCategory_ValidityStartingDate": "2026-01-01"},
            "lines": [{"Fino A": 100, "Matura": 10, "Ogni": 10}, {"Fino A": 200, "Matura": 20}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        ASSERT_NO_FATAL_FAILURE(Units({"PZ"}));
        run = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "FRIGO", "ERP_Item_Description": "Frigo vetrina",
                       "ERP_Item_BaseUoM": "PZ", "ERP_Item_BasePrice": 50,
                       "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_Category": "FR"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "GADGET", "ERP_Item_Description": "Portachiavi",
                       "ERP_Item_BaseUoM": "PZ", "ERP_Item_BasePrice": 4,
                       "QV_AdvItems_IsAdvertising": true, "QV_AdvItems_IsDiminishCredit": true}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.Items.Documents.Items", R"({
            "header": {"ERP_Item_Item": "BIRRA", "ERP_Item_Description": "Birra",
                       "ERP_Item_BaseUoM": "PZ", "ERP_Item_BasePrice": 2}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Rows Movement() const {
        return Query(
            "SELECT Line, Item, AdvStatus, Qty, TotDocument, Matured FROM "
            "QV_AdvMaterialDetail ORDER BY Material_Id, Line");
    }
    // Two salespeople: A1 follows C001, A2 the second customer C002.
    void MoreMasters() {
        ProgramRun run;
        for (const char* code : {"A1", "A2"}) {
            run = Doc("ERP.SalesPeople.Documents.SalesPeople",
                      std::string(R"({"header": {"ERP_SalesPeople_Salesperson": ")") + code +
                          R"(", "ERP_SalesPeople_Name": "Agente"}})");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        run = Doc("ERP.CustomersSuppliers.Documents.Customers",
                  R"({"header": {"ERP_CustSuppCustomerOptions_Salesperson": "A1"}})",
                  "--key CustSupp=C001");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc("ERP.CustomersSuppliers.Documents.Customers",
                  R"({"header": {"ERP_CustSupp_CustSupp": "C002",
                                 "ERP_CustSupp_CompanyName": "Bar Sport",
                                 "ERP_CustSuppCustomerOptions_Salesperson": "A2"}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    Rows PostedBy(long long id) const {
        return AdvertisingPostedBy([this](const std::string& sql) { return Query(sql); }, id);
    }
    Rows Link() const {
        return Query(
            "SELECT Document_Id, DocType, DocNo, IsExecuted, Material_Id FROM "
            "QV_AdvDocument ORDER BY Document_Id");
    }
};

TEST_F(CalicoreAgreementsScenarioTest,
       AnInvoiceMakesItsMovementAnEditRebuildsItADeletionRemovesIt) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    EXPECT_EQ(Query("SELECT DBRelease FROM TB_DBMark WHERE AddOnModule = 'VuvaradEzovovuzoviv'"),
              (Rows{{7LL}}));
    // The consuming item sold at a plain sale makes no movement alone, but is listed once
    // the accruing one makes it.
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}, {"Item": "BIRRA", "Qty": 10},
                  {"Item": "GADGET", "Qty": 2}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT SaleDocId, DocNo FROM ERP_SaleDoc"), (Rows{{1LL, "1"}}));
    EXPECT_EQ(
        Query("SELECT Material_Id, Customer, Document_Id, DocNo, DocDate, DocType, "
              "IsManual, TotTaxableAmount, TotPayableAmount FROM QV_AdvMaterial"),
        (Rows{{1LL, "C001", 1LL, "1", "2026-03-02 00:00:00", kInvoice, 0LL, 1778.0, 1778.0}}));
    EXPECT_EQ(Movement(), (Rows{{1LL, "FRIGO", kAccrues, 35.0, 1750.0, 30.0},
                                {2LL, "GADGET", kConsumes, 2.0, 8.0, -8.0}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 1LL, 1LL}}));

    // The movement is made again from the invoice as changed, its totals too.
    run = Doc(kInvoiceNs, R"({"lines": [{"row": 1, "Qty": 150}, {"row": 3, "delete": true}]})",
              "--key DocNo=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Movement(), (Rows{{1LL, "FRIGO", kAccrues, 150.0, 7500.0, 20.0}}));
    EXPECT_EQ(Query("SELECT Material_Id, TotTaxableAmount FROM QV_AdvMaterial"),
              (Rows{{1LL, 7520.0}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 1LL, 1LL}}));

    run = Doc(kInvoiceNs, "{}", "--key DocNo=1 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* table : {"QV_AdvMaterial", "QV_AdvMaterialDetail", "QV_AdvDocument"})
        EXPECT_EQ(Count(table), 0) << table;
}

TEST_F(CalicoreAgreementsScenarioTest, ACreditNoteConsumesEveryLineAndFreesItsBudgetRow) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // A discount in goods without quantity consumes its unit value.
    ProgramRun run = Doc(kCreditNoteNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}, {"Item": "GADGET", "Qty": 2},
                  {"Item": "GADGET", "UnitValue": 4.555, "SaleType": 3670019, "Qty": null}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Movement(), (Rows{{1LL, "FRIGO", kConsumes, 35.0, 1750.0, -30.0},
                                {2LL, "GADGET", kConsumes, 2.0, 8.0, -8.0},
                                {3LL, "GADGET", kConsumes, 0.0, 0.0, -4.56}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kCreditNote, "1", 1LL, 1LL}}));

    // The end-of-year budget that made this credit note (its control row is written by the
    // budget wizard) is open again once the note goes, even with the movement unticked.
    Query(
        "INSERT INTO QV_BudgetControl (Customer, FiscalYear, Document_Id, DocType, DocNo) "
        "VALUES ('C001', 2025, 1, " +
        std::to_string(kCreditNote) + ", '1')");
    run = Doc(kCreditNoteNs, R"({"operations": {"AdvertisingMaterial": false}})",
              "--key DocNo=1 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_BudgetControl"), 0);
    for (const char* table : {"QV_AdvMaterial", "QV_AdvMaterialDetail", "QV_AdvDocument"})
        EXPECT_EQ(Count(table), 0) << table << ": a movement never outlives its document";
}

// Once no advertising line is left, the movement goes, ticked or not; deleting the document
// afterwards leaves nothing behind.
TEST_F(CalicoreAgreementsScenarioTest, AMovementFollowsItsDocumentsAdvertisingLines) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}, {"Item": "BIRRA", "Qty": 10}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Count("QV_AdvMaterial"), 2);

    run = Doc(kInvoiceNs, R"({"lines": [{"row": 1, "delete": true}]})", "--key DocNo=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Document_Id FROM QV_AdvMaterial"), (Rows{{2LL}}));
    EXPECT_EQ(Query("SELECT DISTINCT Document_Id FROM QV_AdvMaterialDetail"), (Rows{{2LL}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 0LL, 0LL}, {2LL, kInvoice, "2", 1LL, 2LL}}));

    // The second invoice, its advertising line replaced by beer with the operation unticked.
    run = Doc(kInvoiceNs, R"({"lines": [{"row": 1, "Item": "BIRRA"}],
        "operations": {"AdvertisingMaterial": false}})",
              "--key DocNo=2");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial"), 0);
    EXPECT_EQ(Count("QV_AdvMaterialDetail"), 0);

    // A document deleted while its movement stands takes the movement with it.
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoiceNs, "{}", "--key DocNo=1 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoiceNs, "{}", "--key DocNo=3 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial"), 0);
    EXPECT_EQ(Count("QV_AdvMaterialDetail"), 0);
    EXPECT_EQ(Link(), (Rows{{2LL, kInvoice, "2", 0LL, 0LL}}));
}

TEST_F(CalicoreAgreementsScenarioTest, AnUntickedSaveMakesNoMovementUntilAnEditTicksIt) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}],
        "operations": {"AdvertisingMaterial": false}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial"), 0);
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 0LL, 0LL}}));

    run = Doc(kInvoiceNs, R"({"operations": {"AdvertisingMaterial": true}})", "--key DocNo=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Movement(), (Rows{{1LL, "FRIGO", kAccrues, 35.0, 1750.0, 30.0}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 1LL, 1LL}}));

    // No advertising line: the link row alone.
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "BIRRA", "Qty": 1}, {"Item": "GADGET", "Qty": 1}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial"), 1);
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 1LL, 1LL}, {2LL, kInvoice, "2", 0LL, 0LL}}));

    // A consuming item given away makes the movement alone; an accruing one dated before its
    // category does not.
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "GADGET", "Qty": 3, "SaleType": 3670017}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001",
                                         "ERP_SaleDoc_DocumentDate": "2025-12-01"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT d.Document_Id, d.Item, d.Matured FROM QV_AdvMaterialDetail d "
                    "ORDER BY d.Document_Id"),
              (Rows{{1LL, "FRIGO", 30.0}, {3LL, "GADGET", -12.0}}));
    EXPECT_EQ(Query("SELECT IsExecuted FROM QV_AdvDocument WHERE Document_Id = 4"), (Rows{{0LL}}));
}

TEST_F(CalicoreAgreementsScenarioTest, AFailedMovementIsSaidAndARefusedSaleStoresNothing) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "NOBODY"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"}, "lines": [)");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    for (const char* table : {"ERP_SaleDoc", "QV_AdvDocument", "QV_AdvMaterial"})
        EXPECT_EQ(Count(table), 0) << table;

    // The movement cannot be stored: the invoice stays saved with its link row as it was, and
    // the user is told.
    Query(
        "CREATE TRIGGER NoMovements BEFORE INSERT ON QV_AdvMaterial "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    EXPECT_EQ(run.exitCode, 3) << run.output;
    EXPECT_THAT(run.output, HasSubstr(std::string(74, '_')));
    EXPECT_THAT(run.output, HasSubstr("Il movimento del materiale pubblicitario non è stato "
                                      "registrato correttamente"));
    EXPECT_EQ(Query("SELECT DocNo FROM ERP_SaleDoc"), (Rows{{"1"}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 0LL, 0LL}}));
    EXPECT_EQ(Count("QV_AdvMaterialDetail"), 0);
}

// A movement deleted in its window frees its document's link, so the generation batch gives
// the document a movement again and no later movement taking the same id is claimed by it.
TEST_F(CalicoreAgreementsScenarioTest, AMovementDeletedInItsWindowFreesItsDocumentsLink) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 1LL, 1LL}}));

    run = Doc(kMovementNs, "{}", "--key Material_Id=1 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial"), 0);
    EXPECT_EQ(Count("QV_AdvMaterialDetail"), 0);
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 0LL, 0LL}}));

    // The next movement takes id 1 again; only its own document's link names it.
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Material_Id, Document_Id FROM QV_AdvMaterial"), (Rows{{1LL, 2LL}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 0LL, 0LL}, {2LL, kInvoice, "2", 1LL, 1LL}}));
}

// Movements entered in their window by two users at once each get an id of their own.
TEST_F(CalicoreAgreementsScenarioTest, MovementsEnteredByTwoProcessesAtOnceGetDistinctIds) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    const auto enter = [this](int user, std::vector<int>& exits) {
        const std::filesystem::path file = folder / ("movement" + std::to_string(user) + ".json");
        std::ofstream(file) << R"({"header": {"QV_AdvMaterial_Customer": "C001",
            "QV_AdvMaterial_DocDate": "2026-03-01"},
            "lines": [{"Articolo": "FRIGO", "Quantità": 35}]})";
        for (int i = 0; i < 4; ++i)
            exits.push_back(Calicore(std::string("doc ") + kMovementNs + " --db " + Db() +
                                     " --json '" + file.string() + "'")
                                .exitCode);
    };
    std::vector<int> first, second;
    std::thread a(enter, 1, std::ref(first));
    std::thread b(enter, 2, std::ref(second));
    a.join();
    b.join();
    for (const int exit : first) EXPECT_EQ(exit, 0);
    for (const int exit : second) EXPECT_EQ(exit, 0);
    EXPECT_EQ(Query("SELECT COUNT(DISTINCT Material_Id), MIN(Material_Id), MAX(Material_Id), "
                    "MIN(IsManual) FROM QV_AdvMaterial"),
              (Rows{{8LL, 1LL, 8LL, 1LL}}));
    EXPECT_EQ(Query("SELECT DISTINCT UoM, Matured FROM QV_AdvMaterialDetail"),
              (Rows{{"PZ", 30.0}}));
}

TEST_F(CalicoreAgreementsScenarioTest, CategoriesAndParametersKeepTheirKeys) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // A band without number is refused; bands are numbered as they stand.
    ProgramRun run = Doc(kCategoryNs, R"({"header": {"QV_AdvCategory_Category": "X1"},
        "lines": [{"Fino A": 10}, {"Riga": 0, "Fino A": 20}]})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Il Campo line è obbligatorio"));
    EXPECT_EQ(Count("QV_AdvCategory WHERE Category = 'X1'"), 0);
    run = Doc(kCategoryNs, R"({"header": {"QV_AdvCategory_Category": "X1"},
        "lines": [{"Fino A": 10}, {"Fino A": 20}, {"Fino A": 30}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Line, UpTo FROM QV_AdvCategoryDetail WHERE Category = 'X1' ORDER "
                    "BY Line"),
              (Rows{{1LL, 10.0}, {2LL, 20.0}, {3LL, 30.0}}));
    EXPECT_EQ(Query("SELECT ValidityStartingDate FROM QV_AdvCategory WHERE Category = 'X1'"),
              (Rows{{"2026-03-02 00:00:00"}}))
        << "no start: the application date";
    run = Doc(kCategoryNs, R"({"header": {"QV_AdvCategory_Category": "X2"}})", "--key Category=X1");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvCategory WHERE Category = 'X2'"), 0);

    run = Doc("Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
              R"({"header": {"QV_AgreementsDefault_ItemBudget": "BIRRA"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    run = Doc("Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
              R"({"header": {"QV_AgreementsDefault_ItemBudget": "FRIGO"}})");
    EXPECT_NE(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Document_Id, ItemBudget FROM QV_AgreementsDefault"),
              (Rows{{1LL, "BIRRA"}}));
}

// An edited invoice posts what entering it so posts: its movement's header (customer,
// salesperson, totals) and lines follow each change, ticked or not (unticked, an edit makes no
// movement where there was none, but never leaves one stale).
TEST_F(CalicoreAgreementsScenarioTest, AnEditedInvoicePostsWhatEnteringItSoPosts) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(MoreMasters());
    constexpr const char* entered = R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}, {"Item": "GADGET", "Qty": 2, "SaleType": 3670017},
                  {"Item": "BIRRA", "Qty": 10}]})";
    const struct {
        const char* name;
        const char* edit;
        const char* same;
    } cases[] = {
        {"quantity", R"({"lines": [{"row": 1, "Qty": 150}]})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
             "lines": [{"Item": "FRIGO", "Qty": 150},
                       {"Item": "GADGET", "Qty": 2, "SaleType": 3670017},
                       {"Item": "BIRRA", "Qty": 10}]})"},
        {"customer and salesperson", R"({"header": {"ERP_SaleDoc_CustSupp": "C002"}})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "C002"},
             "lines": [{"Item": "FRIGO", "Qty": 35},
                       {"Item": "GADGET", "Qty": 2, "SaleType": 3670017},
                       {"Item": "BIRRA", "Qty": 10}]})"},
        {"removed line", R"({"lines": [{"row": 2, "delete": true}]})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
             "lines": [{"Item": "FRIGO", "Qty": 35}, {"Item": "BIRRA", "Qty": 10}]})"},
        {"added line", R"({"lines": [{"Item": "FRIGO", "Qty": 120}]})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
             "lines": [{"Item": "FRIGO", "Qty": 35},
                       {"Item": "GADGET", "Qty": 2, "SaleType": 3670017},
                       {"Item": "BIRRA", "Qty": 10}, {"Item": "FRIGO", "Qty": 120}]})"},
        {"unticked quantity",
         R"({"lines": [{"row": 1, "Qty": 150}], "operations": {"AdvertisingMaterial": false}})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
             "lines": [{"Item": "FRIGO", "Qty": 150},
                       {"Item": "GADGET", "Qty": 2, "SaleType": 3670017},
                       {"Item": "BIRRA", "Qty": 10}]})"},
        {"no advertising left",
         R"({"lines": [{"row": 1, "Item": "BIRRA"}, {"row": 2, "delete": true}]})",
         R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
             "lines": [{"Item": "BIRRA", "Qty": 35}, {"Item": "BIRRA", "Qty": 10}]})"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ProgramRun run = Doc(kInvoiceNs, entered);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const long long changed =
            std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]);
        ASSERT_EQ(Count("QV_AdvMaterial WHERE Document_Id = " + std::to_string(changed)), 1);
        run = Doc(kInvoiceNs, c.edit, "--key SaleDocId=" + std::to_string(changed));
        ASSERT_EQ(run.exitCode, 0) << run.output;
        run = Doc(kInvoiceNs, c.same);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_EQ(PostedBy(changed), PostedBy(changed + 1));
    }
    // The second case, spelt out: the movement names the new customer and salesperson; the
    // invoice's taxable total leaves out the 8.00 of the total gift, which its line keeps.
    EXPECT_EQ(Query("SELECT Customer, Salesperson, TotTaxableAmount FROM QV_AdvMaterial WHERE "
                    "Document_Id = 3"),
              (Rows{{"C002", "A2", 1770.0}}));
    EXPECT_EQ(Query("SELECT DISTINCT Customer FROM QV_AdvMaterialDetail WHERE Document_Id = 3"),
              (Rows{{"C002"}}));
}

// Killed before each commit of an edit or a deletion, the company keeps the invoice and its
// movement as they were or as the change makes them, never one without the other.
TEST_F(CalicoreAgreementsScenarioTest, AnEditKilledAtEachCommitKeepsItsMovementInStep) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(MoreMasters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}, {"Item": "GADGET", "Qty": 2, "SaleType": 3670017}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Rows before = PostedBy(1);
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C002"},
        "lines": [{"Item": "FRIGO", "Qty": 150}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Rows after = PostedBy(2);
    constexpr const char* edit = R"({"header": {"ERP_SaleDoc_CustSupp": "C002"},
        "lines": [{"row": 1, "Qty": 150}, {"row": 2, "delete": true}]})";
    for (const char* kill : {"commit:1", "commit:2", "commitfail:1"}) {
        SCOPED_TRACE(kill);
        run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
            "lines": [{"Item": "FRIGO", "Qty": 35},
                      {"Item": "GADGET", "Qty": 2, "SaleType": 3670017}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const long long id =
            std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]);
        setenv("CALICORE_TEST_KILL", kill, 1);
        run = Doc(kInvoiceNs, edit, "--key SaleDocId=" + std::to_string(id));
        unsetenv("CALICORE_TEST_KILL");
        EXPECT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        const bool changed = Query("SELECT CustSupp FROM ERP_SaleDoc WHERE SaleDocId = " +
                                   std::to_string(id)) == Rows{{"C002"}};
        EXPECT_EQ(PostedBy(id), changed ? after : before) << run.output;
    }
    // A deletion killed likewise leaves the invoice with its movement, or neither.
    for (const char* kill : {"commit:1", "commit:2", "commitfail:1"}) {
        SCOPED_TRACE(std::string("deletion ") + kill);
        run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
            "lines": [{"Item": "FRIGO", "Qty": 35},
                      {"Item": "GADGET", "Qty": 2, "SaleType": 3670017}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        const std::string id = std::to_string(
            std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]));
        setenv("CALICORE_TEST_KILL", kill, 1);
        run = Doc(kInvoiceNs, "{}", "--key SaleDocId=" + id + " --delete");
        unsetenv("CALICORE_TEST_KILL");
        EXPECT_EQ(Calicore("init --db " + Db()).exitCode, 0);
        const bool gone = Count("ERP_SaleDoc WHERE SaleDocId = " + id) == 0;
        EXPECT_EQ(Count("QV_AdvMaterial WHERE Document_Id = " + id), gone ? 0 : 1);
        EXPECT_EQ(Count("QV_AdvMaterialDetail WHERE Document_Id = " + id), gone ? 0 : 2);
        EXPECT_EQ(Count("QV_AdvDocument WHERE Document_Id = " + id), gone ? 0 : 1);
    }
}

// One sales document, one movement: the window refuses another movement naming an invoice
// that has one, new or changed, also when two users enter it at once; a deletion of the
// invoice takes every movement that names it, however many an older release let in.
TEST_F(CalicoreAgreementsScenarioTest, AnInvoiceHasOneMovementAndTakesAllItsMovementsAway) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Query("SELECT Material_Id, Document_Id FROM QV_AdvMaterial"), (Rows{{1LL, 1LL}}));
    const Rows stored = Dump();

    constexpr const char* second = R"({"header": {"QV_AdvMaterial_Customer": "C001",
        "QV_AdvMaterial_DocType": 3407874, "QV_AdvMaterial_DocDate": "2026-03-02",
        "QV_AdvMaterial_DocNo": "1"},
        "lines": [{"Articolo": "GADGET", "Quantità": 1, "Tot.Doc.": 4}]})";
    run = Doc(kMovementNs, second);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_THAT(run.output, HasSubstr("ha già il movimento di materiale pubblicitario 1"));
    EXPECT_EQ(Dump(), stored) << "a refused movement stores nothing";

    // A movement of no document is free; named after the invoice later, it is refused too.
    run = Doc(kMovementNs, R"({"header": {"QV_AdvMaterial_Customer": "C001",
        "QV_AdvMaterial_DocDate": "2026-03-02"},
        "lines": [{"Articolo": "GADGET", "Quantità": 1, "Tot.Doc.": 4}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const Rows free = Dump();
    run = Doc(kMovementNs, R"({"header": {"QV_AdvMaterial_DocType": 3407874,
        "QV_AdvMaterial_DocNo": "1"}})",
              "--key Material_Id=2");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_EQ(Dump(), free);

    // Two users at once, for a second invoice without movement: one of them has it.
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}], "operations": {"AdvertisingMaterial": false}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const auto enter = [this](int user, int& exit) {
        const std::filesystem::path file = folder / ("second" + std::to_string(user) + ".json");
        std::ofstream(file) << R"({"header": {"QV_AdvMaterial_Customer": "C001",
            "QV_AdvMaterial_DocType": 3407874, "QV_AdvMaterial_DocDate": "2026-03-02",
            "QV_AdvMaterial_DocNo": "2"},
            "lines": [{"Articolo": "GADGET", "Quantità": 1, "Tot.Doc.": 4}]})";
        exit = Calicore(std::string("doc ") + kMovementNs + " --db " + Db() + " --json '" +
                        file.string() + "'")
                   .exitCode;
    };
    int first = -1, other = -1;
    std::thread a(enter, 1, std::ref(first));
    std::thread b(enter, 2, std::ref(other));
    a.join();
    b.join();
    EXPECT_EQ(std::multiset<int>({first, other}), std::multiset<int>({0, 1}));
    EXPECT_EQ(Count("QV_AdvMaterial WHERE Document_Id = 2"), 1);
    const std::string links =
        "SELECT l.Document_Id, l.IsExecuted, l.IsManual, l.Material_Id = m.Material_Id FROM "
        "QV_AdvDocument l LEFT JOIN QV_AdvMaterial m ON m.Document_Id = 2 WHERE l.Document_Id "
        "IN (2, 3) ORDER BY l.Document_Id";
    EXPECT_EQ(Query(links), (Rows{{2LL, 1LL, 1LL, 1LL}})) << "its link names it, kept by hand";

    // Named after a third invoice in its window, it leaves the second one free again.
    run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}], "operations": {"AdvertisingMaterial": false}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string moved = std::to_string(std::get<long long>(
        Query("SELECT Material_Id FROM QV_AdvMaterial WHERE Document_Id = 2")[0][0]));
    run = Doc(kMovementNs, R"({"header": {"QV_AdvMaterial_DocNo": "3"}})",
              "--key Material_Id=" + moved);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Document_Id, IsExecuted, IsManual, Material_Id FROM QV_AdvDocument "
                    "WHERE Document_Id IN (2, 3) ORDER BY Document_Id"),
              (Rows{{2LL, 0LL, 0LL, 0LL}, {3LL, 1LL, 1LL, std::stoll(moved)}}));

    // A company where the invoice has two movements, as an older release let the window make.
    Query(
        "UPDATE QV_AdvMaterial SET Document_Id = 1, DocNo = '1', DocType = 3407874 WHERE "
        "Material_Id = 2");
    Query("UPDATE QV_AdvMaterialDetail SET Document_Id = 1, DocNo = '1' WHERE Material_Id = 2");
    run = Doc(kInvoiceNs, "{}", "--key SaleDocId=1 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial WHERE Document_Id = 1"), 0);
    EXPECT_EQ(Count("QV_AdvMaterialDetail WHERE Document_Id = 1"), 0);
    EXPECT_EQ(Count("QV_AdvMaterialDetail WHERE Material_Id NOT IN (SELECT Material_Id FROM "
                    "QV_AdvMaterial)"),
              0);
}

// An edit of an invoice with two movements (an older release's) leaves it one: made again when
// nobody keeps one by hand, the one kept by hand otherwise.
TEST_F(CalicoreAgreementsScenarioTest, AnEditLeavesTheInvoiceOneMovement) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
        "lines": [{"Item": "FRIGO", "Qty": 35}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    // A second movement named after the invoice, as an older release let the window make it;
    // kept by hand when a person saved the invoice's movement in its window before.
    const auto second = [&](bool byHand) {
        if (byHand) {
            run = Doc(kMovementNs, R"({"header": {}})", "--key Material_Id=1");
            ASSERT_EQ(run.exitCode, 0) << run.output;
        }
        run = Doc(kMovementNs, R"({"header": {"QV_AdvMaterial_Customer": "C001",
            "QV_AdvMaterial_DocDate": "2026-03-02"},
            "lines": [{"Articolo": "GADGET", "Quantità": 1, "Tot.Doc.": 4}]})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
        Query(
            "UPDATE QV_AdvMaterial SET Document_Id = 1, DocNo = '1', DocType = 3407874, "
            "IsManual = " +
            std::to_string(byHand ? 1 : 0) + " WHERE Material_Id = 2");
        Query("UPDATE QV_AdvMaterialDetail SET Document_Id = 1, DocNo = '1' WHERE Material_Id = 2");
    };
    ASSERT_NO_FATAL_FAILURE(second(false));
    run = Doc(kInvoiceNs, R"({"lines": [{"row": 1, "Qty": 150}]})", "--key SaleDocId=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Material_Id FROM QV_AdvMaterial"), (Rows{{1LL}}));
    EXPECT_EQ(Movement(), (Rows{{1LL, "FRIGO", kAccrues, 150.0, 7500.0, 20.0}}));
    EXPECT_EQ(Link(), (Rows{{1LL, kInvoice, "1", 1LL, 1LL}}));

    ASSERT_NO_FATAL_FAILURE(second(true));
    run = Doc(kInvoiceNs, R"({"lines": [{"row": 1, "Qty": 35}]})", "--key SaleDocId=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("pubblicitario 2, inserito a mano, resta com'è"));
    EXPECT_EQ(Query("SELECT Material_Id FROM QV_AdvMaterial"), (Rows{{2LL}}));
    EXPECT_EQ(Movement(), (Rows{{1LL, "GADGET", kAccrues + 2, 1.0, 4.0, 0.0}}));
    EXPECT_EQ(Query("SELECT IsExecuted, Material_Id, IsManual FROM QV_AdvDocument"),
              (Rows{{1LL, 2LL, 1LL}}));
}

// A category by quantity counts the item's base units, whatever unit the line is typed in: 4
// boxes of 10 earn what 40 pieces earn, on the invoice's save and in the generation batch
// alike; the movement keeps the line's quantity as typed.
TEST_F(CalicoreAgreementsScenarioTest, BoxesAndPiecesOfTheSameGoodsEarnTheSameCredit) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    ASSERT_NO_FATAL_FAILURE(Units({"CT"}));
    ProgramRun run = Doc("ERP.Items.Documents.Items",
                         R"({"lines": [{"ComparableUoM": "CT", "ComparableQty": 1,
                                        "BaseUoMQty": 10}]})",
                         "--key Item=FRIGO");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    for (const char* invoice : {R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
              "lines": [{"Item": "FRIGO", "UoM": "CT", "Qty": 4}]})",
                                R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
              "lines": [{"Item": "FRIGO", "UoM": "PZ", "Qty": 40}]})",
                                R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
              "lines": [{"Item": "FRIGO", "UoM": "CT", "Qty": 4}],
              "operations": {"AdvertisingMaterial": false}})"}) {
        run = Doc(kInvoiceNs, invoice);
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    std::ofstream(folder / "period.json")
        << R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})";
    run =
        Calicore("run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita --db " +
                 Db() + " --date 2026-03-20 --json '" + (folder / "period.json").string() + "'");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT Document_Id, Item, UoM, Qty, Matured FROM QV_AdvMaterialDetail ORDER "
                    "BY Document_Id"),
              (Rows{{1LL, "FRIGO", "CT", 4.0, 40.0},
                    {2LL, "FRIGO", "PZ", 40.0, 40.0},
                    {3LL, "FRIGO", "CT", 4.0, 40.0}}));
}

// A movement a person keeps by hand is recorded so by the save of its window, and stays the
// person's: the generation batch leaves it and says so, an edit of its invoice (its date, a
// quantity, its last advertising line) leaves it and says so, each killed before its commit or
// not; only an edit on which the person ticks the operation, offered unticked, makes it again
// from the invoice, and says so. The invoice's deletion takes it.
TEST_F(CalicoreAgreementsScenarioTest, AMovementKeptByHandStaysUntilAnEditAsksForItAgain) {
    ASSERT_NO_FATAL_FAILURE(Masters());
    // Invoice 1 and 2 saved without movement; the batch is to make invoice 2's.
    for (int i = 0; i < 2; ++i) {
        const ProgramRun run = Doc(kInvoiceNs, R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
            "lines": [{"Item": "FRIGO", "Qty": 35}], "operations": {"AdvertisingMaterial": false}})");
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    const std::string kept =
        "SELECT h.Material_Id, h.IsManual, h.DocDate, h.TotTaxableAmount, d.Qty, d.Matured, "
        "l.IsManual, l.IsExecuted, l.Material_Id FROM QV_AdvMaterial h JOIN QV_AdvMaterialDetail "
        "d ON d.Material_Id = h.Material_Id JOIN QV_AdvDocument l ON l.Document_Id = "
        "h.Document_Id WHERE h.Document_Id = 1";
    const Rows byHand{{1LL, 1LL, "2026-03-02 00:00:00", 1750.0, 35.0, 99.0, 1LL, 1LL, 1LL}};
    // Each step killed before its first commit leaves the company as it was, killed before a
    // later one (an invoice's empties postings) what it committed, the hand credit untouched;
    // then it runs.
    const auto step = [&](const std::string& args, const std::string& json, int commits = 1) {
        std::ofstream(folder / "step.json") << json;
        const std::string line = args + " --db " + Db() + " --json '" +
                                 (folder / "step.json").string() + "' --date 2026-03-20";
        const Rows before = Dump();
        for (int commit = 1; commit <= commits; ++commit) {
            SCOPED_TRACE(args + " killed before commit " + std::to_string(commit));
            setenv("CALICORE_TEST_KILL", ("commit:" + std::to_string(commit)).c_str(), 1);
            const ProgramRun killed = Calicore(line);
            unsetenv("CALICORE_TEST_KILL");
            EXPECT_NE(killed.exitCode, 0) << killed.output;
            EXPECT_EQ(Calicore("init --db " + Db()).exitCode, 0);
            if (commit == 1) {
                EXPECT_EQ(Dump(), before);
            }
            if (Count("QV_AdvMaterial WHERE Document_Id = 1") > 0) {
                EXPECT_EQ(Query(kept), byHand);
            }
        }
        return Calicore(line);
    };
    const auto edit = [&](const std::string& json, int commits) {
        return step(std::string("doc ") + kInvoiceNs + " --key SaleDocId=1", json, commits);
    };

    // A credit of 99 typed for invoice 1 in the movement's window.
    ProgramRun run = step(std::string("doc ") + kMovementNs, R"({"header": {
        "QV_AdvMaterial_Customer": "C001", "QV_AdvMaterial_DocType": 3407874,
        "QV_AdvMaterial_DocDate": "2026-03-02", "QV_AdvMaterial_DocNo": "1",
        "QV_AdvMaterial_TotTaxableAmount": 1750},
        "lines": [{"Articolo": "FRIGO", "Quantità": 35, "Maturato": 99}]})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Query(kept), byHand);

    run = step("run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita",
               R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Documento 1 del cliente C001: il movimento del materiale "
                                      "pubblicitario 1, inserito a mano, resta com'è."));
    EXPECT_THAT(run.output, HasSubstr(R"("TotaleMovimentiCreati": 1)"));
    EXPECT_EQ(Query(kept), byHand);
    EXPECT_EQ(Query("SELECT Matured FROM QV_AdvMaterialDetail WHERE Document_Id = 2"),
              (Rows{{30.0}}));

    // Offered unticked, the operation leaves the movement through a change of date and one of
    // quantity, and the save says so.
    for (const char* change : {R"({"header": {"ERP_SaleDoc_DocumentDate": "2026-03-05"}})",
                               R"({"lines": [{"row": 1, "Qty": 150}]})"}) {
        SCOPED_TRACE(change);
        run = edit(change, 2);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        EXPECT_THAT(run.output, HasSubstr("Il movimento del materiale pubblicitario 1, inserito "
                                          "a mano, resta com'è"));
        EXPECT_EQ(Query(kept), byHand);
    }
    ASSERT_EQ(Query("SELECT DocumentDate FROM ERP_SaleDoc WHERE SaleDocId = 1"),
              (Rows{{"2026-03-05 00:00:00"}}));

    // Ticked on an edit, it makes the movement again from the invoice as stored: the program's
    // from then on.
    run = edit(R"({"operations": {"AdvertisingMaterial": true}})", 1);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("Il movimento del materiale pubblicitario 1, inserito a "
                                      "mano, è stato rifatto dal documento, come richiesto."));
    EXPECT_EQ(Query(kept),
              (Rows{{1LL, 0LL, "2026-03-05 00:00:00", 7500.0, 150.0, 20.0, 0LL, 1LL, 1LL}}));

    // Kept by hand again while an edit of the invoice, which read it as the program's, waits to
    // save: the edit is refused as changed meanwhile, or leaves the hand credit as it is.
    const auto line = [&](const std::string& args, const std::string& tag,
                          const std::string& json) {
        std::ofstream(folder / (tag + ".json")) << json;
        return args + " --db " + Db() + " --date 2026-03-20 --json '" +
               (folder / (tag + ".json")).string() + "'";
    };
    const MeetingRuns met =
        RunCalicoreMeeting(line(std::string("doc ") + kInvoiceNs + " --key SaleDocId=1", "held",
                                R"({"lines": [{"row": 1, "Qty": 35}]})"),
                           1,
                           line(std::string("doc ") + kMovementNs + " --key Material_Id=1", "other",
                                R"({"header": {"QV_AdvMaterial_Notes": "concordato"},
                 "lines": [{"row": 1, "Maturato": 77}]})"),
                           folder / "gate");
    ASSERT_TRUE(met.reached) << met.held.output;
    ASSERT_EQ(met.other.exitCode, 0) << met.other.output;
    if (met.held.exitCode != 0) {
        EXPECT_THAT(met.held.output, HasSubstr("changed by another user"));
    }
    EXPECT_EQ(Query("SELECT h.IsManual, d.Matured FROM QV_AdvMaterial h JOIN QV_AdvMaterialDetail "
                    "d ON d.Material_Id = h.Material_Id WHERE h.Document_Id = 1"),
              (Rows{{1LL, 77.0}}))
        << met.held.output;

    // Kept by hand for an invoice left without advertising lines, it stays and the save says so;
    // the invoice's deletion takes it.
    run = Doc(kInvoiceNs, R"({"lines": [{"row": 1, "Item": "BIRRA"}]})", "--key SaleDocId=1");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(run.output, HasSubstr("inserito a mano resta"));
    EXPECT_EQ(Query("SELECT IsManual, Notes FROM QV_AdvMaterial WHERE Document_Id = 1"),
              (Rows{{1LL, "concordato"}}));
    run = Doc(kInvoiceNs, "{}", "--key SaleDocId=1 --delete");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Count("QV_AdvMaterial WHERE Document_Id = 1"), 0);
    EXPECT_EQ(Count("QV_AdvMaterialDetail WHERE Material_Id = 1"), 0);
    EXPECT_EQ(Count("QV_AdvDocument WHERE Document_Id = 1"), 0);
}

}  // namespace
