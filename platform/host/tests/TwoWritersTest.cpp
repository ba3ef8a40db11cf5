// Two users of one company at once, each a calicore program of its own: a record deleted (or
// taken out of its kind by its flag) while another saves a document naming it, two plans
// loading one order line, and batches writing what another user changes. One of the two is held
// just before its save's transaction while the other writes, so that they meet where the test says;
// the same pair is then run at once, again and again, as users would.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "RoadCompanies.h"
#include "testing/SeededDemoScenario.h"

using ::testing::AnyOf;
using ::testing::HasSubstr;
using ::testing::Not;

namespace {

namespace fs = std::filesystem;

constexpr const char* kNotesNs = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kReturnsNs = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kCustomersNs = "ERP.CustomersSuppliers.Documents.Customers";
constexpr const char* kItemsNs = "ERP.Items.Documents.Items";
constexpr const char* kOrdersNs = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kQuotationsNs = "ERP.Sales.Documents.CustQuota";
constexpr const char* kVehiclesNs = "Calicore.RovirAdAvorov.Documents.Vehicles";
constexpr const char* kPlansNs = "Calicore.RovirAdAvorov.Documents.CargoPlan";
constexpr const char* kCargoWizardNs = "Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan";
constexpr const char* kEmptiesReturnNs = "Calicore.QVServer.BatchDocuments.ResoClientiVuoti";
constexpr const char* kDeferredInvoicingNs = "ERP.Sales.BatchDocuments.DeferredInvoicing";

// A command of one user: its arguments (without the company and date) and its JSON.
struct UserCommand {
    std::string arguments;
    std::string json;
};

// A record deleted while a document naming it is saved. In the commands "{R}" stands for the
// round (each round makes records of its own) and "{ID}" for the last sales document made.
struct DeletionCase {
    const char* name;
    std::vector<UserCommand> make;  // the record, and what the save needs
    UserCommand save;
    UserCommand deletion;
    // Rows naming a record that is gone: none, whoever wins.
    const char* dangling;
};

void PrintTo(const DeletionCase& use, std::ostream* out) {
    *out << use.name;
}

std::vector<DeletionCase> DeletionCases() {
    const std::string wine =
        R"({"header": {"ERP_Item_Item": "VINO{R}", "ERP_Item_BaseUoM": "BT",
            "ERP_Item_BasePrice": 3}})";
    const std::string note = R"({"header": {"ERP_SaleDoc_CustSupp": "CLI{R}"},
        "lines": [{"Item": "VINO{R}", "Qty": 6}]})";
    // The crate CR{R} and a note of BAR01 that delivers two of them.
    const UserCommand crate = {std::string("doc ") + kItemsNs,
                               R"({"header": {"ERP_Item_Item": "CR{R}", "ERP_Item_BaseUoM": "NR",
                                   "QV_SaleEmpty_IsEmpty": true}})"};
    const UserCommand crateNote = {
        std::string("doc ") + kNotesNs,
        R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
            "lines": [{"Item": "BIRRA66", "Packs": 1}],
            "commands": [{"grid": "Vuoti", "lines": [{"Vuoto": "CR{R}", "ManualDeliveredQty": 2}]}]})"};
    return {
        {"Customer",
         {{std::string("doc ") + kCustomersNs,
           R"({"header": {"ERP_CustSupp_CustSupp": "CLI{R}"}})"},
          {std::string("doc ") + kItemsNs, wine}},
         {std::string("doc ") + kNotesNs, note},
         {std::string("doc ") + kCustomersNs + " --key CustSupp=CLI{R} --delete", ""},
         "SELECT COUNT(*) FROM ERP_SaleDoc d WHERE NOT EXISTS (SELECT 1 FROM ERP_CustSupp c "
         "WHERE c.CustSupp = d.CustSupp AND c.CustSuppType = d.CustSuppType)"},
        {"Container",
         {crate},
         crateNote,
         {std::string("doc ") + kItemsNs + " --key Item=CR{R} --delete", ""},
         "SELECT COUNT(*) FROM QV_SaleEmptyMovDetail r WHERE r.Empty <> '' AND NOT EXISTS "
         "(SELECT 1 FROM ERP_Item i WHERE i.Item = r.Empty)"},
        // The crate stops being a container ("Vuoto Vendite" unticked) while a note posts it.
        {"ContainerFlagSwitchedOff",
         {crate},
         crateNote,
         {std::string("doc ") + kItemsNs + " --key Item=CR{R}",
          R"({"header": {"QV_SaleEmpty_IsEmpty": false}})"},
         "SELECT COUNT(*) FROM QV_SaleEmptyMovDetail r WHERE r.Empty <> '' AND NOT EXISTS "
         "(SELECT 1 FROM QV_SaleEmpty e WHERE e.Empty = r.Empty AND e.IsEmpty = 1)"},
        {"NoteBeingReturned",
         {{std::string("doc ") + kCustomersNs,
           R"({"header": {"ERP_CustSupp_CustSupp": "CLI{R}"}})"},
          {std::string("doc ") + kItemsNs, wine},
          {std::string("doc ") + kNotesNs, note}},
         {std::string("doc ") + kReturnsNs,
          R"({"header": {"ERP_SaleDoc_CustSupp": "CLI{R}"},
              "lines": [{"Item": "VINO{R}", "Qty": 1, "ReferenceDocId": {ID}}]})"},
         {std::string("doc ") + kNotesNs + " --key SaleDocId={ID} --delete", ""},
         "SELECT COUNT(*) FROM ERP_SaleDocDetail l WHERE l.ReferenceDocId <> 0 AND NOT EXISTS "
         "(SELECT 1 FROM ERP_SaleDoc d WHERE d.SaleDocId = l.ReferenceDocId)"},
    };
}

