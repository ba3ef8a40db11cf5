// What a person typed on a row a document's save derives stays through the document's later
// saves, walked over every derived table the loaded libraries declare (DerivedRow), so that a
// table declared later is walked too: a declared table without a walk, or a column a person
// may set that its walk does not type, fails EveryDeclaredTableIsWalked.
//
// Each walk enters its document, types every such column through calicore in the row's own
// window, and then: an unrelated edit of the document (a quantity) leaves the company as the
// document entered so and typed alike would (every typed value still there), killed at any
// commit A or B; an edit that removes what the row came from takes the row or says why it stays;
// the document's deletion leaves the company as if it had never been entered.
#include <gmock/gmock.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "EditRoads.h"
#include "RoadCompanies.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgram.h"

namespace typed_rows_walk {

using edit_roads::Change;
using edit_roads::Command;
using edit_roads::Company;

constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
constexpr const char* kPurchaseInvoices = "ERP.Purchases.Documents.Invoice";
constexpr const char* kOrders = "ERP.Sales.Documents.SaleOrder";
constexpr const char* kQuotations = "ERP.Sales.Documents.CustQuota";

// The demo with a second technician T2, a second intervention type REV, a second branch B2 of
// BAR01 and the advertising good INSEGNA of category FR.
const Company& Typed() {
    static const Company company{
        true,
        {{"doc Calicore.Rizezudu.Documents.TecniciRizezudu",
          R"({"header": {"QV_Technicians_Technician": "T2", "QV_Technicians_Name": "Anna Neri"},
              "lines": [{"Inizio Validità": "2025-01-01", "OrdinaryCost": 30}]})"},
         {"doc Calicore.Rizezudu.Documents.InterventiRizezudu",
          R"({"header": {"QV_Interventions_Intervention": "REV",
              "QV_Interventions_Description": "Revisione", "QV_Interventions_Technician": "T2"}})"},
         {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01",
          R"({"lines": [{"Branch": "B2", "CompanyName": "Bar Centrale - Due"}]})"},
         RoadCompanies::AdvertisingCategory(),
         RoadCompanies::Unit("PZ"),
         {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "INSEGNA",
             "ERP_Item_Description": "Insegna luminosa", "ERP_Item_BaseUoM": "PZ",
             "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
             "QV_AdvItems_Category": "FR"}})"},
         {"doc ERP.Items.Documents.ItemsCustomers", R"({"header": {"ERP_ItemCustomers_Item":
             "CASSA12", "ERP_ItemCustomers_Customer": "BAR01", "QV_EmptyCustomer_IsActiveInfo":
             true, "QV_EmptyCustomer_DepositValue": 2.5}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
             "CASSA12", "ERP_ItemSuppliers_Supplier": "BIRRIFICIO", "QV_PurchaseEmpty_IsEmpty":
             true, "QV_PurchaseEmpty_DepositValue": 3.5, "QV_PurchaseEmpty_IsDeposit": true}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
             "CASSA6", "ERP_ItemSuppliers_Supplier": "BIRRIFICIO", "QV_PurchaseEmpty_IsEmpty":
             true, "QV_PurchaseEmpty_DepositValue": 2, "QV_PurchaseEmpty_IsDeposit": true}})"},
         {"doc ERP.CustomersSuppliers.Documents.Suppliers", R"({"header":
             {"ERP_CustSupp_CustSupp": "GROSSISTA", "ERP_CustSupp_CompanyName": "Grossista"}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
             "CASSA12", "ERP_ItemSuppliers_Supplier": "GROSSISTA", "QV_PurchaseEmpty_IsEmpty":
             true, "QV_PurchaseEmpty_DepositValue": 4, "QV_PurchaseEmpty_IsDeposit": true}})"},
         {"doc ERP.Items.Documents.ItemsSuppliers", R"({"header": {"ERP_ItemSuppliers_Item":
             "CASSA6", "ERP_ItemSuppliers_Supplier": "GROSSISTA", "QV_PurchaseEmpty_IsEmpty":
             true, "QV_PurchaseEmpty_DepositValue": 2.2, "QV_PurchaseEmpty_IsDeposit": true}})"}}};
    return company;
}

// The demo with the beer's excise of 0.50 a bottle, which a person may type on a sales or a
// purchase line, and the purchase empties of the supplier BIRRIFICIO.
const Company& Excised() {
    static const Company company = [] {
        std::vector<Command> masters = RoadCompanies::DemoPurchaseEmpties("3", false);
        masters.push_back(
            {"doc Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault --key Default_Id=1",
             R"({"header": {"QV_PurchaseDefault_EditInlandDuty": true}})"});
        masters.push_back({"doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
                           R"({"header": {"QV_SaleDefault_IsInlandDuty": true,
                               "QV_SaleDefault_EditInlandDuty": true}})"});
        masters.push_back({"doc ERP.Items.Documents.Items --key Item=BIRRA66",
                           R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                               "QV_InlandDutyItems_InlandDutyAmount": 0.5,
                               "QV_InlandDutyItems_Hectoliters": 0.0066,
                               "QV_InlandDutyItems_Degree": 5}})"});
        return Company{true, masters};
    }();
    return company;
}

// A document of beer whose `header` is given: `plain` packs on a first line (none: no such
// line) and `typed` packs on a line whose excise and transport a person typed. A purchase
// document counts its packs in `counted`, of cases at 12.00.
std::string WithTypedExcise(const std::string& header, int plain, int typed = 3,
                            const std::string& counted = "Packs") {
    const std::string bought = counted == "Packs" ? "" : R"(, "UoM": "CS", "UnitValue": 12)";
    const auto beer = [&](int packs) {
        return R"({"Item": "BIRRA66", ")" + counted + "\": " + std::to_string(packs) + bought;
    };
    return R"({"header": )" + header + R"(, "lines": [)" + (plain ? beer(plain) + "}, " : "") +
           beer(typed) + R"(, "Accisa": 0.9, "Trasporto": 0.1}]})";
}

std::string NoteWithTypedExcise(int plain, int typed = 3) {
    return WithTypedExcise(
        R"({"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"})", plain, typed);
}

std::string OrderWithTypedExcise(int plain, int typed = 3) {
    return WithTypedExcise(R"({"ERP_SalesOrder_CustSupp": "BAR01"})", plain, typed);
}

std::string QuotationWithTypedExcise(int plain, int typed = 3) {
    return WithTypedExcise(R"({"ERP_CustQuotas_CustSupp": "BAR01"})", plain, typed);
}

std::string InvoiceWithTypedExcise(int plain, int typed = 3) {
    return WithTypedExcise(R"({"ERP_PurchaseDoc_Supplier": "BIRRIFICIO",
        "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": "P1"})",
                           plain, typed, "NoOfPacks");
}

// The beer's excise changed between two saves.
const std::vector<Command> kBeerExciseChanged = {
    {"doc ERP.Items.Documents.Items --key Item=BIRRA66",
     R"({"header": {"QV_InlandDutyItems_InlandDutyAmount": 0.7}})"}};

std::string LoanNote(int packs, bool fridge = true, const std::string& branch = "B1",
                     bool beerFirst = false) {
    std::string lines = R"({"Item": "BIRRA66", "Packs": )" + std::to_string(packs) + "}";
    if (fridge) lines = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0300"}, )" + lines;
    if (beerFirst) lines = R"({"Item": "BIRRA66", "Packs": 1}, )" + lines;
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason":
        "CONSC", "ERP_SaleDocShipping_Branch": ")" +
           branch + R"("}, "lines": [)" + lines + "]}";
}

