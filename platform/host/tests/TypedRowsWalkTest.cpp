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
#include <string>
#include <vector>

#include "EditRoads.h"
#include "RoadCompanies.h"
#include "TestLibraries.h"
#include "host/LibraryLoader.h"
#include "tboledb/SqlConnection.h"

namespace typed_rows_walk {

using edit_roads::Change;
using edit_roads::Command;
using edit_roads::Company;

constexpr const char* kNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";

// The demo with a second technician T2 and the advertising good INSEGNA of category FR.
const Company& Typed() {
    static const Company company{
        true,
        {{"doc Calicore.Rizezudu.Documents.TecniciRizezudu",
          R"({"header": {"QV_Technicians_Technician": "T2", "QV_Technicians_Name": "Anna Neri"},
              "lines": [{"Inizio Validità": "2025-01-01", "OrdinaryCost": 30}]})"},
         RoadCompanies::AdvertisingCategory(),
         RoadCompanies::Unit("PZ"),
         {"doc ERP.Items.Documents.Items", R"({"header": {"ERP_Item_Item": "INSEGNA",
             "ERP_Item_Description": "Insegna luminosa", "ERP_Item_BaseUoM": "PZ",
             "ERP_Item_BasePrice": 50, "QV_AdvItems_IsAdvertising": true,
             "QV_AdvItems_Category": "FR"}})"}}};
    return company;
}

std::string LoanNote(int packs, bool fridge = true) {
    std::string lines = R"({"Item": "BIRRA66", "Packs": )" + std::to_string(packs) + "}";
    if (fridge) lines = R"({"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0300"}, )" + lines;
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason":
        "CONSC", "ERP_SaleDocShipping_Branch": "B1"}, "lines": [)" +
           lines + "]}";
}

std::string SignInvoice(int packs) {
    return R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"}, "lines": [
        {"Item": "INSEGNA", "NrColliAuto": false, "Qty": 3},
        {"Item": "BIRRA66", "Packs": )" +
           std::to_string(packs) + "}]}";
}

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
          "IsExpired", "InterventionDate", "Month", "FiscalYear", "IsCancelled"},
         {{"IsExecuted",
           "an executed intervention is the branch's history, which outlives the "
           "note; the plants' own tests execute one"},
          {"ExeDate", "typed with the execution"}}},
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
                     R"({"header": {"QV_AdvMaterial_Notes": "concordato"}})"}}},
         R"({"lines": [{"row": 1, "delete": true}]})",
         {"Notes"}},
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
        const auto walk = std::find_if(Walks().begin(), Walks().end(),
                                       [&](const Walk& w) { return w.table == row.table; });
        ASSERT_NE(walk, Walks().end()) << row.table << " is declared but not walked";
        for (const std::string& column : row.typed) {
            const bool typed =
                std::find(walk->typed.begin(), walk->typed.end(), column) != walk->typed.end();
            const bool said = std::any_of(walk->untyped.begin(), walk->untyped.end(),
                                          [&](const auto& u) { return u.first == column; });
            EXPECT_TRUE(typed || said) << column << " may be set by a person: the walk types it";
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
    EXPECT_THAT(run.output, ::testing::HasSubstr("inserit"))
        << walk.table << " keeps a row its document no longer gives without a word";
}

INSTANTIATE_TEST_SUITE_P(Walks, TypedRowsWalkTest, ::testing::ValuesIn(Walks()),
                         [](const auto& info) { return info.param.change.name; });

}  // namespace typed_rows_walk