class TwoWritersTest : public SeededDemoScenario {
protected:
    TwoWritersTest() : SeededDemoScenario("calicore-two-writers-") {}

    // `text` with the round and the last sales document in place.
    std::string Fill(std::string text) const {
        for (const auto& [mark, value] :
             {std::pair<std::string, std::string>{"{R}", std::to_string(m_nRound)},
              {"{ID}", std::to_string(Scalar("SELECT COALESCE(MAX(SaleDocId), 0) FROM "
                                             "ERP_SaleDoc"))}})
            for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at))
                text.replace(at, mark.size(), value);
        return text;
    }
    // The command line of `command` on the company, its JSON in a file of its own.
    std::string Line(const UserCommand& command, const std::string& tag) const {
        std::string line = Fill(command.arguments) + " --db " + Db() + " --date 2026-03-10";
        if (command.json.empty()) return line;
        const fs::path file = folder / (tag + ".json");
        std::ofstream(file) << Fill(command.json);
        return line + " --json '" + file.string() + "'";
    }
    ProgramRun Run(const UserCommand& command, const std::string& tag = "step") const {
        return Calicore(Line(command, tag));
    }
    void Make(const std::vector<UserCommand>& commands) const {
        for (const UserCommand& command : commands) {
            const ProgramRun run = Run(command);
            ASSERT_EQ(run.exitCode, 0) << command.arguments << "\n" << run.output;
        }
    }
    // `held` is stopped before its `nth` outermost transaction begins; `other` runs to its end
    // meanwhile; then `held` goes on.
    std::pair<ProgramRun, ProgramRun> Meet(const UserCommand& held, int nth,
                                           const UserCommand& other) {
        const std::string line = Line(held, "held");
        const MeetingRuns runs =
            RunCalicoreMeeting(line, nth, Line(other, "other"), folder / "held");
        EXPECT_TRUE(runs.reached) << "the held program never reached its transaction: "
                                  << runs.held.output;
        return {runs.held, runs.other};
    }
    std::pair<ProgramRun, ProgramRun> AtOnce(const UserCommand& a, const UserCommand& b) const {
        return RunCalicoreAtOnce(Line(a, "a"), Line(b, "b"));
    }
    long long Scalar(const std::string& sql) const {
        return std::get<long long>(Query(sql).front().front());
    }

    int m_nRound = 9;
};