std::string SignInvoice(int packs) {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [
        {"Item": "INSEGNA", "NrColliAuto": false, "Qty": 3},
        {"Item": "BIRRA66", "Packs": )" +
           std::to_string(packs) + "}]}";
}

// A note of `customer` (its reason VEN) of `lines`, with the rows a person keeps by hand in its
// empties grid: CASSA12 at the values its masters give (unless `typedOnly`), CASSA6 at a deposit
// typed.
std::string NoteWithManualRows(const std::string& customer, const std::string& lines,
                               bool typedOnly = false) {
    return R"({"header": {"ERP_SaleDoc_CustSupp": ")" + customer +
           R"(", "ERP_SaleDoc_InventoryReason": "VEN"}, "lines": [)" + lines +
           R"(], "commands": [{"grid": "Vuoti", "lines": [)" +
           (typedOnly ? "" : R"({"Vuoto": "CASSA12", "ManualReturnedQty": 1}, )") +
           R"({"Vuoto": "CASSA6", "ManualReturnedQty": 1, "Val.Cauzionale": 1.75}]}]})";
}

// A purchase invoice of `supplier` logged as `log` whose empties grid holds only rows kept by
// hand: CASSA12 at the supplier's values (unless `typedOnly`), CASSA6 at a deposit typed.
std::string InvoiceWithManualRows(const std::string& log,
                                  const std::string& supplier = "BIRRIFICIO",
                                  bool typedOnly = false) {
    return R"({"header": {"ERP_PurchaseDoc_Supplier": ")" + supplier +
           R"(", "ERP_PurchaseDoc_Reason": "ACQ", "ERP_PurchaseDoc_LogNo": ")" + log +
           R"("}, "commands": [{"grid": "VodezAzeduvaz", "lines": [)" +
           (typedOnly ? "" : R"({"Vuoto": "CASSA12", "ManualReturnedQty": 1}, )") +
           R"({"Vuoto": "CASSA6", "ManualReturnedQty": 1, "Val.Cauzionale": 1.75}]}]})";
}

std::string Beer(int packs) {
    return R"({"Item": "BIRRA66", "Packs": )" + std::to_string(packs) + "}";
}

// A sign moves no crate: the grid holds the rows kept by hand alone.
std::string Sign(int qty) {
    return R"({"Item": "INSEGNA", "NrColliAuto": false, "Qty": )" + std::to_string(qty) + "}";
}

// The market-list value of a row kept by hand is typed as its deposit value is, in a column the
// grid starts hidden (so calicore, which types what a person sees, cannot reach it).
constexpr const char* kMarketListHidden =
    "its column starts hidden: typed, it is recorded as the deposit value is";

// The line typed on removed.
constexpr const char* kLineRemoved = R"({"lines": [{"row": 1, "delete": true}]})";
constexpr const char* kConaiAsTransport = "typed as the transport is, in the column beside it";

// The supplier's values of its crates changed between two saves.
const std::vector<Command> kSupplierCratesChanged = {
    {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=CASSA12&Supplier=BIRRIFICIO'",
     R"({"header": {"QV_PurchaseEmpty_DepositValue": 4.5}})"},
    {"doc ERP.Items.Documents.ItemsSuppliers --key 'Item=CASSA6&Supplier=BIRRIFICIO'",
     R"({"header": {"QV_PurchaseEmpty_DepositValue": 2.5}})"}};

// The walk of one derived table.
struct Walk {
    std::string table;
    // Entered as A, typed on (`after`), changed by an unrelated edit into B (typed alike).
    Change change;
    // The edit that removes what the row came from.
    std::string removal;
    // The stored columns `after` types.
    std::vector<std::string> typed;
    // The person's columns the walk leaves, each with why.
    std::vector<std::pair<std::string, std::string>> untyped = {};
    // What the document's deletion leaves as the history of what was done, each a count its
    // query answers afterwards (the rest of the company as never entered, the tables `allowed`
    // aside).
    std::vector<std::pair<std::string, long long>> history = {};
};

void PrintTo(const Walk& walk, std::ostream* out) {
    *out << walk.change.name;
}

const std::vector<Walk>& Walks() {
    static const std::vector<Walk> walks = {
        {"QV_BranchInterventions",
         {.name = "InterventionsOfALoanNote",
          .company = &Typed(),
          .before = {},
          .enter = std::string("doc ") + kNotes,
          .document = kNotes,
          .key = "SaleDocId",
          .a = LoanNote(2),
          .edit = R"({"lines": [{"row": 2, "Packs": 3}]})",
          .b = LoanNote(3),
          .after = {{"doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=BAR01B1",
                     R"({"grid": "InterventiSede", "lines": [
                         {"row": 1, "Technician": "T2", "DescriTechnician": "Anna N.",
                          "StartingHour": "10:30", "EndingHour": "12:00",
                          "Notes": "chiamare prima", "Straordinario": true, "IsExpired": true},
                         {"row": 2, "InterventionDate": "2026-06-15", "IsCancelled": true}]})"}}},
         R"({"lines": [{"row": 1, "delete": true}]})",
         {"Technician", "DescriTechnician", "StartingHour", "EndingHour", "Notes", "IsStraordinary",
          "IsExpired", "InterventionDate", "Month", "FiscalYear", "IsCancelled"}},
        // An executed intervention is the branch's history: an edit leaves it as it is, one that
        // no longer gives it keeps it and says so, and the note's deletion leaves it (with the
        // plants that hold it) while the follow-up its execution scheduled goes with the good.
        {"QV_BranchInterventions",
         {.name = "ExecutedInterventionOfALoanNote",
          .company = &Typed(),
          .before = {},
          .enter = std::string("doc ") + kNotes,
          .document = kNotes,
          .key = "SaleDocId",
          .a = LoanNote(2),
          .edit = R"({"lines": [{"row": 2, "Packs": 3}]})",
          .b = LoanNote(3),
          .after = {{"doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=BAR01B1",
                     R"({"grid": "InterventiSede", "lines": [
                         {"row": 1, "IsExecuted": true, "ExeDate": "2026-03-09"}]})"}},
          .allowed = {{"QV_BranchInterventions", nullptr,
                       "the executed intervention stays as the branch's history",
                       edit_roads::Compared::Deletion},
                      {"QV_BranchPlants", nullptr, "the plants hold the executed intervention",
                       edit_roads::Compared::Deletion}}},
         R"({"lines": [{"row": 1, "delete": true}]})",
         {"IsExecuted", "ExeDate"},
         {},
         {{"SELECT COUNT(*) FROM QV_BranchInterventions", 1},
          {"SELECT COUNT(*) FROM QV_BranchInterventions WHERE IsExecuted = 1 AND ExeDate LIKE "
           "'2026-03-09%' AND Item = 'FRIGO'",
           1},
          {"SELECT COUNT(*) FROM QV_BranchPlants WHERE CustomerBranch = 'BAR01B1'", 1}}},
        {"QV_Contracts",
         {.name = "ContractOfALoanNote",
          .company = &Typed(),
          .before = {},
          .enter = std::string("doc ") + kNotes,
          .document = kNotes,
          .key = "SaleDocId",
          .a = LoanNote(2),
          .edit = R"({"lines": [{"row": 2, "Packs": 3}]})",
          .b = LoanNote(3),
          .after = {{"doc Calicore.Rizezudu.Documents.Contratti --key Contract_Id=1",
                     R"({"header": {"QV_Contracts_IsRendered": true,
                         "QV_Contracts_ReturnDate": "2026-03-12",
                         "QV_Contracts_ExpirationDate": "2027-03-10",
                         "QV_Contracts_IsDisabled": true, "QV_Contracts_Notes": "ritirato"}})"}}},
         R"({"lines": [{"row": 1, "delete": true}]})",
         {"IsRendered", "ReturnDate", "ExpirationDate", "IsDisabled", "Notes"}},
        {"QV_AdvMaterial",
         {.name = "AdvertisingMovementOfAnInvoice",
          .company = &Typed(),
          .before = {},
          .enter = std::string("doc ") + kInvoices,
          .document = kInvoices,
          .key = "SaleDocId",
          .a = SignInvoice(2),
          .edit = R"({"lines": [{"row": 2, "Packs": 5}]})",
          .b = SignInvoice(5),
          .after = {{"doc Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario --key "
                     "Material_Id=1",
                     R"({"header": {"QV_AdvMaterial_Notes": "concordato"}})"}},
          // Saved in its window, the movement is kept by hand whole: the edit leaves it.
          .allowed = {{"QV_AdvMaterial", "TotTaxableAmount",
                       "a movement kept by hand keeps the totals it was saved with",
                       edit_roads::Compared::Change},
                      {"QV_AdvMaterial", "TotPayableAmount",
                       "a movement kept by hand keeps the totals it was saved with",
                       edit_roads::Compared::Change}}},
         R"({"lines": [{"row": 1, "delete": true}]})",
         {"Notes"}},
        // The rows a person keeps by hand are the person's: taking them away takes them.
        {"QV_SaleEmptyMovDetail",
         {.name = "ManualRowsOfASalesNote",
          .company = &Typed(),
          .before = {},
          .enter = std::string("doc ") + kNotes,
          .document = kNotes,
          .key = "SaleDocId",
          .a = NoteWithManualRows("BAR01", Sign(1)),
          .edit = R"({"lines": [{"row": 1, "Qty": 2}]})",
          .b = NoteWithManualRows("BAR01", Sign(2))},
         R"({"commands": [{"grid": "Vuoti", "lines": [{"row": 2, "delete": true},
             {"row": 1, "delete": true}]}]})",
         {"DepositValue"},
         {{"MarketListValue", kMarketListHidden}}},
        {"QV_PurchaseEmptyMovDetail",
         {.name = "ManualRowsOfAPurchaseInvoice",
          .company = &Typed(),
          .before = {},
          .enter = std::string("doc ") + kPurchaseInvoices,
          .document = kPurchaseInvoices,
          .key = "PurchaseDocId",
          .a = InvoiceWithManualRows("P1"),
          .edit = R"({"header": {"ERP_PurchaseDoc_LogNo": "P2"}})",
          .b = InvoiceWithManualRows("P2"),
          .between = kSupplierCratesChanged},
         R"({"commands": [{"grid": "VodezAzeduvaz", "lines": [{"row": 2, "delete": true},
             {"row": 1, "delete": true}]}]})",
         {"DepositValue"},
         {{"MarketListValue", kMarketListHidden}}},
        // The excise a person typed on a line: the line is the row, and its removal takes it.
        {"ERP_SaleDocDetail",
         {.name = "ExciseTypedOnANoteLine",
          .company = &Excised(),
          .before = {},
          .enter = std::string("doc ") + kNotes,
          .document = kNotes,
          .key = "SaleDocId",
          .a = NoteWithTypedExcise(0, 3),
          .edit = R"({"lines": [{"row": 1, "Packs": 4}]})",
          .b = NoteWithTypedExcise(0, 4)},
         kLineRemoved,
         {"InlandDuty", "Transport"},
         {{"Conai", kConaiAsTransport}}},
        {"ERP_SaleOrdDetails",
         {.name = "ExciseTypedOnAnOrderLine",
          .company = &Excised(),
          .before = {},
          .enter = std::string("doc ") + kOrders,
          .document = kOrders,
          .key = "SaleOrdId",
          .a = OrderWithTypedExcise(0, 3),
          .edit = R"({"lines": [{"row": 1, "Packs": 4}]})",
          .b = OrderWithTypedExcise(0, 4)},
         kLineRemoved,
         {"InlandDuty", "Transport"},
         {{"Conai", kConaiAsTransport}}},
        {"ERP_CustQuotasDetail",
         {.name = "ExciseTypedOnAQuotationLine",
          .company = &Excised(),
          .before = {},
          .enter = std::string("doc ") + kQuotations,
          .document = kQuotations,
          .key = "CustQuotaId",
          .a = QuotationWithTypedExcise(0, 3),
          .edit = R"({"lines": [{"row": 1, "Packs": 4}]})",
          .b = QuotationWithTypedExcise(0, 4)},
         kLineRemoved,
         {"InlandDuty", "Transport"},
         {{"Conai", kConaiAsTransport}}},
        {"ERP_PurchaseDocDetail",
         {.name = "ExciseTypedOnAPurchaseLine",
          .company = &Excised(),
          .before = {},
          .enter = std::string("doc ") + kPurchaseInvoices,
          .document = kPurchaseInvoices,
          .key = "PurchaseDocId",
          .a = InvoiceWithTypedExcise(0, 3),
          .edit = R"({"lines": [{"row": 1, "NoOfPacks": 4}]})",
          .b = InvoiceWithTypedExcise(0, 4)},
         kLineRemoved,
         {"InlandDuty", "Transport"},
         {{"Conai", kConaiAsTransport}}},
    };
    return walks;
}

