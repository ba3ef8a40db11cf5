// Every road that writes, walked through calicore with every library loaded, killed just before
// each of its commits in turn and made to fail at each: the next command finds the whole
// company (every table) as the road leaves it whole or as it was before the road, never
// anything in between. A failed commit exits 1 with nothing stored, or 3 naming the stored
// record with what it owes finished by the next command.
#include <gmock/gmock.h>

#include <filesystem>
#include <string>
#include <vector>

#include "RoadCompanies.h"
#include "testing/CompanyFilesScenario.h"
#include "testing/CompanyRows.h"
#include "testing/TestKillSetting.h"

using ::testing::HasSubstr;

namespace {

namespace fs = std::filesystem;
using Rows = CompanyRows::Rows;

// Used bare to enter a new note, and with " --key SaleDocId=1 --delete" appended to delete a
// stored one; the appending needs a std::string on the left, since this is a plain character
// pointer.
constexpr const char* kNotes = "doc ERP.Sales.Documents.DeliveryNotes";
// The roads that follow this note rely on its values: the loan return repeats the serial number
// FR-0200, the customer and the branch, and gives ReferenceDocId 1, while the deletion gives
// SaleDocId=1. Both ids count on this being the first sale document entered in the company, so
// change these values together.
constexpr const char* kLoanNote = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
    "ERP_SaleDoc_InventoryReason": "CONSC", "ERP_SaleDocShipping_Branch": "B1"},
    "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200"}]})";
// Typed into both the bill of lading and the purchase invoice: it names only the supplier in the
// header and no grid, so one text serves the two documents.
constexpr const char* kPlanBill = R"({"header": {"ERP_PurchaseDoc_Supplier": "BIRRIFICIO"},
    "lines": [{"Item": "BIRRA66", "Qty": 24, "UnitValue": 1.2}]})";
// Entered in three orders: with no plan stored, after a plan, and before the plan that the
// re-valuation then applies.
constexpr const char* kEUInvoice = R"({"header": {"ERP_PurchaseDoc_Supplier": "EU"},
    "grid": "41119", "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
constexpr const char* kEUPlan = "run Calicore.DezudAreduvurodo.BatchDocuments.WizardCreaCommPlan";
// Pages are given by position, so the two empty objects hold the places of pages where nothing is
// typed. Without them the plan's lines would be offered to the second page instead of the fourth.
constexpr const char* kEUPlanPages = R"({"pages": [{"header": {"Supplier": "EU",
    "InvoiceDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
    {"Descrizione": "a", "DiscountValue": 10, "Startingdate": "2026-01-01"}]}]})";
// An invoice giving a fridge, whose advertising movement is left to the generation batch.
constexpr const char* kAdvSilentInvoice = R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
    "lines": [{"Item": "FRIGO", "Qty": 35, "SaleType": 3670016}],
    "operations": {"AdvertisingMaterial": false}})";
constexpr const char* kReturnToSupplier = "doc ERP.Sales.Documents.ReturnToSupplier";
// Goes through two roads, once as the document that is stopped and once entered whole so that its
// deletion can be stopped.
constexpr const char* kSupplierReturn = R"({"header": {"ERP_SaleDoc_CustSupp": "S1",
    "ERP_SaleDoc_InventoryReason": "RESO"}, "grid": "41969",
    "lines": [{"Item": "BEER", "UoM": "CT", "Qty": 5, "UnitValue": 10}]})";
// Differs from kEUPlanPages in setting CommDiscount instead of InvoiceDiscount and in its discount
// of 3 instead of 10. The re-valuation road enters it after the invoice, so the purchase is
// already stored when the plan arrives.
constexpr const char* kEUCommPlanPages = R"({"pages": [{"header": {"Supplier": "EU",
    "CommDiscount": true}}, {}, {}, {"grid": "WizardCommPlan", "lines": [
    {"Descrizione": "b", "DiscountValue": 3, "Startingdate": "2026-01-01"}]}]})";
// The same text is written out again in the empties note and in the deferred invoicing of two
// customers, so a change made here does not reach those roads.
constexpr const char* kBarNote = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
    "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})";
// Has no "operations" part, unlike kAdvSilentInvoice, which turns AdvertisingMaterial off; here
// the advertising work stays with the invoice's own save and is stopped along with it.
constexpr const char* kAdvInvoice = R"({"header": {"ERP_SaleDoc_CustSupp": "C001"},
    "lines": [{"Item": "FRIGO", "Qty": 35}]})";