class DeletionRacingASaveTest : public TwoWritersTest,
                                public ::testing::WithParamInterface<DeletionCase> {};

// The record goes while the document is being saved: the save, which typed it while it was
// there, is refused under its write lock, and nothing names the gone record.
TEST_P(DeletionRacingASaveTest, TheSaveAfterTheDeletionIsRefused) {
    const DeletionCase& use = GetParam();
    ASSERT_NO_FATAL_FAILURE(Make(use.make));
    const auto [save, deletion] = Meet(use.save, 1, use.deletion);
    ASSERT_EQ(deletion.exitCode, 0) << deletion.output;
    EXPECT_EQ(save.exitCode, 1) << save.output;
    EXPECT_THAT(save.output, HasSubstr("does not exist")) << save.output;
    EXPECT_EQ(Scalar(use.dangling), 0);
}

// The other way round: the deletion that comes second finds the document and is refused.
TEST_P(DeletionRacingASaveTest, TheDeletionAfterTheSaveIsRefused) {
    const DeletionCase& use = GetParam();
    ASSERT_NO_FATAL_FAILURE(Make(use.make));
    const auto [deletion, save] = Meet(use.deletion, 1, use.save);
    ASSERT_EQ(save.exitCode, 0) << save.output;
    EXPECT_EQ(deletion.exitCode, 1) << deletion.output;
    EXPECT_THAT(deletion.output, HasSubstr("is in use and cannot be deleted"));
    EXPECT_EQ(Scalar(use.dangling), 0);
}

// Run at once, round after round on records of the round's own: never do both succeed, never
// is a gone record named.
TEST_P(DeletionRacingASaveTest, AtOnceOneOfTheTwoWins) {
    const DeletionCase& use = GetParam();
    for (m_nRound = 1; m_nRound <= 4; ++m_nRound) {
        ASSERT_NO_FATAL_FAILURE(Make(use.make));
        const auto [save, deletion] = AtOnce(use.save, use.deletion);
        EXPECT_THAT(save.exitCode, AnyOf(0, 1)) << save.output;
        EXPECT_THAT(deletion.exitCode, AnyOf(0, 1)) << deletion.output;
        EXPECT_FALSE(save.exitCode == 0 && deletion.exitCode == 0) << "round " << m_nRound << ":\n"
                                                                   << save.output << "\n"
                                                                   << deletion.output;
        EXPECT_EQ(Scalar(use.dangling), 0) << "round " << m_nRound;
    }
}

INSTANTIATE_TEST_SUITE_P(Records, DeletionRacingASaveTest, ::testing::ValuesIn(DeletionCases()),
                         [](const auto& info) { return std::string(info.param.name); });

// Cargo plans: an order of two lines, two vehicles.
class TwoPlansTest : public TwoWritersTest {
protected:
    void SetUp() override {
        TwoWritersTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(Make({
            {std::string("doc ") + kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V1"}})"},
            {std::string("doc ") + kVehiclesNs, R"({"header": {"VE_Vehicles_Vehicle": "V2"}})"},
            {std::string("doc ") + kOrdersNs,
             R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
                 "lines": [{"Item": "BIRRA66", "Qty": 12}, {"Item": "BIRRA66", "Qty": 24}]})"},
        }));
    }
    static UserCommand HandPlan(const std::string& vehicle) {
        return {std::string("doc ") + kPlansNs,
                R"({"header": {"CP_CargoPlan_Vehicle": ")" + vehicle +
                    R"(", "CP_CargoPlan_DeliveryDate": "2026-03-12"},
                    "lines": [{"NROrdine": "1", "Position": 1}]})"};
    }
    // Each order line on one plan at most.
    long long Doubled() const {
        return Scalar(
            "SELECT COUNT(*) FROM (SELECT SaleOrd_Id, Position FROM CP_CargoPlanDetail "
            "GROUP BY SaleOrd_Id, Position HAVING COUNT(*) > 1)");
    }
};