// What the loaded libraries declare.
std::vector<DerivedRow> Declared() {
    SqlConnection company;
    company.Open(":memory:", true);
    LibraryLoader loader;
    loader.LoadManifest(TestLibraries::LibDir() / LibraryManifest::kFileName, &company);
    return company.GetCatalog().GetDerived();
}

TEST(TypedRowsWalk, EveryDeclaredTableIsWalked) {
    const std::vector<DerivedRow> declared = Declared();
    ASSERT_FALSE(declared.empty());
    for (const DerivedRow& row : declared) {
        SCOPED_TRACE(row.table);
        std::vector<const Walk*> walks;
        for (const Walk& walk : Walks())
            if (walk.table == row.table) walks.push_back(&walk);
        ASSERT_FALSE(walks.empty()) << row.table << " is declared but not walked";
        for (const std::string& column : row.typed) {
            const bool typedOrSaid = std::any_of(walks.begin(), walks.end(), [&](const Walk* w) {
                return std::find(w->typed.begin(), w->typed.end(), column) != w->typed.end() ||
                       std::any_of(w->untyped.begin(), w->untyped.end(),
                                   [&](const auto& u) { return u.first == column; });
            });
            EXPECT_TRUE(typedOrSaid) << column << " may be set by a person: a walk types it";
        }
    }
}

class TypedRowsWalkTest : public edit_roads::EditRoads, public ::testing::WithParamInterface<Walk> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().change));
    }
};

TEST_P(TypedRowsWalkTest, AnUnrelatedEditKeepsEveryTypedValue) {
    ChangeLeavesTheCompanyAsEnteringItSo(GetParam().change);
}

TEST_P(TypedRowsWalkTest, AnUnrelatedEditKilledAtAnyCommitLeavesAOrB) {
    ChangeKilledAtAnyCommitLeavesAOrB(GetParam().change);
}

