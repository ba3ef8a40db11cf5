/*
 * Checks the excise data of inventory reasons and entries at two levels. The first two fixtures
 * open documents in the test process, drive their controls as a user would and then read the
 * records, the controls or the company database; the entry fixture builds on the reason one and
 * adds its own data. The last fixture runs the program on a document written as JSON and looks at
 * its exit code, its output and the stored rows. In the first two, the teardown closes the
 * documents and fails the test if an assertion was reported.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/DInventoryReasons.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryReasons.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TInventoryEntriesAddOn.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/inventoryaddons/CDInventoryEntries.h"
#include "qvteleaccise/inventoryaddons/CDInventoryReasons.h"
#include "qvteleaccise/inventoryaddons/StockHooksIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTbCommandManager.h"
#include "testing/CalicoreScenario.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TDocumentiVerbali.h"

namespace {

using namespace excisestockhooks;
using excisetables::TCausaliAccise;

class ExciseInventoryTest : public ::testing::Test {
protected:
    // Drops reports left by earlier tests, since TearDown requires the list to be empty.
    void SetUp() override { ApplicationContext::Get().ClearAssertionReports(); }
    void TearDown() override {
        // Closing comes before the check, so that assertions raised while the documents close are
        // counted too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    template <class Document>
    Document* Open(const char* ns) {
        auto* document = dynamic_cast<Document*>(AfxGetTbCmdManager()->RunDocument(ns, "Default"));
        // A fatal ASSERT can't be used in a function that returns a value, so the failure is
        // recorded and the caller still gets null, which it has to test.
        EXPECT_NE(document, nullptr) << ns;
        return document;
    }
    static CParsedCtrl* Control(CAbstractFormDoc* document, UINT id) {
        // Null both for an id that no control has and for a control of another class.
        return dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
    }
    // A new reason with its excise tab shown.
    CDInventoryReasons* NewReason() {
        // Kept in the fixture because Click and the tests reach the controls through it; a second
        // call replaces it with the newer document.
        reasons = Open<erp::DInventoryReasons>(erp::kInventoryReasonsNamespace);
        if (!reasons || !reasons->NewRecord()) return nullptr;
        auto* tabs = reasons->GetFirstView()->Find<CTabManager>("CPhaseAndActionTabManager");
        if (!tabs || !tabs->Activate(IDD_CAUSALI_ACCISE)) return nullptr;
        // Null when the hook isn't attached to the document, so the callers' ASSERT also covers
        // the attachment.
        return dynamic_cast<CDInventoryReasons*>(
            reasons->GetClientDoc(RUNTIME_CLASS(CDInventoryReasons)));
    }
    // Needs a NewReason that succeeded: it works on the document opened last. False means that the
    // control is missing or that it refused the click.
    bool Click(UINT id) {
        CParsedCtrl* box = Control(reasons, id);
        return box && box->Click();
    }
    // The order of the list fixes the positions in the expected strings. A flag that is set and
    // locked gives X, so a case expecting "-" proves that the flag was cleared and not merely
    // locked.
    static std::string Flags(const TCausaliAccise& r) {
        std::string text;
        for (const DataBool* flag : {&r.UseRegister, &r.RegisterInventory, &r.RegisterCharge,
                                     &r.RegisterDischarge, &r.CreateDebt})
            text += flag->IsReadOnly() ? (*flag ? 'X' : '-') : (*flag ? '1' : '0');
        return text;
    }

    // Lives from before SetUp until after TearDown, so the documents are closed while the company
    // still exists.
    ModulesCompany company{"ExciseStockHooks"};
    erp::DInventoryReasons* reasons = nullptr;
};

// Flags as use, inventory, charge, discharge, debt: 1/0 set/clear and editable, X/- set/clear
// and read-only.
TEST_F(ExciseInventoryTest, TheRegisterFlagsExcludeEachOther) {
    struct Case {
        const char* what;
        std::vector<UINT> clicks;
        const char* expected;
    };
    // Only the state after the last click is compared. Traced for "charge clears discharge and
    // debt": use gives 1000-, discharge 10010, debt 10011, and charge then 1010-, with the debt
    // cleared and locked again.
    const std::vector<Case> cases{
        {"a new reason is outside the registers", {}, "0----"},
        {"in the registers the three become editable", {IDC_USE_REGISTER}, "1000-"},
        {"charge", {IDC_USE_REGISTER, IDC_REGISTER_CHARGE}, "1010-"},
        {"discharge opens the debt", {IDC_USE_REGISTER, IDC_REGISTER_DISCHARGE}, "10010"},
        {"debt after discharge",
         {IDC_USE_REGISTER, IDC_REGISTER_DISCHARGE, IDC_CREATE_DEBT},
         "10011"},
        {"charge clears discharge and debt",
         {IDC_USE_REGISTER, IDC_REGISTER_DISCHARGE, IDC_CREATE_DEBT, IDC_REGISTER_CHARGE},
         "1010-"},
        {"discharge clears charge and inventory",
         {IDC_USE_REGISTER, IDC_REGISTER_INVENTORY, IDC_REGISTER_DISCHARGE},
         "10010"},
        {"discharge cleared clears and locks the debt",
         {IDC_USE_REGISTER, IDC_REGISTER_DISCHARGE, IDC_CREATE_DEBT, IDC_REGISTER_DISCHARGE},
         "1000-"},
        {"inventory clears charge",
         {IDC_USE_REGISTER, IDC_REGISTER_CHARGE, IDC_REGISTER_INVENTORY},
         "1100-"},
        {"leaving the registers clears and locks all",
         {IDC_USE_REGISTER, IDC_REGISTER_DISCHARGE, IDC_CREATE_DEBT, IDC_USE_REGISTER},
         "0----"},
        {"back in the registers: all false but editable",
         {IDC_USE_REGISTER, IDC_REGISTER_CHARGE, IDC_USE_REGISTER, IDC_USE_REGISTER},
         "1000-"},
    };
    for (const auto& c : cases) {
        CDInventoryReasons* client = NewReason();
        ASSERT_NE(client, nullptr) << c.what;
        // A refused click is reported with its id but doesn't stop the case, so the resulting
        // flags are still shown.
        for (const UINT id : c.clicks) EXPECT_TRUE(Click(id)) << c.what << " " << id;
        // Taken from the record, so both the values and the read-only state are those of the data,
        // not of the boxes on screen.
        EXPECT_EQ(Flags(*client->GetCausaliAccise()), c.expected) << c.what;
        // Closed here and not only in TearDown, so that the next case doesn't start beside an
        // unsaved reason.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(ExciseInventoryTest, EverySavedReasonStoresItsExciseRowAndShowsItsDescriptions) {
    excisetables::TRegistri registro;
    registro.RegisterType = "B";
    registro.Description = "Registro birra";
    // Stored before the document opens, so that type B has a row to take its description from.
    InsertRecord(registro);
    CDInventoryReasons* client = NewReason();
    ASSERT_NE(client, nullptr);
    ASSERT_TRUE(Control(reasons, erp::reasons_ids::IDC_REASON)->SetUserValue("CAR"));
    ASSERT_TRUE(Control(reasons, IDC_REGISTER_TYPE)->SetUserValue("B"));
    // The refused code must not stay in the field: the MovementReason read back after the save is
    // expected to be empty.
    EXPECT_FALSE(Control(reasons, IDC_MOVEMENT_REASON)->SetUserValue("NOPE"));
    EXPECT_EQ(Control(reasons, IDC_REGISTER_DESCRIPTION)->GetWindowText(), "Registro birra");
    ASSERT_TRUE(reasons->SaveRecord());
    const auto rows = company.GetConnection().Query(
        "SELECT Reason, UseRegister, RegisterType, MovementReason FROM QV_InlandDutyReason");
    // UseRegister was never clicked, so this row shows that a reason outside the registers is
    // stored as well.
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<std::string>(rows[0][0]), "CAR");
    EXPECT_EQ(std::get<long long>(rows[0][1]), 0);
    EXPECT_EQ(std::get<std::string>(rows[0][2]), "B");
    EXPECT_EQ(std::get<std::string>(rows[0][3]), "");
}

// Starts each test on a new inventory entry with two reasons to choose from: CAR, whose excise row
// names the document DAS, and PLAIN, which has no excise row.
class ExciseEntryTest : public ExciseInventoryTest {
protected:
    void SetUp() override {
        // Goes first, because it clears the assertion reports: those raised by the inserts and by
        // opening the entry then count against the test.
        ExciseInventoryTest::SetUp();
        for (const char* code : {"CAR", "PLAIN"}) {
            erp::TInventoryReasons reason;
            reason.Reason = code;
            InsertRecord(reason);
        }
        TCausaliAccise excise;
        excise.Reason = "CAR";
        excise.VerbalDoc = "DAS";
        InsertRecord(excise);
        cratestables::TDocumentiVerbali doc;
        doc.Doc = "DAS";
        doc.Description = "Documento di accompagnamento";
        InsertRecord(doc);
        entries = Open<erp::DInventoryEntries>("ERP.Inventory.Documents.InventoryEntries");
        // A fatal failure in SetUp keeps the test body from running, so the tests can use entries
        // without checking it.
        ASSERT_NE(entries, nullptr);
        ASSERT_TRUE(entries->NewRecord());
    }
    // Returns the first grid found in the tab dialogs built so far, or null when there is none;
    // the tests assert on it before use.
    CBodyEdit* Lines() const {
        auto* tabs = entries->GetFirstView()->Find<CTabManager>("CInventoryEntriesTabManager");
        if (!tabs) return nullptr;
        for (CTabDialog* tab : tabs->GetBuiltDialogs())
            for (const auto& control : tab->GetControls())
                if (auto* grid = dynamic_cast<CBodyEdit*>(control.get())) return grid;
        return nullptr;
    }
    // Returns a reference into the header's add-on fields, so a later call sees the current value.
    // It needs those fields to be present, as it has no null result to offer.
    DataStr& DocumentType() const {
        return AddOnFieldsOf<excisetables::TInventoryEntriesAddOn>(entries->GetHeader())
            ->QV_DocumentType;
    }

    erp::DInventoryEntries* entries = nullptr;
};

TEST_F(ExciseEntryTest, TheEntryShowsItsDocumentTypeAndTheLinesTheirStamps) {
    for (const UINT id :
         {IDC_DOCUMENT_TYPE_LABEL, IDC_DOCUMENT_TYPE, IDC_DOCUMENT_TYPE_DESCRIPTION})
        EXPECT_NE(entries->GetFirstView()->GetDlgItem(id), nullptr) << id;
    EXPECT_EQ(Control(entries, IDC_DOCUMENT_TYPE_LABEL)->GetWindowText(), "Documento Verbale");
    CBodyEdit* grid = Lines();
    ASSERT_NE(grid, nullptr);
    // The stamp columns belong to the grid of the lines, so they are looked up there and not in
    // the view.
    for (const UINT id : {IDC_STRIP_SERIES, IDC_FROM_STRIP, IDC_TO_STRIP, IDC_REGISTER_LINE})
        EXPECT_NE(grid->GetColumn(id), nullptr) << id;
    // Another document of the inventory area gets none of it.
    auto* other = Open<erp::DInventoryReasons>(erp::kInventoryReasonsNamespace);
    ASSERT_NE(other, nullptr);
    // Attachment goes by the document's name, so the entry's client document must be absent here,
    // and its control with it.
    EXPECT_EQ(other->GetClientDoc(RUNTIME_CLASS(CDInventoryEntries)), nullptr);
    EXPECT_EQ(other->GetFirstView()->FindControl(IDC_DOCUMENT_TYPE), nullptr);
}

TEST_F(ExciseEntryTest, AReasonWithAnExciseRowProposesItsDocumentOneWithoutKeepsIt) {
    // CAR has to come first: it fills in DAS, which gives PLAIN something to keep.
    ASSERT_TRUE(Control(entries, erp::IDC_INVENTORY_REASON)->SetUserValue("CAR"));
    EXPECT_EQ(DocumentType().GetString(), "DAS");
    EXPECT_EQ(Control(entries, IDC_DOCUMENT_TYPE_DESCRIPTION)->GetWindowText(),
              "Documento di accompagnamento");
    ASSERT_TRUE(Control(entries, erp::IDC_INVENTORY_REASON)->SetUserValue("PLAIN"));
    EXPECT_EQ(DocumentType().GetString(), "DAS");
}

// The last stamp is the first plus the whole quantity minus one. From 1001, a quantity of 12 gives
// 1001 + 12 - 1 = 1012, 12.9 counts as 12 and gives the same, and 0 gives 1000, one below the
// first.
TEST_F(ExciseEntryTest, TheLastStampFollowsTheFirstAndTheWholeQuantity) {
    struct Case {
        const char* qty;
        const char* last;
    };
    CBodyEdit* grid = Lines();
    ASSERT_NE(grid, nullptr);
    for (const Case& c : {Case{"12", "1012"}, Case{"12.9", "1012"}, Case{"0", "1000"}}) {
        const int row = grid->AddRow();
        ASSERT_GE(row, 0);
        // For "0" the call may return false without failing the test; the other quantities must be
        // accepted.
        ASSERT_TRUE(grid->SetCellValue(row, erp::IDC_INVENTORY_LINE_QTY, c.qty) ||
                    std::string(c.qty) == "0");
        // Set after the quantity, so the last stamp is read once both of its inputs are in place.
        ASSERT_TRUE(grid->SetCellValue(row, IDC_FROM_STRIP, "1001"));
        EXPECT_EQ(grid->GetCellText(row, IDC_TO_STRIP), c.last) << c.qty;
    }
}

TEST_F(ExciseEntryTest, LeavingTheNumberGoesToTheDocumentTypeAndFromThereOn) {
    CAbstractFormView* view = entries->GetFirstView();
    view->FindControl(erp::IDC_INVENTORY_DOCNO)->SetFocus();
    // Asks for the date, but the focus is expected to land on the document type, which the hook
    // puts between the two.
    view->FindControl(erp::IDC_INVENTORY_DOCUMENT_DATE)->SetFocus();
    EXPECT_EQ(entries->GetFocus(), view->GetDlgItem(IDC_DOCUMENT_TYPE));
    // The focus is still on the document type from the step before, so this move counts as leaving
    // it; the notes are expected instead of the storage asked for.
    view->FindControl(erp::IDC_INVENTORY_STORAGE)->SetFocus();
    EXPECT_EQ(entries->GetFocus(), view->FindControl(erp::IDC_INVENTORY_NOTES));
}

}  // namespace

namespace {

class ReasonsProgramTest : public CalicoreScenario {
protected:
    ReasonsProgramTest() : CalicoreScenario("excisestockhooks-") {}
    static constexpr const char* kReasons = "ERP.Inventory.Documents.InventoryReasons";
};

TEST_F(ReasonsProgramTest, TheReasonsExciseDataAreStoredWithItAndARefusedSaveStoresNothing) {
    {
        // The connection goes out of scope with this block, before the program runs on the same
        // database.
        SqlConnection company;
        company.Open(Db(), false);
        company.Execute(
            "INSERT INTO QV_Register (RegisterType, Description) VALUES ('D', 'Deposito')");
    }
    // Charge and discharge are both asked for, though they exclude each other. The row expected
    // below keeps the discharge, given second, and the debt that depends on it, while the charge
    // is back to 0.
    auto run = Doc(kReasons, R"({"header": {"ERP_InventoryReasons_Reason": "SCA",
        "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterCharge": true,
        "QV_InlandDutyReason_RegisterDischarge": true, "QV_InlandDutyReason_CreateDebt": true,
        "QV_InlandDutyReason_RegisterType": "D"}})");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto rows = Query(
        "SELECT UseRegister, RegisterCharge, RegisterDischarge, CreateDebt, "
        "RegisterType FROM QV_InlandDutyReason WHERE Reason = 'SCA'");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<long long>(rows[0][0]), 1);
    EXPECT_EQ(std::get<long long>(rows[0][1]), 0);
    EXPECT_EQ(std::get<long long>(rows[0][2]), 1);
    EXPECT_EQ(std::get<long long>(rows[0][3]), 1);
    EXPECT_EQ(std::get<std::string>(rows[0][4]), "D");

    // A register that does not exist is refused: nothing of the reason is stored.
    run = Doc(kReasons, R"({"header": {"ERP_InventoryReasons_Reason": "BAD",
        "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterType": "ZZ"}})");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_TRUE(Query("SELECT * FROM ERP_InventoryReasons WHERE Reason = 'BAD'").empty());
    // The single row is the one of SCA, so the refused reason left no excise row either.
    EXPECT_EQ(Count("QV_InlandDutyReason"), 1);
}

// The last stamp of a line is a 32-bit stamp number: a range that would run past the last one
// is refused with its line and column named, and nothing is stored; one that ends on it is kept
// whole.
TEST_F(ReasonsProgramTest, AStampRangePastTheLastStampNumberIsRefused) {
    // The entry below names a reason, a storage and an item that this test doesn't insert, so the
    // demo data has to be there first.
    ASSERT_EQ(Calicore("demo --seed --db " + Db()).exitCode, 0);
    // The stamp is spliced in without quotes and so reaches the program as a JSON number.
    const auto entry = [this](const char* first) {
        return Doc("ERP.Inventory.Documents.InventoryEntries",
                   std::string(R"({"header": {"ERP_InventoryEntries_Reason": "VEN",
                       "ERP_InventoryEntries_StoragePhase1": "SEDE"},
                       "lines": [{"Item": "BIRRA66", "Qty": 12, "da contrassegno": )") +
                       first + "}]}");
    };
    // Taken after the seeding, so a difference found later can only come from the refused entry.
    const auto before = Dump();
    // 2147483640 + 12 - 1 = 2147483651, four past the last number.
    auto run = entry("2147483640");
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find("Riga 1, colonna \"da contrassegno\": 12 contrassegni dal numero "
                        "2147483640 vanno oltre l'ultimo numero di contrassegno (2147483647)"),
        std::string::npos)
        << run.output;
    EXPECT_EQ(Dump(), before);

    // 2147483636 + 12 - 1 = 2147483647, exactly the last number. The query has no filter, so the
    // one row expected also shows that the refused entry left no line behind.
    run = entry("2147483636");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_EQ(Query("SELECT QV_FromStrip, QV_ToStrip FROM ERP_InventoryEntriesDetail"),
              (std::vector<std::vector<DbValue>>{{2147483636LL, 2147483647LL}}));
}

}  // namespace