// The second plan is numbered as the first was when both were prepared: its save still finds
// the line on the first, whatever number the first took.
TEST_F(TwoPlansTest, TwoNewPlansOfOneOrderLineStoreItOnce) {
    const auto [second, first] = Meet(HandPlan("V2"), 1, HandPlan("V1"));
    ASSERT_EQ(first.exitCode, 0) << first.output;
    EXPECT_EQ(second.exitCode, 1) << second.output;
    EXPECT_THAT(second.output, HasSubstr("già caricata nel piano di carico"));
    EXPECT_EQ(Query("SELECT p.Vehicle, d.Position FROM CP_CargoPlan p JOIN CP_CargoPlanDetail d "
                    "ON d.CargoPlan_Id = p.CargoPlan_Id"),
              (std::vector<std::vector<DbValue>>{{"V1", 1LL}}));

    for (int round = 0; round < 4; ++round) {
        const auto [a, b] = AtOnce(HandPlan("V1"), HandPlan("V2"));
        EXPECT_EQ(a.exitCode, 1) << a.output;
        EXPECT_EQ(b.exitCode, 1) << b.output;
    }
    EXPECT_EQ(Doubled(), 0);
    EXPECT_EQ(Count("CP_CargoPlan"), 1);
}

// A hand plan saved while the wizard, which listed the line as unplanned, generates its plans:
// the wizard's plans are refused whole, its order named as changed since the list, and the
// line stays on the hand plan only.
TEST_F(TwoPlansTest, AHandPlanBesideTheWizardKeepsTheLineOnOnePlan) {
    const UserCommand wizard{std::string("run ") + kCargoWizardNs, R"({
        "pages": [{}, {"header": {"DataConsegna": "2026-03-12"}},
                  {"grid": "WizardCargoPlanBody", "lines": [{"row": 1, "Automezzo": "V1"}]},
                  {}, {}]})"};
    // Its first transaction lists the orders; the second stores the plans.
    const auto [generated, hand] = Meet(wizard, 2, HandPlan("V2"));
    ASSERT_EQ(hand.exitCode, 0) << hand.output;
    EXPECT_EQ(generated.exitCode, 1) << generated.output;
    EXPECT_THAT(generated.output, HasSubstr("Ordine 1 cambiato dopo l'elenco: changed by another"));
    EXPECT_EQ(Doubled(), 0);
    EXPECT_EQ(Query("SELECT Vehicle FROM CP_CargoPlan"),
              (std::vector<std::vector<DbValue>>{{"V2"}}));

    for (int round = 0; round < 3; ++round) {
        const auto [w, h] = AtOnce(wizard, HandPlan("V1"));
        EXPECT_THAT(w.exitCode, AnyOf(0, 1)) << w.output;
        EXPECT_THAT(h.exitCode, AnyOf(0, 1)) << h.output;
    }
    EXPECT_EQ(Doubled(), 0);
}