TEST_P(TypedRowsWalkTest, TheDeletionTakesTheTypedRow) {
    DeletionLeavesTheCompanyAsNeverEntered(GetParam().change);
    SqlConnection company;
    company.Open(File("a").string(), false);
    for (const auto& [query, count] : GetParam().history)
        EXPECT_EQ(company.Query(query)[0][0], DbValue(count)) << query;
}

// The edit that removes what the row came from: the row goes, or stays and the save says why.
TEST_P(TypedRowsWalkTest, AnEditRemovingItsSourceTakesTheRowOrSaysWhy) {
    const Walk& walk = GetParam();
    Change removing = walk.change;
    removing.edit = walk.removal;
    const std::string id = Entered(removing, "a", removing.a);
    ASSERT_NE(id, "");
    const ProgramRun run = On(File("a"), Edit(removing, id));
    ASSERT_EQ(run.exitCode, 0) << run.output;
    SqlConnection company;
    company.Open(File("a").string(), false);
    const auto rows = company.Query("SELECT COUNT(*) FROM " + walk.table);
    if (rows[0][0] == DbValue(0LL)) return;
    EXPECT_THAT(run.output,
                ::testing::AnyOf(::testing::HasSubstr("inserit"), ::testing::HasSubstr("eseguit")))
        << walk.table << " keeps a row its document no longer gives without a word";
}

INSTANTIATE_TEST_SUITE_P(Walks, TypedRowsWalkTest, ::testing::ValuesIn(Walks()),
                         [](const auto& info) { return info.param.change.name; });

// Every act a person may do on a derived row (the declarations list them), walked against every
// later event: the act, in the row's own window on A, then the event must leave the company as
// entering the document in its final state and acting alike on it (killed at any commit: as
// one or the other). The person's act is still there, and every value nobody acted on is what
// entering the document afresh gives, whatever masters changed in between.
using Act = DerivedRow::Act;

// How a person does an act in the window of a declared table. Its rows are those of the
// note's first good; an event may shift them to a later good's.
struct ActWay {
    std::string table;
    Act act;
    std::string json;
    // The case's name when not the act's: another way of doing it.
    std::string name = {};
};

const std::vector<ActWay>& ActWays() {
    static const std::vector<ActWay> ways = {
        {"QV_BranchInterventions", Act::Typed,
         R"({"grid": "InterventiSede", "lines": [{"row": 1, "Technician": "T2",
             "StartingHour": "10:30", "EndingHour": "12:00", "Notes": "chiamare prima"}]})"},
        {"QV_BranchInterventions", Act::Deleted,
         R"({"grid": "InterventiSede", "lines": [{"row": 1, "delete": true}]})"},
        {"QV_BranchInterventions", Act::Retyped,
         R"({"grid": "InterventiSede", "lines": [{"row": 2, "Intervention": "REV"}]})"},
        {"QV_BranchInterventions", Act::Cancelled,
         R"({"grid": "InterventiSede", "lines": [{"row": 2, "IsCancelled": true}]})"},
        // Done: the row is the branch's history, and its execution schedules a follow-up.
        {"QV_BranchInterventions", Act::Typed,
         R"({"grid": "InterventiSede", "lines": [{"row": 1, "IsExecuted": true,
             "ExeDate": "2026-03-09"}]})",
         "executed"},
    };
    return ways;
}

// Acts of a declared table walked by another test, each with where.
const std::vector<std::tuple<std::string, Act, std::string>>& ActsWalkedElsewhere() {
    static const std::vector<std::tuple<std::string, Act, std::string>> elsewhere = {
        {"QV_Contracts", Act::Typed, "ContractOfALoanNote types every column"},
        {"QV_Contracts", Act::Returned, "ContractOfALoanNote returns the contract by hand"},
    };
    return elsewhere;
}

// What happens after the act: the note entered as `a` is edited into `b` (by `edit`, then by
// `thenEdit` when it gives back what `edit` took), with `between` run on the company once the
// act is done (and before B is entered). The act is done on the plants `plantsA` of A, on the
// interventions of A's good `goodA` of `goodsA` fridges alike (from 0: the first good's rows),
// and alike on the plants `plantsB` of B's one fridge.
struct Event {
    std::string name;
    std::string a;
    std::string edit;
    std::string b;
    std::vector<Command> between = {};
    std::string plantsB = "BAR01B1";
    std::string thenEdit = {};
    std::vector<Command> before = {};
    // The masters (tables) `between` changes, which the derivation reads (DerivedRow::reads).
    std::vector<std::string> masters = {};
    std::string plantsA = "BAR01B1";
    int goodA = 0;
    int goodsA = 1;
};

std::string Note(const std::string& customer, const std::string& branch, const std::string& lines,
                 const std::string& reason = "CONSC") {
    return R"({"header": {"ERP_SaleDoc_CustSupp": ")" + customer +
           R"(", "ERP_SaleDoc_InventoryReason": ")" + reason +
           R"(", "ERP_SaleDocShipping_Branch": ")" + branch + R"("}, "lines": [)" + lines + "]}";
}

constexpr const char* kFridge = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0300"})";
constexpr const char* kBeer = R"({"Item": "BIRRA66", "Packs": 2})";

// Every weekday of the customer's branch `row` (0: the customer's own) closed: the branches
// grid names its columns in Italian, the header by the stored column.
Command AllWeekdaysClosed(int row) {
    std::string days;
    for (const auto& [day, column] :
         std::vector<std::pair<const char*, const char*>>{{"Monday", "Lunedì"},
                                                          {"Tuesday", "Martedì"},
                                                          {"Wednesday", "Mercoledì"},
                                                          {"Thursday", "Giovedì"},
                                                          {"Friday", "Venerdì"},
                                                          {"Saturday", "Sabato"},
                                                          {"Sunday", "Domenica"}})
        days += std::string(days.empty() ? "" : ", ") + "\"" +
                (row ? std::string(column) : std::string("QV_CustomerInfo_") + day) +
                "\": \"Chiuso\"";
    const std::string json =
        row ? R"({"lines": [{"row": )" + std::to_string(row) + ", " + days + "}]}"
            : R"({"header": {)" + days + "}}";
    return {"doc ERP.CustomersSuppliers.Documents.Customers --key CustSupp=BAR01", json};
}

// The note of a fridge and beer with the fridge removed and added back: the beer comes first.
std::string FridgeAddedBack() {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason":
        "CONSC", "ERP_SaleDocShipping_Branch": "B1"}, "lines": [{"Item": "BIRRA66", "Packs": 2},
        {"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0300"}]})";
}