using Command = CompanyFilesScenario::Command;

// What is entered first, unkilled, then the road killed or failed. A batch commits each
// document on its own: stopped, it may keep the documents it finished, and run again it does
// the rest, to the whole run's company.
struct Road {
    // Shown in the trace of every failure, which is how a failing road is told from the others of
    // its group.
    const char* name;
    // Entered on a fresh copy of the group's company, so no road sees another's documents. That is
    // why several roads can each count on their first document having id 1.
    std::vector<Command> before;
    // Run once whole and then again for each commit stopped, so it must do the same work every
    // time from the same company. Its opening word also matters: "run " decides which message is
    // expected when it exits 3.
    Command road;
    // Loosens one check only: a company that is neither as before nor whole is allowed if running
    // the road again completes it. Leave it false for a run that must be all or nothing, as the
    // cargo wizard does.
    bool batch = false;
};

// Roads on one company: seeded by "calicore demo --seed" or made with init, then given its
// master data.
struct Group {
    // Becomes the last part of the test's name, so it must be unique and hold only letters, digits
    // and underscores, as GoogleTest requires.
    const char* name;
    bool demo;
    // Entered once for the group, before any road; each road then starts from a copy of the
    // result.
    std::vector<Command> masters;
    std::vector<Road> roads;
};