// Two orders loading one customer quotation, each listed it as free: the quotation goes into
// the order saved first, the other is refused under its write lock.
TEST_F(TwoWritersTest, TwoOrdersLoadingOneQuotationCarryItOnce) {
    const UserCommand quotation{std::string("doc ") + kQuotationsNs,
                                R"({"header": {"ERP_CustQuotas_CustSupp": "BAR01"},
                                    "lines": [{"Item": "BIRRA66", "Packs": 10}]})"};
    const UserCommand load{std::string("doc ") + kOrdersNs,
                           R"({"header": {"ERP_SalesOrder_CustSupp": "BAR01"},
                               "load": {"finder": "ERP.Sales.LoadingForms.CustQuotaLoading",
                                        "documents": ["{R}"]}})"};
    const char* carriers =
        "SELECT COUNT(DISTINCT SaleOrdId) FROM ERP_SaleOrdDetails WHERE CustQuotaId = "
        "(SELECT CustQuotaId FROM ERP_CustQuotas WHERE QuotationNo = '{R}')";
    m_nRound = 1;
    ASSERT_NO_FATAL_FAILURE(Make({quotation}));
    const auto [held, other] = Meet(load, 1, load);
    ASSERT_EQ(other.exitCode, 0) << other.output;
    EXPECT_EQ(held.exitCode, 1) << held.output;
    // The load's copy of the quotation, marked meanwhile by the other order, meets its change
    // first; the check of the quotation's carrier holds behind it.
    EXPECT_THAT(held.output, AnyOf(HasSubstr("è già caricata nell'ordine"),
                                   HasSubstr("cambiato dopo il caricamento: changed by another")));
    EXPECT_EQ(Scalar(Fill(carriers)), 1);
    EXPECT_EQ(Count("ERP_SalesOrder"), 1);

    m_nRound = 2;
    ASSERT_NO_FATAL_FAILURE(Make({quotation}));
    const auto [a, b] = AtOnce(load, load);
    EXPECT_THAT(a.exitCode, AnyOf(0, 1)) << a.output;
    EXPECT_THAT(b.exitCode, AnyOf(0, 1)) << b.output;
    EXPECT_EQ(Scalar(Fill(carriers)), 1);
}