const std::vector<Event>& Events() {
    static const std::vector<Event> events = {
        {"UnrelatedEdit", LoanNote(2), R"({"lines": [{"row": 2, "Packs": 3}]})", LoanNote(3)},
        {"PlanChanged",
         LoanNote(2),
         R"({"lines": [{"row": 2, "Packs": 3}]})",
         LoanNote(3),
         {{"doc ERP.Items.Documents.Items --key Item=FRIGO",
           R"j({"grid": "DocVuoti", "lines": [{"row": 1, "Tecnico": "T2",
               "Intervento ogni (gg)": 45}]})j"}},
         "BAR01B1",
         {},
         {},
         {"QV_InterventionItems"}},
        {"LineAboveRemoved", LoanNote(2, true, "B1", true),
         R"({"lines": [{"row": 1, "delete": true}]})", LoanNote(2)},
        {"MovedToAnotherBranch",
         LoanNote(2),
         R"({"header": {"ERP_SaleDocShipping_Branch": "B2"}})",
         LoanNote(2, true, "B2"),
         {},
         "BAR01B2"},
        {"MovedToAnotherCustomer",
         LoanNote(2),
         R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02", "ERP_SaleDocShipping_Branch": ""}})",
         Note("ENO02", "", std::string(kFridge) + ", " + kBeer),
         {},
         "ENO02"},
        {"ClosingPeriodAdded",
         LoanNote(2),
         R"({"lines": [{"row": 2, "Packs": 3}]})",
         LoanNote(3),
         {{"doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=BAR01B1",
           R"({"grid": "SediRizezudu", "lines": [{"DaGiorno": "2026-04-01",
               "AGiorno": "2026-04-30"}]})"}},
         "BAR01B1",
         {},
         {{"doc Calicore.Rizezudu.Documents.ImpiantiSede",
           R"({"header": {"QV_BranchPlants_Customer": "BAR01", "QV_BranchPlants_Branch": "B1",
               "QV_BranchPlants_Notes": "bar all'aperto"}})"}},
         {"QV_BranchAvailability"}},
        {"BranchWeekdaysChanged",
         LoanNote(2),
         R"({"lines": [{"row": 2, "Packs": 3}]})",
         LoanNote(3),
         {AllWeekdaysClosed(1)},
         "BAR01B1",
         {},
         {},
         {"ERP_CustSuppBranches"}},
        // A note to no branch: the customer's own weekdays.
        {"CustomerWeekdaysChanged",
         Note("BAR01", "", std::string(kFridge) + ", " + kBeer),
         R"({"lines": [{"row": 2, "Packs": 3}]})",
         Note("BAR01", "", std::string(kFridge) + R"(, {"Item": "BIRRA66", "Packs": 3})"),
         {AllWeekdaysClosed(0)},
         "BAR01",
         {},
         {},
         {"QV_CustomerInfo"},
         "BAR01"},
        // The note's inventory entry goes with its reason and is made anew when it comes back.
        {"ReasonClearedAndGivenBack",
         LoanNote(2),
         R"({"header": {"ERP_SaleDoc_InventoryReason": ""}})",
         LoanNote(2),
         {},
         "BAR01B1",
         R"({"header": {"ERP_SaleDoc_InventoryReason": "CONSC"}})"},
        {"LoanOperationUntickedAndTickedAgain",
         LoanNote(2),
         R"({"operations": {"Movimento Rizezudu": false}, "lines": [{"row": 2, "Packs": 3}]})",
         LoanNote(3),
         {},
         "BAR01B1",
         R"({"operations": {"Movimento Rizezudu": true}})"},
        // Two goods alike but for their lines: the person acts on the second, and the first's
        // line goes.
        {"FirstOfTwoSameGoodsRemoved",
         Note("BAR01", "B1", std::string(kFridge) + ", " + kFridge + ", " + kBeer),
         R"({"lines": [{"row": 1, "delete": true}]})",
         LoanNote(2),
         {},
         "BAR01B1",
         {},
         {},
         {},
         "BAR01B1",
         1,
         2},
        {"GoodRemovedAndAddedBack",
         LoanNote(2),
         R"({"lines": [{"row": 1, "delete": true}]})",
         FridgeAddedBack(),
         {},
         "BAR01B1",
         R"({"lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0300"}]})"},
    };
    return events;
}

std::string PlantsOf(const std::string& key) {
    return "doc Calicore.Rizezudu.Documents.ImpiantiSede --key CustomerBranch=" + key;
}

// The act's rows on the fridge `good` of `goods` alike: the plants window lists interventions
// by date, latest first, and the goods' rows of one date by their line.
std::string OnGood(const std::string& json, int good, int goods) {
    if (goods == 1) return json;
    std::string shifted;
    const std::regex row(R"re("row": (\d+))re");
    auto at = json.cbegin();
    for (std::sregex_iterator m(json.begin(), json.end(), row), end; m != end; ++m) {
        shifted.append(at, json.cbegin() + m->position());
        shifted += "\"row\": " + std::to_string((std::stoi((*m)[1]) - 1) * goods + good + 1);
        at = json.cbegin() + m->position() + m->length();
    }
    return shifted.append(at, json.cend());
}

struct ActCase {
    Change change;
    std::string thenEdit;
};

void PrintTo(const ActCase& actCase, std::ostream* out) {
    *out << actCase.change.name;
}

std::vector<ActCase> ActsThenEvents() {
    std::vector<ActCase> cases;
    for (const ActWay& way : ActWays())
        for (const Event& event : Events())
            cases.push_back(
                {{.name = (way.name.empty() ? DerivedRow::NameOf(way.act) : way.name) + "_" +
                          event.name,
                  .company = &Typed(),
                  .before = event.before,
                  .enter = std::string("doc ") + kNotes,
                  .document = kNotes,
                  .key = "SaleDocId",
                  .a = event.a,
                  .edit = event.edit,
                  .b = event.b,
                  .after = {{PlantsOf(event.plantsA), OnGood(way.json, event.goodA, event.goodsA)}},
                  // The same act on B may change nothing (the value was already
                  // the person's) and so record nothing: the rows compare, not
                  // the record.
                  .allowed = {{"TB_PersonActs", nullptr,
                               "an act that changes nothing on B records nothing",
                               edit_roads::Compared::Change}},
                  .between = event.between,
                  .afterB = {{PlantsOf(event.plantsB), way.json}}},
                 event.thenEdit});
    return cases;
}

// The acts a person does in a document's own window, on the rows its empties grid keeps by
// hand (typed with the document: NoteWithManualRows, InvoiceWithManualRows), walked against
// every event that changes what the rows' other values derive from: the masters they read (the
// containers' values, the party's own), the party moved, the reason cleared and given back, a
// row above the typed one removed. Whatever happened, a typed value stays and every other
// follows the masters as entering the document afresh gives.
struct GridEvent {
    std::string name;
    std::string a;
    std::string edit;
    std::string b;
    std::vector<Command> between = {};
    std::string thenEdit = {};
    // The masters (tables) `between` changes, which the derivation reads (DerivedRow::reads).
    std::vector<std::string> masters = {};
};

// The grid a person types on, in the window of `document`, with the events walked after.
struct GridWalk {
    std::string table;
    Act act;
    const char* document;
    const char* key;
    std::vector<GridEvent> events;
    const Company* company = &Typed();
    std::vector<edit_roads::Allowed> allowed = {};
};