// Returned by value and copied by ValuesIn. The name pointers stay good in those copies because
// they point at string literals.
std::vector<Group> Groups() {
    // The first road stops this note itself; the four after it enter it whole as their starting
    // point.
    const Command loanNote{kNotes, kLoanNote};
    return {
        {"DemoLoans",
         true,
         {},
         {{"loan note", {}, loanNote},
          {"loan return",
           {loanNote},
           {"doc ERP.Sales.Documents.ReturnsFromCustomer", R"({"header": {
                "ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "RESC",
                "ERP_SaleDoc_ReturnInventoryReason": "RESOC", "ERP_SaleDocShipping_Branch": "B1"},
                "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0200",
                           "ReferenceDocId": 1}]})"}},
          {"loan note deletion",
           {loanNote},
           {std::string(kNotes) + " --key SaleDocId=1 --delete", ""}},
          {"loan rebuild",
           {loanNote},
           {"run Calicore.Rizezudu.BatchDocuments.RicostruzioneRizezudu",
            R"({"header": {"Movements": true, "Contracts": true}})"}},
          {"sale wizard",
           {loanNote},
           {"run Calicore.Rizezudu.BatchDocuments.WizardRizezudu",
            R"({"pages": [{"header": {"Cliente": "BAR01", "Sede": "B1"}},
                {"grid": "RizezuduList", "lines": [{"row": 1, "Sel": true}]},
                {"header": {"Stampa": false}}]})"}}}},
        {"DemoPlanAndEmpties",
         true,
         {},
         {{"empties note", {}, {kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})"}},
          {"bill of lading with a plan",
           {},
           {"doc ERP.Purchases.Documents.BillOfLading", kPlanBill}},
          {"purchase invoice with a plan",
           {},
           {"doc ERP.Purchases.Documents.Invoice", kPlanBill}}}},
        {"DemoSalesBatches",
         true,
         {},
         {{"deferred invoicing of two customers",
           {{kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 2}]})"},
            {kNotes, R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02",
                "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [{"Item": "BIRRA66", "Packs": 3}]})"}},
           {"run ERP.Sales.BatchDocuments.DeferredInvoicing",
            R"({"header": {"IssuedOnly": false}})"},
           true},
          {"price-list wizard",
           {{"doc ERP.Items.Documents.Items --key Item=BIRRA66",
             R"({"grid": "10231", "lines": [{"PriceList": "L1", "Price": 1}]})"},
            {"doc ERP.Items.Documents.Items --key Item=FRIGO",
             R"({"grid": "10231", "lines": [{"PriceList": "L1", "Price": 300}]})"}},
           {"run ERP.Items.BatchDocuments.PriceListsWizard", R"({"pages": [
                {"header": {"PriceList": "L1"}}, {"header": {"Markup": 10}}]})"},
           true},
          {"end-of-year budget with its credit note",
           {{"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
             R"({"grid": "CustomerBudget", "lines": [{"Massimale": 10, "ScontoValore": 0.1}]})"},
            {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "PREMIO",
                "ERP_Item_Description": "Premio di fine anno", "ERP_Item_BaseUoM": "NR"}})"},
            {"doc ERP.Accounting.Documents.PaymentTerms",
             R"({"header": {"ERP_PaymentTerms_Payment": "RB30"}})"},
            {"doc ERP.Accounting.Documents.AccountingTemplates",
             R"({"header": {"ERP_AccountingTemplates_Template": "NC"}})"},
            {"doc Calicore.VuvaradEzovovuzoviv.Documents.VuvaradEzovovuzovivDefault",
             R"({"header": {"QV_AgreementsDefault_ItemBudget": "PREMIO",
                "QV_AgreementsDefault_PymtTermBudget": "RB30",
                "QV_AgreementsDefault_TemplateBudget": "NC"}})"},
            {"doc ERP.Sales.Documents.Invoice", R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
                "lines": [{"Item": "BIRRA66", "Packs": 20}]})"}},
           {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.EndYearBudget",
            R"({"pages": [{"header": {"year": 2026}},
                {"grid": "BudgetBody", "lines": [{"row": 1, "Sel.": true}]},
                {"header": {"GeneraDoc": true}}]})"},
           true},
          {"cargo wizard",
           {{"doc Calicore.RovirAdAvorov.Documents.Vehicles", R"({"header": {
                "VE_Vehicles_Vehicle": "V1", "VE_Vehicles_GrossWeight": 3500,
                "VE_Vehicles_GrossVolume": 10}})"},
            {"doc ERP.Sales.Documents.SaleOrder", R"({"header": {"ERP_SalesOrder_CustSupp":
                "BAR01"}, "lines": [{"Item": "BIRRA66", "Packs": 10}]})"}},
           {"run Calicore.RovirAdAvorov.BatchDocuments.WizardCargoPlan", R"({"pages": [{},
                {"header": {"DataConsegna": "2026-03-10"}}, {"grid": "WizardCargoPlanBody",
                "lines": [{"row": 1, "Automezzo": "V1"}]}, {}, {}]})"}}}},
        // The marks a document sets on those it comes from, and the deferred invoicing that
        // strips its invoices.
        {"DemoMarks",
         true,
         {},
         {{"deferred invoicing removing the invoices' grids",
           {{kNotes, kBarNote}},
           {"run ERP.Sales.BatchDocuments.DeferredInvoicing",
            R"({"header": {"IssuedOnly": false, "RemoveProducedData": true}})"}},
          {"fulfilment note deleted",
           {{"doc ERP.Sales.Documents.SaleOrder", R"({"header": {"ERP_SalesOrder_CustSupp":
                "BAR01"}, "lines": [{"Item": "BIRRA66", "Packs": 4}]})"},
            {"run ERP.Sales.BatchDocuments.SaleOrdersFulfilment",
             R"({"header": {"Customer": "BAR01", "InventoryReason": "VEN"},
                 "lines": [{"row": 1, "Selected": true}]})"}},
           {std::string(kNotes) + " --key SaleDocId=1 --delete", ""}},
          {"invoice loaded from a note of crates alone",
           {{"doc Calicore.QVServer.Documents.DeliveryNotes", R"({"header": {
                "ERP_SaleDoc_CustSupp": "BAR01"}, "commands": [{"grid": "Vuoti",
                "lines": [{"Vuoto": "CASSA12", "ManualDeliveredQty": 2}]}]})"}},
           {"run ERP.Sales.LoadingForms.DNLoading", R"({"header": {"Customer": "BAR01",
                "Target": "Invoice"}, "lines": [{"row": 1, "Selected": true}]})"}},
          {"purchase invoice that summarised a bill deleted",
           {{"doc ERP.Purchases.Documents.BillOfLading", kPlanBill},
            {"doc ERP.Purchases.Documents.Invoice", R"({"header": {
                "ERP_PurchaseDoc_Supplier": "BIRRIFICIO"}, "load": {"finder":
                "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading", "documents": [1]}})"}},
           {"doc ERP.Purchases.Documents.Invoice --key PurchaseDocId=2 --delete", ""}}}},
        {"ReturnToSupplier",
         false,
         RoadCompanies::Returns(),
         {{"return to supplier", {}, {kReturnToSupplier, kSupplierReturn}},
          {"return to supplier deleted",
           {{kReturnToSupplier, kSupplierReturn}},
           {std::string(kReturnToSupplier) + " --key SaleDocId=1 --delete", ""}}}},
        {"IntraEUSupplier",
         false,
         RoadCompanies::IntraEU(),
         {{"intra-EU purchase invoice", {}, {"doc ERP.Purchases.Documents.Invoice", kEUInvoice}},
          {"plan wizard", {}, {kEUPlan, kEUPlanPages}},
          {"intra-EU purchase invoice with a plan",
           {{kEUPlan, kEUPlanPages}},
           {"doc ERP.Purchases.Documents.Invoice", kEUInvoice}},
          {"plan copy",
           {{kEUPlan, kEUPlanPages}},
           {"run Calicore.DezudAreduvurodo.BatchDocuments.CopiaPiano",
            R"({"header": {"PlanDate": "2026-03-10", "DaData": "2027-01-01"}})"}},
          {"plan re-valuation",
           {{"doc ERP.Purchases.Documents.Invoice", kEUInvoice}, {kEUPlan, kEUCommPlanPages}},
           {"run Calicore.DezudAreduvurodo.BatchDocuments.ModificaScontoCommerciale",
            R"({"header": {"Fornitore": "EU", "DaData": "2026-03-01", "AData": "2026-03-31"}})"}}}},
        {"Ead",
         false,
         RoadCompanies::Ead(),
         {{"ead import",
           {},
           {"ead import --file '{folder}/IE801.xml'",
            R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})"}}}},
        {"Advertising",
         false,
         RoadCompanies::Advertising(),
         {{"sales invoice with advertising", {}, {"doc ERP.Sales.Documents.Invoice", kAdvInvoice}},
          {"sales invoice with advertising deleted",
           {{"doc ERP.Sales.Documents.Invoice", kAdvInvoice}},
           {"doc ERP.Sales.Documents.Invoice --key SaleDocId=1 --delete", ""}},
          {"advertising batch",
           {{"doc ERP.Sales.Documents.Invoice", kAdvSilentInvoice},
            {"doc ERP.Sales.Documents.Invoice", kAdvSilentInvoice}},
           {"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita",
            R"({"header": {"StartDate": "2026-03-01", "Endingdate": "2026-03-31"}})"},
           true}}},
    };
}