// The plan wizard listed an item of its supplier while another user deleted the pair of the
// two: its plan lines, of a pair that is gone, are refused at its commit, and none is stored.
TEST_F(TwoWritersTest, ThePlanWizardRefusesLinesOfAPairDeletedMeanwhile) {
    ASSERT_NO_FATAL_FAILURE(Make({
        {"doc ERP.CustomersSuppliers.Documents.Suppliers",
         R"({"header": {"ERP_CustSupp_CustSupp": "FPW"}})"},
        {std::string("doc ") + kItemsNs,
         R"({"header": {"ERP_Item_Item": "BPW", "ERP_Item_BaseUoM": "BT",
             "ERP_Item_HasSuppliers": true}})"},
        {"doc ERP.Items.Documents.ItemsSuppliers",
         R"({"header": {"ERP_ItemSuppliers_Item": "BPW", "ERP_ItemSuppliers_Supplier": "FPW"}})"},
    }));
    const UserCommand wizard{"run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan",
                             R"({"pages": [{"header": {"Supplier": "FPW", "InvoiceDiscount": true}},
        {}, {}, {"grid": "WizardCommPlan", "lines": [
        {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})"};
    const UserCommand deletion{
        "doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BPW&Supplier=FPW' --delete", ""};
    const auto [planned, deleted] = Meet(wizard, 1, deletion);
    ASSERT_EQ(deleted.exitCode, 0) << deleted.output;
    EXPECT_EQ(planned.exitCode, 1) << planned.output;
    // The wizard's own check of what it listed meets the deletion first; the commit's check of
    // the pair holds behind it for every road that writes plan lines.
    EXPECT_THAT(planned.output,
                AnyOf(HasSubstr("l'articolo BPW del fornitore FPW è cambiato nel frattempo"),
                      HasSubstr("supplier of item BPW FPW, named by invoice discount lines of "
                                "supplier plans, does not exist")));
    EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_ItemSuppDiscounts WHERE Item = 'BPW'"), 0);
}

// Another user's return takes back a crate that an empties return typed against the balance
// it listed, while that return waits: what it typed is no longer there to take back, so it is
// refused, naming the crate, and books nothing. (Returns that fit what is left all book: the
// returns at once of the host's sales batches.)
TEST_F(TwoWritersTest, AnEmptiesReturnOfABalanceTakenMeanwhileIsRefused) {
    ASSERT_NO_FATAL_FAILURE(Make({{std::string("doc ") + kNotesNs,
                                   R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                       "ERP_SaleDoc_InventoryReason": "VEN"},
                                       "lines": [{"Item": "BIRRA66", "Packs": 2}]})"}}));
    const auto back = [](int crates) {
        return UserCommand{std::string("run ") + kEmptiesReturnNs,
                           R"({"header": {"Specificatore": "BAR01"},
                               "commands": ["Start", {"lines": [{"row": 1, "Quantity": )" +
                               std::to_string(crates) + R"(}]}, "Start"]})"};
    };
    const std::string returns = "ERP_SaleDoc WHERE DocumentType = 3407877";
    const long long before = Count(returns);
    const auto [held, other] = Meet(back(2), 1, back(1));
    ASSERT_EQ(other.exitCode, 0) << other.output;
    EXPECT_EQ(held.exitCode, 1) << held.output;
    EXPECT_THAT(held.output, HasSubstr("Saldo del vuoto CASSA12 del cliente BAR01 cambiato dopo "
                                       "l'elenco: changed by another user"));
    EXPECT_EQ(Count(returns), before + 1);
}

// A delivery note changed while deferred invoicing waits before its run: the run reads the
// notes under its write lock, so the invoice carries the note as stored, not as it was.
TEST_F(TwoWritersTest, DeferredInvoicingInvoicesTheNotesAsTheyAreWhenItWrites) {
    ASSERT_NO_FATAL_FAILURE(Make({{std::string("doc ") + kNotesNs,
                                   R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                       "ERP_SaleDoc_InventoryReason": "VEN"},
                                       "lines": [{"Item": "BIRRA66", "Packs": 5}]})"}}));
    const std::string note = Fill("{ID}");
    const auto [invoicing, edit] = Meet(
        {std::string("run ") + kDeferredInvoicingNs, R"({"header": {"IssuedOnly": false}})"}, 1,
        {std::string("doc ") + kNotesNs + " --key SaleDocId=" + note,
         R"({"lines": [{"row": 1, "Packs": 7}]})"});
    ASSERT_EQ(edit.exitCode, 0) << edit.output;
    ASSERT_EQ(invoicing.exitCode, 0) << invoicing.output;
    EXPECT_EQ(Query("SELECT Packs FROM ERP_SaleDocDetail WHERE ReferenceDocId = " + note +
                    " AND DocumentType = 3407874"),
              (std::vector<std::vector<DbValue>>{{7.0}}));
}

// Batches that copy or post what they read, each held just before its write transaction while
// another user changes a record it reads: they read under their write lock, so what they write
// is made of what the other user stored, and a customer whose rows are gone since the list is
// named and copied with nothing.
TEST_F(TwoWritersTest, BatchesWriteWhatIsStoredWhenTheyWrite) {
    const RoadCompanies::Command category = RoadCompanies::AdvertisingCategory();
    const auto budget = [](const std::string& lines) {
        return UserCommand{std::string("doc ") + kCustomersNs + " --key CustSupp=BAR01",
                           R"({"grid": "CustomerBudget", "lines": )" + lines + "}"};
    };
    const UserCommand twoRows = budget(R"([{"Massimale": 1000, "DiscountFormula": "2"},
                   {"Massimale": 2000, "DiscountFormula": "3"}])");
    ASSERT_NO_FATAL_FAILURE(Make({
        {"doc ERP.Company.Documents.FiscalYears",
         R"({"header": {"ERP_CompanyFiscalYears_FiscalYear": 2027}})"},
        {category.args, category.json},
        {std::string("doc ") + kItemsNs,
         R"({"header": {"ERP_Item_Item": "ESPO", "ERP_Item_BaseUoM": "NR",
             "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
             "QV_AdvItems_Category": "FR"}})"},
        // Saved without its movement, which the generation makes.
        {"doc ERP.Sales.Documents.Invoice",
         R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [{"Item": "ESPO", "Packs": 35}],
             "operations": {"AdvertisingMaterial": false}})"},
        twoRows,
    }));
    const std::string invoice = Fill("{ID}");

    {
        SCOPED_TRACE("plan copy: a line of the plan copied changed");
        const auto [copy, edit] =
            Meet({"run Calicore.DezudAreduvurodo.BatchDocuments.CopiaPiano",
                  R"({"header": {"PlanDate": "2026-03-10", "DaData": "2027-01-01"}})"},
                 1,
                 {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=BIRRA66&Supplier=BIRRIFICIO'",
                  R"({"grid": "ItemSuppDiscounts", "lines": [{"row": 1, "DiscountValue": 12}]})"});
        ASSERT_EQ(edit.exitCode, 0) << edit.output;
        ASSERT_EQ(copy.exitCode, 0) << copy.output;
        EXPECT_EQ(Query("SELECT Line, DiscountValue, Startingdate FROM QV_ItemSuppDiscounts WHERE "
                        "FiscalYear = 2027 AND Item = 'BIRRA66' AND Supplier = 'BIRRIFICIO'"),
                  (std::vector<std::vector<DbValue>>{{1LL, 12.0, "2027-01-01 00:00:00"}}));
    }
    {
        SCOPED_TRACE("advertising generation: the advertising line of an invoice changed");
        const auto [generation, edit] =
            Meet({"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita",
                  R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})"},
                 1,
                 {"doc ERP.Sales.Documents.Invoice --key SaleDocId=" + invoice,
                  R"({"lines": [{"row": 1, "Packs": 150}],
                 "operations": {"AdvertisingMaterial": false}})"});
        ASSERT_EQ(edit.exitCode, 0) << edit.output;
        ASSERT_EQ(generation.exitCode, 0) << generation.output;
        // 150 pieces reach the second band of FR, 20 once; the 35 first typed earned 30.
        EXPECT_EQ(Query("SELECT Item, Qty, Matured FROM QV_AdvMaterialDetail WHERE Document_Id = " +
                        invoice),
                  (std::vector<std::vector<DbValue>>{{"ESPO", 150.0, 20.0}}));
        EXPECT_EQ(Scalar("SELECT IsExecuted FROM QV_AdvDocument WHERE Document_Id = " + invoice),
                  1);
    }

    const UserCommand copyBudget{"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.CopiaBudget",
                                 R"({"header": {"OldFiscalYear": 2026, "NewFiscalYear": 2027},
            "commands": ["Start", {"lines": [{"row": 1, "Sel.": true}]}, 41000]})"};
    const std::string copied =
        "SELECT Line, HigherQuota, DiscountFormula FROM QV_CustomerBudget WHERE Customer = "
        "'BAR01' AND FiscalYear = 2027 ORDER BY Line";
    {
        SCOPED_TRACE("budget copy: the rows of the customer listed deleted");
        const auto [copy, edit] = Meet(
            copyBudget, 1, budget(R"([{"row": 1, "delete": true}, {"row": 1, "delete": true}])"));
        ASSERT_EQ(edit.exitCode, 0) << edit.output;
        EXPECT_EQ(copy.exitCode, 1) << copy.output;
        EXPECT_THAT(copy.output,
                    HasSubstr("Budget del cliente BAR01 dell'esercizio 2026 cambiato dopo "
                              "l'elenco: changed by another user"));
        EXPECT_THAT(copy.output, Not(HasSubstr("OPERAZIONE CONCLUSA.")));
        EXPECT_EQ(Scalar("SELECT COUNT(*) FROM QV_CustomerBudget"), 0);
    }
    {
        SCOPED_TRACE("budget copy: a row of the customer listed changed");
        ASSERT_NO_FATAL_FAILURE(Make({twoRows}));
        const auto [copy, edit] = Meet(copyBudget, 1, budget(R"([{"row": 1, "Massimale": 1500}])"));
        ASSERT_EQ(edit.exitCode, 0) << edit.output;
        ASSERT_EQ(copy.exitCode, 0) << copy.output;
        EXPECT_EQ(Query(copied),
                  (std::vector<std::vector<DbValue>>{{1LL, 1500.0, "2"}, {2LL, 2000.0, "3"}}));
    }
}