const std::vector<GridWalk>& GridWalks() {
    static const std::vector<GridWalk> walks = {
        {"QV_SaleEmptyMovDetail",
         Act::Typed,
         kNotes,
         "SaleDocId",
         {{"GridMastersChanged",
           NoteWithManualRows("BAR01", Beer(2)),
           R"({"lines": [{"row": 1, "Packs": 3}]})",
           NoteWithManualRows("BAR01", Beer(3)),
           {{"doc ERP.Items.Documents.ItemsCustomers --key 'Item=CASSA12&Customer=BAR01'",
             R"({"header": {"QV_EmptyCustomer_DepositValue": 2.8}})"},
            {"doc ERP.Items.Documents.Items --key Item=CASSA6",
             R"({"header": {"QV_SaleEmpty_DepositValue": 2.5, "QV_SaleEmpty_MarketListValue":
                 1.2}})"}},
           {},
           {"ERP_ItemCustomers", "ERP_Item"}},
          {"GridCustomerMoved", NoteWithManualRows("BAR01", Beer(2)),
           R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}})",
           NoteWithManualRows("ENO02", Beer(2))},
          {"GridReasonClearedAndGivenBack",
           NoteWithManualRows("BAR01", Beer(2)),
           R"({"header": {"ERP_SaleDoc_InventoryReason": ""}})",
           NoteWithManualRows("BAR01", Beer(2)),
           {},
           R"({"header": {"ERP_SaleDoc_InventoryReason": "VEN"}})"},
          // A sign moves no crate: the grid's first row is the one kept by hand.
          {"GridRowAboveRemoved", NoteWithManualRows("BAR01", Sign(1)),
           R"({"commands": [{"grid": "Vuoti", "lines": [{"row": 1, "delete": true}]}]})",
           NoteWithManualRows("BAR01", Sign(1), true)}}},
        {"QV_PurchaseEmptyMovDetail",
         Act::Typed,
         kPurchaseInvoices,
         "PurchaseDocId",
         {{"PurchaseGridMastersChanged",
           InvoiceWithManualRows("P1"),
           R"({"header": {"ERP_PurchaseDoc_LogNo": "P2"}})",
           InvoiceWithManualRows("P2"),
           kSupplierCratesChanged,
           {},
           {"ERP_ItemSuppliers"}},
          {"PurchaseGridSupplierMoved", InvoiceWithManualRows("P1"),
           R"({"header": {"ERP_PurchaseDoc_Supplier": "GROSSISTA"}})",
           InvoiceWithManualRows("P1", "GROSSISTA")},
          {"PurchaseGridReasonClearedAndGivenBack",
           InvoiceWithManualRows("P1"),
           R"({"header": {"ERP_PurchaseDoc_Reason": ""}})",
           InvoiceWithManualRows("P1"),
           {},
           R"({"header": {"ERP_PurchaseDoc_Reason": "ACQ"}})"},
          {"PurchaseGridRowAboveRemoved", InvoiceWithManualRows("P1"),
           R"({"commands": [{"grid": "VodezAzeduvaz", "lines": [{"row": 1, "delete": true}]}]})",
           InvoiceWithManualRows("P1", "BIRRIFICIO", true)}}},
        // The excise and transport a person typed on a note's line stay; the other lines take
        // the item's excise as it stands, as the note entered afresh does.
        {"ERP_SaleDocDetail",
         Act::Typed,
         kNotes,
         "SaleDocId",
         {{"LineExciseUnrelatedEdit", NoteWithTypedExcise(2),
           R"({"lines": [{"row": 1, "Packs": 4}]})", NoteWithTypedExcise(4)},
          {"LineExciseItemChanged",
           NoteWithTypedExcise(2),
           R"({"lines": [{"row": 1, "Packs": 4}]})",
           NoteWithTypedExcise(4),
           kBeerExciseChanged,
           {},
           {"QV_InlandDutyItems"}},
          {"LineExciseLineAboveRemoved",
           NoteWithTypedExcise(2),
           R"({"lines": [{"row": 1, "delete": true}]})",
           NoteWithTypedExcise(0),
           kBeerExciseChanged,
           {},
           {"QV_InlandDutyItems"}}},
         &Excised(),
         // A line keeps its own number (SubId) through the edits, where B entered afresh
         // numbers its lines anew: the acts name the line by it.
         {{"TB_PersonActs", "RowKey", "names a line by its own number",
           edit_roads::Compared::Change}}},
        {"ERP_SaleOrdDetails",
         Act::Typed,
         kOrders,
         "SaleOrdId",
         {{"OrderLineExciseLineAboveRemoved",
           OrderWithTypedExcise(2),
           R"({"lines": [{"row": 1, "delete": true}]})",
           OrderWithTypedExcise(0),
           kBeerExciseChanged,
           {},
           {"QV_InlandDutyItems"}}},
         &Excised(),
         {{"TB_PersonActs", "RowKey", "names a line by its own number",
           edit_roads::Compared::Change}}},
        {"ERP_CustQuotasDetail",
         Act::Typed,
         kQuotations,
         "CustQuotaId",
         {{"QuotationLineExciseItemChanged",
           QuotationWithTypedExcise(2),
           R"({"lines": [{"row": 1, "Packs": 4}]})",
           QuotationWithTypedExcise(4),
           kBeerExciseChanged,
           {},
           {"QV_InlandDutyItems"}}},
         &Excised()},
        {"ERP_PurchaseDocDetail",
         Act::Typed,
         kPurchaseInvoices,
         "PurchaseDocId",
         {{"PurchaseLineExciseItemChanged",
           InvoiceWithTypedExcise(2),
           R"({"lines": [{"row": 1, "NoOfPacks": 4}]})",
           InvoiceWithTypedExcise(4),
           kBeerExciseChanged,
           {},
           {"QV_InlandDutyItems"}},
          {"PurchaseLineExciseLineAboveRemoved",
           InvoiceWithTypedExcise(2),
           R"({"lines": [{"row": 1, "delete": true}]})",
           InvoiceWithTypedExcise(0),
           kBeerExciseChanged,
           {},
           {"QV_InlandDutyItems"}}},
         &Excised(),
         // A purchase line keeps its number through the edits (the documents that name it
         // keep it too), where B entered afresh numbers its lines anew.
         edit_roads::Joined({edit_roads::kPurchaseLineNumbers,
                             {{"TB_PersonActs", "RowKey", "names a line by its number",
                               edit_roads::Compared::Change}}})},
    };
    return walks;
}

std::vector<ActCase> GridActsThenEvents() {
    std::vector<ActCase> cases;
    for (const GridWalk& walk : GridWalks())
        for (const GridEvent& event : walk.events)
            cases.push_back({{.name = std::string(DerivedRow::NameOf(walk.act)) + "_" + event.name,
                              .company = walk.company,
                              .before = {},
                              .enter = std::string("doc ") + walk.document,
                              .document = walk.document,
                              .key = walk.key,
                              .a = event.a,
                              .edit = event.edit,
                              .b = event.b,
                              .allowed = walk.allowed,
                              .between = event.between},
                             event.thenEdit});
    return cases;
}

// The acts a person does on an invoice's advertising movement in its own window (kept by
// hand: saved there as it stands; typed: its notes typed), walked against every later event of
// the invoice: the movement stays as the person kept it, through the invoice's edits and the
// generation batch alike.
struct AdvWay {
    Act act;
    std::string json;
};

const std::vector<AdvWay>& AdvWays() {
    static const std::vector<AdvWay> ways = {
        {Act::Kept, R"({"header": {}})"},
        {Act::Typed, R"({"header": {"QV_AdvMaterial_Notes": "concordato"}})"},
    };
    return ways;
}

// An invoice of BAR01 of `signs` signs and `packs` of beer, dated `date` when given.
std::string AdvInvoice(int signs, int packs, const std::string& date = {}) {
    const std::string dated =
        date.empty() ? "" : R"(, "ERP_SaleDoc_DocumentDate": ")" + date + "\"";
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01")" + dated + R"(}, "lines": [)" +
           Sign(signs) + ", " + Beer(packs) + "]}";
}

struct AdvEvent {
    std::string name;
    std::string edit;
    std::string b;
    std::vector<Command> before = {};
    std::vector<Command> between = {};
    // The id B's movement takes: the batch run before B gives the earlier invoice's first.
    int movementB = 1;
    // What the movement kept by hand keeps that B, kept as entered, has otherwise.
    std::vector<edit_roads::Allowed> kept = {};
};