// Each group is one test, and its roads run one after another on copies of the company made for
// that group.
class CrashRoadsTest : public CompanyFilesScenario, public ::testing::WithParamInterface<Group> {
protected:
    CrashRoadsTest() : CompanyFilesScenario("crash-roads-") {}

    // `point` ("commit" or "commitfail") at each of the road's commits in turn, on a copy of
    // `before`; the number of commits it was stopped at.
    int Stop(const Road& road, const std::string& point, const fs::path& before,
             const Rows& unchanged, const Rows& whole) const {
        int stopped = 0;
        // Commits are counted from 1. A road with three commits is stopped at n = 1, 2 and 3; at n
        // = 4 the setting is never reached, the road exits 0 and the loop ends with 3. The bound
        // of 12 keeps the loop finite, so a road with more commits needs it raised.
        for (int n = 1; n <= 12; ++n) {
            const std::string setting = point + ":" + std::to_string(n);
            SCOPED_TRACE(setting);
            // Every n starts again from `before`, so nothing left by the previous stop can help or
            // spoil this one.
            const fs::path db = File("stopped");
            CompanyRows::Copy(before, db);
            // The setting lives only as long as this lambda. Held any longer, it would still be in
            // force for the next command and the repeated batch, which have to run undisturbed.
            const ProgramRun run = [&] {
                const TestKillSetting kill(setting);
                return On(db, road.road);
            }();
            // Success means there was no nth commit to stop, so this run is not counted and higher
            // numbers would find nothing either.
            if (run.exitCode == 0) break;
            ++stopped;
            // Stays false after a kill or an exit 1, where the company may rightly be as it was
            // before the road.
            bool stored = false;
            if (point == "commit") {
                EXPECT_TRUE(TestKillSetting::Killed(run.exitCode)) << run.output;
            } else if (run.exitCode == 1) {
                // Read before the next command runs, so it shows what the failed road itself left
                // and not what a later command put right.
                EXPECT_EQ(CompanyRows::Difference(CompanyRows::Of(db), unchanged), "")
                    << "a failed commit stores nothing\n"
                    << run.output;
            } else {
                // The message expected depends on how the command starts: rfind with position 0
                // matches only at the beginning, so "run ..." expects the run's wording, while
                // "doc ..." and "ead import ..." expect a named record.
                EXPECT_EQ(run.exitCode, 3) << run.output;
                // A document names its stored record, a run what it stored.
                EXPECT_THAT(run.output, HasSubstr(road.road.args.rfind("run ", 0) == 0
                                                      ? "the run stored changes"
                                                      : "(the record is "))
                    << "what is stored is named";
                // From here on, falling back to the company as it was is no longer accepted: the
                // road said it stored something, so it must end whole.
                stored = true;
            }
            // This is the command that finishes or undoes what the stop left, so the rows are read
            // only after it.
            const ProgramRun next = Next(db);
            EXPECT_EQ(next.exitCode, 0) << next.output;
            EXPECT_THAT(next.output, ::testing::Not(HasSubstr("still due"))) << next.output;
            const Rows after = CompanyRows::Of(db);
            // Tested before `stored`, because a batch that exits 3 may also have documents still
            // to do. With two customers to invoice, a stop between them can leave one invoiced and
            // the other not, which is neither `unchanged` nor `whole`.
            if (road.batch && after != unchanged && after != whole) {
                // Some documents finished, never a half-written one: the run again completes
                // the rest as the whole run does.
                const ProgramRun again = On(db, road.road);
                EXPECT_EQ(again.exitCode, 0) << again.output;
                // `whole` was also read after a following command, so the repeated run gets one
                // too before the two are compared.
                EXPECT_EQ(Next(db).exitCode, 0);
                EXPECT_EQ(CompanyRows::Difference(CompanyRows::Of(db), whole), "")
                    << "a stopped batch run again ends as the whole run\n"
                    << run.output;
            } else if (stored) {
                EXPECT_EQ(CompanyRows::Difference(after, whole), "") << "what was owed is finished";
            } else if (after != unchanged) {
                // Reached only when the rows have changed; a company equal to `unchanged` passes
                // with no further check. On failure both differences are printed, against the
                // whole road and against the start.
                EXPECT_EQ(CompanyRows::Difference(after, whole), "")
                    << "the company is left between before and after the road; against before:\n"
                    << CompanyRows::Difference(after, unchanged) << run.output;
            }
        }
        return stopped;
    }
};