// A loader copies what a document holds when the user loads it, and a lot run lists the stock
// before its start: each, held just before its write transaction while another user changes
// what it copied, refuses the save naming the document changed, or writes the stock as stored.
TEST_F(TwoWritersTest, LoadersAndTheLotRunWriteWhatIsStoredWhenTheyWrite) {
    {
        SCOPED_TRACE("an invoice loading a note whose manual crates change");
        ASSERT_NO_FATAL_FAILURE(Make({{"doc Calicore.QVServer.Documents.DeliveryNotes",
                                       R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                                           "commands": [{"grid": "Vuoti", "lines": [
                                           {"Vuoto": "CASSA12", "ManualDeliveredQty": 3}]}]})"}}));
        const std::string note = Fill("{ID}");
        const UserCommand invoice{"doc ERP.Sales.Documents.Invoice",
                                  R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                                      "load": {"finder": "ERP.Sales.LoadingForms.DNLoading",
                                               "documents": [)" +
                                      note + "]}}"};
        const auto [invoiced, edit] =
            Meet(invoice, 1,
                 {"doc Calicore.QVServer.Documents.DeliveryNotes --key SaleDocId=" + note,
                  R"({"grid": "Vuoti", "lines": [{"row": 1, "ManualDeliveredQty": 7}]})"});
        ASSERT_EQ(edit.exitCode, 0) << edit.output;
        EXPECT_EQ(invoiced.exitCode, 1) << invoiced.output;
        EXPECT_THAT(invoiced.output, HasSubstr("changed by another user"));
        const std::string noteRows =
            "SELECT ManualDeliveredQty, Invoiced FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
            note;
        EXPECT_EQ(Query(noteRows), (std::vector<std::vector<DbValue>>{{7.0, 0LL}}));
        // Loaded again, the invoice carries the note as it is.
        const ProgramRun again = Run(invoice);
        ASSERT_EQ(again.exitCode, 0) << again.output;
        EXPECT_EQ(Query(noteRows), (std::vector<std::vector<DbValue>>{{7.0, 1LL}}));
        EXPECT_EQ(Query("SELECT SUM(ManualDeliveredQty) FROM QV_SaleEmptyMovDetail WHERE "
                        "Document_Id = " +
                        Fill("{ID}")),
                  (std::vector<std::vector<DbValue>>{{7.0}}));
    }
    {
        SCOPED_TRACE("the lot initialisation while stock is received");
        const auto receipt = [](int bottles) {
            return UserCommand{"doc ERP.Inventory.Documents.InventoryEntries",
                               R"({"header": {"ERP_InventoryEntries_Reason": "ACQ",
                                   "ERP_InventoryEntries_StoragePhase1": "SEDE"},
                                   "lines": [{"Item": "LOTB", "Qty": )" +
                                   std::to_string(bottles) + "}]}"};
        };
        ASSERT_NO_FATAL_FAILURE(Make({{std::string("doc ") + kItemsNs,
                                       R"({"header": {"ERP_Item_Item": "LOTB",
                                           "ERP_Item_BaseUoM": "BT",
                                           "ERP_ItemsGoodsData_LotManaged": true}})"},
                                      receipt(6)}));
        const auto [lots, received] =
            Meet({"run Calicore.DezudAreduvurodo.BatchDocuments.InizializzazioneLotti",
                  R"({"header": {"Lotto": "L1", "Deposito": "SEDE"},
                      "commands": ["GeneraLotti"], "answers": ["yes"]})"},
                 1, receipt(12));
        ASSERT_EQ(received.exitCode, 0) << received.output;
        ASSERT_EQ(lots.exitCode, 0) << lots.output;
        EXPECT_EQ(Query("SELECT l.OnHandQty, s.OnHandQty FROM ERP_Lots l JOIN ERP_LotsStoragesQty "
                        "s ON s.Item = l.Item AND s.Lot = l.Lot WHERE l.Item = 'LOTB'"),
                  (std::vector<std::vector<DbValue>>{{18.0, 18.0}}));
    }
}

}  // namespace