// A movement kept by hand keeps what it was saved with.
edit_roads::Allowed KeptWith(const char* table, const char* column) {
    return {table, column, "a movement kept by hand keeps what it was saved with",
            edit_roads::Compared::Change};
}

const std::vector<AdvEvent>& AdvEvents() {
    static const std::vector<AdvEvent> events = {
        {"InvoiceUnrelatedEdit", R"({"lines": [{"row": 2, "Packs": 5}]})", AdvInvoice(3, 5)},
        {"InvoiceDateChanged",
         R"({"header": {"ERP_SaleDoc_DocumentDate": "2026-03-05"}})",
         AdvInvoice(3, 2, "2026-03-05"),
         {},
         {},
         1,
         {KeptWith("QV_AdvMaterial", "DocDate"), KeptWith("QV_AdvMaterialDetail", "DocDate"),
          KeptWith("QV_AdvDocument", "MaterialDate")}},
        // An earlier invoice saved without its movement gives the batch one to make.
        {"GenerationBatchRun",
         R"({"lines": [{"row": 2, "Packs": 5}]})",
         AdvInvoice(3, 5),
         {{std::string("doc ") + kInvoices,
           R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"}, "lines": [)" + Sign(1) +
               R"(], "operations": {"AdvertisingMaterial": false}})"}},
         {{"run Calicore.VuvaradEzovovuzoviv.BatchDocuments.GeneraMovimentiPubblicita",
           R"({"header": {"StartDate": "2025-12-01", "Endingdate": "2026-03-31"}})"}},
         2},
        {"AdvertisingQuantityChanged",
         R"({"lines": [{"row": 1, "Qty": 4}]})",
         AdvInvoice(4, 2),
         {},
         {},
         1,
         {KeptWith("QV_AdvMaterialDetail", "Qty"), KeptWith("QV_AdvMaterialDetail", "TotDocument"),
          KeptWith("QV_AdvMaterialDetail", "Matured")}},
    };
    return events;
}

std::vector<ActCase> AdvActsThenEvents() {
    const std::string window =
        "doc Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario --key Material_Id=";
    std::vector<ActCase> cases;
    for (const AdvWay& way : AdvWays())
        for (const AdvEvent& event : AdvEvents()) {
            std::vector<edit_roads::Allowed> allowed = {
                KeptWith("QV_AdvMaterial", "TotTaxableAmount"),
                KeptWith("QV_AdvMaterial", "TotPayableAmount")};
            allowed.insert(allowed.end(), event.kept.begin(), event.kept.end());
            cases.push_back(
                {{.name = std::string("adv_") + DerivedRow::NameOf(way.act) + "_" + event.name,
                  .company = &Typed(),
                  .before = event.before,
                  .enter = std::string("doc ") + kInvoices,
                  .document = kInvoices,
                  .key = "SaleDocId",
                  .a = AdvInvoice(3, 2),
                  .edit = event.edit,
                  .b = event.b,
                  .after = {{window + "1", way.json}},
                  .allowed = allowed,
                  .between = event.between,
                  .afterB = {{window + std::to_string(event.movementB), way.json}}},
                 {}});
        }
    return cases;
}

TEST(TypedRowsWalk, EveryDeclaredActIsWalked) {
    for (const DerivedRow& row : Declared())
        for (const Act act : row.ActsAPersonMayDo()) {
            const bool walked =
                std::any_of(
                    ActWays().begin(), ActWays().end(),
                    [&](const ActWay& w) { return w.table == row.table && w.act == act; }) ||
                std::any_of(
                    GridWalks().begin(), GridWalks().end(),
                    [&](const GridWalk& g) { return g.table == row.table && g.act == act; }) ||
                (row.table == "QV_AdvMaterial" &&
                 std::any_of(AdvWays().begin(), AdvWays().end(),
                             [&](const AdvWay& w) { return w.act == act; })) ||
                std::any_of(ActsWalkedElsewhere().begin(), ActsWalkedElsewhere().end(),
                            [&](const auto& e) {
                                return std::get<0>(e) == row.table && std::get<1>(e) == act;
                            });
            EXPECT_TRUE(walked) << row.table << ": a person may do '" << DerivedRow::NameOf(act)
                                << "': a walk does it";
        }
}

bool Changes(const std::vector<std::string>& masters, const std::string& master) {
    return std::find(masters.begin(), masters.end(), master) != masters.end();
}

// Each master the derivation of a declared table reads (DerivedRow::reads, declared beside the
// code that reads it) is changed between two saves by an event walked on that table, so that a
// master the derivation reads later is walked too.
TEST(TypedRowsWalk, EveryMasterTheDerivationReadsIsWalked) {
    for (const DerivedRow& row : Declared())
        for (const std::string& master : row.reads) {
            const bool actsWalkIt =
                std::any_of(ActWays().begin(), ActWays().end(),
                            [&](const ActWay& w) { return w.table == row.table; }) &&
                std::any_of(Events().begin(), Events().end(),
                            [&](const Event& e) { return Changes(e.masters, master); });
            const bool gridWalksIt =
                std::any_of(GridWalks().begin(), GridWalks().end(), [&](const GridWalk& g) {
                    return g.table == row.table &&
                           std::any_of(g.events.begin(), g.events.end(), [&](const GridEvent& e) {
                               return Changes(e.masters, master);
                           });
                });
            EXPECT_TRUE(actsWalkIt || gridWalksIt) << row.table << " is derived from " << master
                                                   << ": an event changes it between two saves";
        }
}

class PersonsActsWalkTest : public edit_roads::EditRoads,
                            public ::testing::WithParamInterface<ActCase> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(GetParam().change));
    }
};

// Cases whose B cannot be entered in A's order: a row a person retyped or executed is the
// person's whole, as it was when the act was done, while B's act comes after the master changed.
const std::vector<std::pair<std::string, std::string>>& InAnotherOrder() {
    static const std::vector<std::pair<std::string, std::string>> cases = {
        // Retyping keeps a cancellation or a note the plan row had (the scheduling rules change
        // no flag and write no note): A's row, retyped before, rightly has neither.
        {"retyped_ClosingPeriodAdded", "B's row is cancelled by the period before it is retyped"},
        {"retyped_BranchWeekdaysChanged", "B's row has the closed-day note before it is retyped"},
        {"retyped_CustomerWeekdaysChanged", "B's row has the closed-day note before it is retyped"},
        // The follow-up of an execution is scheduled by the plan's interval of the day.
        {"executed_PlanChanged", "B's follow-up takes the new interval and technician"},
        {"executed_BranchWeekdaysChanged", "B's row has the closed-day note when executed"},
        {"executed_CustomerWeekdaysChanged", "B's row has the closed-day note when executed"},
    };
    return cases;
}

TEST_P(PersonsActsWalkTest, TheActStaysThroughTheEvent) {
    const ActCase& actCase = GetParam();
    for (const auto& [name, why] : InAnotherOrder())
        if (actCase.change.name == name)
            GTEST_SKIP() << "B cannot be entered in A's order: " << why;
    if (actCase.thenEdit.empty()) return ChangeLeavesTheCompanyAsEnteringItSo(actCase.change);
    // Taken away, then given back.
    ASSERT_NE(Entered(actCase.change, "b", actCase.change.b), "");
    const std::string id = Entered(actCase.change, "a", actCase.change.a);
    ASSERT_NE(id, "");
    Change back = actCase.change;
    back.edit = actCase.thenEdit;
    for (const Change* edit : std::vector<const Change*>{&actCase.change, &back}) {
        const ProgramRun run = On(File("a"), Edit(*edit, id));
        ASSERT_EQ(run.exitCode, 0) << run.output;
    }
    ASSERT_EQ(Next(File("a")).exitCode, 0);
    EXPECT_EQ(CompanyRows::Difference(RowsOf(back, File("a"), edit_roads::Compared::Change),
                                      RowsOf(back, File("b"), edit_roads::Compared::Change), 20),
              "")
        << "A taken away and given back (+) against B entered (-)";
}