TEST_P(CrashRoadsTest, EveryRoadIsAllOrNothingWhereverItStops) {
    const Group& group = GetParam();
    const fs::path seed = File("seed");
    CompanyRows::Copy(Db(), seed);
    if (group.demo) {
        // A fatal failure inside Enter returns only from Enter; the macro ends this test too, so
        // no road is walked on a company that was not fully made.
        ASSERT_NO_FATAL_FAILURE(Enter(seed, {{"demo --seed", ""}}));
    }
    ASSERT_NO_FATAL_FAILURE(Enter(seed, group.masters));
    for (const Road& road : group.roads) {
        SCOPED_TRACE(road.name);
        const fs::path before = File("before");
        CompanyRows::Copy(seed, before);
        ASSERT_NO_FATAL_FAILURE(Enter(before, road.before));
        // Lets any work the earlier commands still owe be finished before `unchanged` is read.
        // Otherwise the next command in Stop would finish it, and a road that left nothing behind
        // would seem to have changed the company.
        ASSERT_EQ(Next(before).exitCode, 0);
        const Rows unchanged = CompanyRows::Of(before);
        const fs::path walked = File("whole");
        CompanyRows::Copy(before, walked);
        ASSERT_NO_FATAL_FAILURE(Enter(walked, {road.road}));
        ASSERT_EQ(Next(walked).exitCode, 0);
        const Rows whole = CompanyRows::Of(walked);
        // If the two were equal, the comparisons in Stop could not tell a road undone from a road
        // finished.
        ASSERT_NE(whole, unchanged) << "the road writes";
        // At least one stop is required, so a setting that never takes effect, or a road that
        // never commits, fails here instead of passing with nothing checked.
        EXPECT_GE(Stop(road, "commit", before, unchanged, whole), 1);
        EXPECT_GE(Stop(road, "commitfail", before, unchanged, whole), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Roads, CrashRoadsTest, ::testing::ValuesIn(Groups()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