TEST_P(PersonsActsWalkTest, KilledAtAnyCommitLeavesAOrB) {
    ChangeKilledAtAnyCommitLeavesAOrB(GetParam().change);
}

INSTANTIATE_TEST_SUITE_P(ActsThenEvents, PersonsActsWalkTest, ::testing::ValuesIn(ActsThenEvents()),
                         [](const auto& info) { return info.param.change.name; });
INSTANTIATE_TEST_SUITE_P(GridActsThenEvents, PersonsActsWalkTest,
                         ::testing::ValuesIn(GridActsThenEvents()),
                         [](const auto& info) { return info.param.change.name; });
INSTANTIATE_TEST_SUITE_P(AdvActsThenEvents, PersonsActsWalkTest,
                         ::testing::ValuesIn(AdvActsThenEvents()),
                         [](const auto& info) { return info.param.change.name; });

// A contract returned by hand keeps its return through a return document of one of its goods
// and that document's deletion: the returns of its goods no longer make the person's.
class ContractReturnedByHandTest : public edit_roads::EditRoads {
protected:
    static const Change& Returning() {
        static const Change change{
            .name = "ReturnOfAContractReturnedByHand",
            .company = &Typed(),
            .before = {{std::string("doc ") + kNotes, LoanNote(2)},
                       {"doc Calicore.Rizezudu.Documents.Contratti --key Contract_Id=1",
                        R"({"header": {"QV_Contracts_IsRendered": true,
                            "QV_Contracts_ReturnDate": "2026-03-09"}})"}},
            .enter = "doc ERP.Sales.Documents.ReturnsFromCustomer",
            .document = "ERP.Sales.Documents.ReturnsFromCustomer",
            .key = "SaleDocId",
            .a = R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason":
                "RESC", "ERP_SaleDoc_ReturnInventoryReason": "RESOC",
                "ERP_SaleDocShipping_Branch": "B1"}, "lines": [{"Item": "FRIGO", "Qty": 1,
                "SerialNo": "FR-0300", "ReferenceDocId": 1}]})",
            .edit = "",
            .b = ""};
        return change;
    }
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(Returning()));
    }
};

TEST_F(ContractReturnedByHandTest, AReturnAndItsDeletionLeaveTheReturnByHand) {
    ASSERT_NE(Entered(Returning(), "a", Returning().a), "");
    SqlConnection company;
    company.Open(File("a").string(), false);
    EXPECT_EQ(company.Query("SELECT COUNT(*) FROM QV_Contracts WHERE IsRendered = 1 AND "
                            "ReturnDate LIKE '2026-03-09%'")[0][0],
              DbValue(1LL))
        << "the return document took the return typed by hand";
    company.Close();
    DeletionLeavesTheCompanyAsNeverEntered(Returning());
}

// Two people at once on the interventions of a loan note: one types on them in the plants
// window (the walk's typing) while the other moves the note to another date, which moves every
// date nobody typed. Either is held just before its save's n-th transaction while the other
// runs to its end. Whoever saves second, the company is as the two saves one after the other
// leave it, or the second is refused as changed by another user and the company is as the
// first alone leaves it: no typed value is lost without a word, and no column read before the
// other's save is written back over it.
struct Meeting {
    const char* name;
    // The note's edit is held (else the typing is), before its `nth` transaction.
    bool noteHeld;
    int nth;
};

void PrintTo(const Meeting& meeting, std::ostream* out) {
    *out << meeting.name;
}

class TypedWhileTheNoteChangesTest : public edit_roads::EditRoads,
                                     public ::testing::WithParamInterface<Meeting> {
protected:
    void SetUp() override {
        EditRoads::SetUp();
        ASSERT_NO_FATAL_FAILURE(Prepare(Plain()));
    }
    // The interventions' walk without its typing.
    static Change Plain() {
        Change plain = Walks().front().change;
        plain.after = {};
        plain.edit = R"({"header": {"ERP_SaleDoc_DocumentDate": "2026-03-05"}})";
        return plain;
    }
    static const Command& Typing() { return Walks().front().change.after.front(); }
    // The command line of `command` on `db`, its JSON in a file `tag` of its own.
    std::string Line(const std::filesystem::path& db, const Command& command,
                     const std::string& tag) const {
        std::string line = command.args + " --db '" + db.string() + "' --date 2026-03-10";
        if (command.json.empty()) return line;
        const std::filesystem::path file = folder / (tag + ".json");
        std::ofstream(file) << command.json;
        return line + " --json '" + file.string() + "'";
    }
    // A copy of A named `name` with `steps` run on it in turn, each succeeding.
    void Sequence(const std::string& name, const std::vector<Command>& steps) const {
        CompanyRows::Copy(File("a"), File(name));
        for (const Command& step : steps) {
            const ProgramRun run = On(File(name), step);
            ASSERT_EQ(run.exitCode, 0) << step.args << "\n" << run.output;
        }
        ASSERT_EQ(Next(File(name)).exitCode, 0);
    }
    std::string Against(const std::string& name, const std::string& with) const {
        return CompanyRows::Difference(RowsOf(Plain(), File(name), edit_roads::Compared::Change),
                                       RowsOf(Plain(), File(with), edit_roads::Compared::Change),
                                       20);
    }
};

TEST_P(TypedWhileTheNoteChangesTest, TheSecondSaveKeepsTheFirstsOrIsRefused) {
    const Meeting& meeting = GetParam();
    const std::string id = Entered(Plain(), "a", Plain().a);
    ASSERT_NE(id, "");
    const Command edit = Edit(Plain(), id);
    const Command& held = meeting.noteHeld ? edit : Typing();
    const Command& other = meeting.noteHeld ? Typing() : edit;
    ASSERT_NO_FATAL_FAILURE(Sequence("both", {other, held}));
    ASSERT_NO_FATAL_FAILURE(Sequence("first", {other}));

    CompanyRows::Copy(File("a"), File("met"));
    const MeetingRuns runs = RunCalicoreMeeting(Line(File("met"), held, "held"), meeting.nth,
                                                Line(File("met"), other, "other"), folder / "gate");
    ASSERT_TRUE(runs.reached) << runs.held.output;
    ASSERT_EQ(runs.other.exitCode, 0) << runs.other.output;
    ASSERT_EQ(Next(File("met")).exitCode, 0);
    if (runs.held.exitCode == 0) {
        EXPECT_EQ(Against("met", "both"), "")
            << "the held save went through: as the two one after the other (-)\n"
            << runs.held.output;
        return;
    }
    EXPECT_THAT(runs.held.output, ::testing::HasSubstr("changed by another user"));
    EXPECT_EQ(Against("met", "first"), "") << "the held save refused: as the first alone (-)";
}

INSTANTIATE_TEST_SUITE_P(Meetings, TypedWhileTheNoteChangesTest,
                         ::testing::Values(Meeting{"TypingHeld", false, 1},
                                           Meeting{"NoteHeldBeforeItsSave", true, 1},
                                           Meeting{"NoteHeldBeforeItsLoanPosting", true, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace typed_rows_walk
