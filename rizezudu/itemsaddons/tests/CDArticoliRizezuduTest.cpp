// The "Rizezudu" tab of an item: the free-loan row stored with every item, the intervention
// plan numbered by position, a type filling its technician, and the checks of a plan row.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/items/DItems.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/itemsaddons/CDArticoliRizezudu.h"
#include "rizezudu/itemsaddons/DBTInterventionItems.h"
#include "rizezudu/itemsaddons/LendItemsHooksIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

using ::testing::HasSubstr;

namespace {

using namespace lenditemshooks;
using Rows = std::vector<std::vector<DbValue>>;

// What a test types into one plan row. An empty intervention leaves the type cell untouched, and
// the interval is text because it goes through the cell's own parsing.
struct PlanRow {
    const char* intervention;
    const char* technician;  // null: as the type gave it
    const char* interval;
};

// Gives each test a company with two technicians, one unit of measure and one intervention type,
// and drives the items document through its window or its records. The helpers type values as a
// user would, so lookups and change handlers take part.
class CDArticoliRizezuduTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Both lists belong to shared services and TearDown requires them to be empty, so
        // leftovers from an earlier test would fail this one.
        ApplicationContext::Get().ClearAssertionReports();
        CMessageBoxService::Get().ClearUnanswered();
        // T1 becomes the preferred technician of the type below; T2 serves to show that a typed
        // technician replaces it.
        for (const auto& [code, name] : {std::pair{"T1", "Mario Rossi"}, {"T2", "Luigi Bianchi"}}) {
            lendtables::TTechnicians technician;
            technician.Technician = code;
            technician.Name = name;
            Store(technician);
        }
        // NewItem types NR as the base unit of each item.
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = "NR";
        Store(unit);
        lendtables::TInterventions type;
        type.Intervention = "SAN";
        type.Description = "Sanificazione";
        type.Technician = "T1";
        Store(type);
    }
    void TearDown() override {
        // Documents are closed before the checks, so that a transaction, assertion or message box
        // left behind by closing them is caught too.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
    }
    static void Store(const SqlRecord& record) {
        // The table works on a record it can change, while the caller's is const, so a copy is
        // stored.
        const auto copy = record.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    Rows Query(const std::string& sql) { return company.GetConnection().Query(sql); }

    // A new item typed into the items window, its loan tab shown.
    erp::DItems* NewItem(const char* code) {
        auto* items = dynamic_cast<erp::DItems*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.Items"));
        // EXPECT is used here because the ASSERT macros return without a value and cannot stand in
        // a function that returns a pointer.
        EXPECT_TRUE(items && items->NewRecord());
        CAbstractFormView* view = items->GetFirstView();
        EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_Item_Item")->SetUserValue(code));
        EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_Item_Description")->SetUserValue("Frigo"));
        EXPECT_TRUE(view->Find<CParsedCtrl>("ERP_Item_BaseUoM")->SetUserValue("NR"));
        // The tab is activated so that the tests can find its controls, the plan grid among them.
        EXPECT_TRUE(
            items->TabDialogActivate(erp::items_ids::IDC_ITEMS_TABS, IDD_ARTICOLI_RIZEZUDU));
        return items;
    }
    static CBodyEdit* Plan(erp::DItems* items) {
        return dynamic_cast<CBodyEdit*>(
            items->GetFirstView()->FindControl(IDC_INTERVENTI_ARTICOLI));
    }
    // A failed ASSERT leaves this helper only; the calling test goes on.
    static void AddPlanRow(erp::DItems* items, const PlanRow& row) {
        CBodyEdit* grid = Plan(items);
        const int at = grid->AddRow();
        ASSERT_GE(at, 0);
        // The type goes in before the technician, because entering a type overwrites the row's
        // technician. With SAN and T2, the row holds T1 for a moment and ends with T2.
        if (*row.intervention) {
            ASSERT_TRUE(grid->SetCellValue(at, IDC_INT_INTERVENTO, row.intervention));
        }
        if (row.technician) {
            ASSERT_TRUE(grid->SetCellValue(at, IDC_INT_TECNICO, row.technician));
        }
        ASSERT_TRUE(grid->SetCellValue(at, IDC_INT_INTERVALLO, row.interval));
    }

    // As a member it is constructed before SetUp stores its records and is still alive when
    // TearDown checks its connection.
    ModulesCompany company{"LendItemsHooks"};
};

// An empty name stands for the call without a template; the client document must be attached in
// both cases.
TEST_F(CDArticoliRizezuduTest, TheItemDocumentGetsTheTabWithAndWithoutAWindow) {
    for (const char* templateName : {"", "BackGround"}) {
        SCOPED_TRACE(templateName);
        CAbstractFormDoc* items =
            *templateName
                ? AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.Items", templateName)
                : AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.Items");
        ASSERT_NE(items, nullptr);
        EXPECT_NE(items->GetClientDoc(RUNTIME_CLASS(CDArticoliRizezudu)), nullptr);
    }
}

// Follows one item from typing to the tables, then edits it to show that the lines are renumbered.
TEST_F(CDArticoliRizezuduTest, AnItemIsStoredWithItsLoanDataAndItsPlanNumberedByPosition) {
    erp::DItems* items = NewItem("FRIGO");
    CAbstractFormView* view = items->GetFirstView();
    ASSERT_TRUE(view->FindControl(IDC_IN_RIZEZUDU));
    ASSERT_TRUE(dynamic_cast<CParsedCtrl*>(view->FindControl(IDC_IN_RIZEZUDU))->Click());
    // The amount is typed with a decimal comma and is expected in the table as 120.5.
    ASSERT_TRUE(
        dynamic_cast<CParsedCtrl*>(view->FindControl(IDC_AMMORTAMENTO))->SetUserValue("120,5"));
    AddPlanRow(items, {"SAN", nullptr, "30"});
    // The type fills its technician and the technician's name in one step.
    CBodyEdit* grid = Plan(items);
    EXPECT_EQ(grid->GetCellText(0, IDC_INT_DESCRI_INTERVENTO), "Sanificazione");
    EXPECT_EQ(grid->GetCellText(0, IDC_INT_TECNICO), "T1");
    EXPECT_EQ(grid->GetCellText(0, IDC_INT_DESCRI_TECNICO), "Mario Rossi");
    // The typed T2 replaces the T1 filled by the type, and the name follows the new code.
    AddPlanRow(items, {"SAN", "T2", "90"});
    EXPECT_EQ(grid->GetCellText(1, IDC_INT_DESCRI_TECNICO), "Luigi Bianchi");
    ASSERT_TRUE(items->SaveRecord()) << items->GetMessages()->ToString();

    // The ticked box is stored as 1, and the description is the item's own, copied by the slave.
    EXPECT_EQ(Query("SELECT Item, Description, IsFreeLoan, Amortization FROM QV_FreeLoanItems"),
              (Rows{{"FRIGO", "Frigo", 1LL, 120.5}}));
    // The technician's name is stored with the row as well, so the expected values include it.
    EXPECT_EQ(Query("SELECT Line, Item, Description, Technician, DescriTechnician, Interval "
                    "FROM QV_InterventionItems ORDER BY Line"),
              (Rows{{1LL, "FRIGO", "Frigo", "T1", "Mario Rossi", 30LL},
                    {2LL, "FRIGO", "Frigo", "T2", "Luigi Bianchi", 90LL}}));

    // The first row deleted: the other becomes line 1.
    ASSERT_TRUE(items->EditRecord());
    ASSERT_TRUE(Plan(items)->DeleteRow(0));
    ASSERT_TRUE(items->SaveRecord()) << items->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT Line, Technician FROM QV_InterventionItems"), (Rows{{1LL, "T2"}}));
}

// The loan row must exist with its flag at 0 although the tab was never filled in, and must go
// when the item is deleted.
TEST_F(CDArticoliRizezuduTest, AnItemNeverMarkedIsStoredWithItsLoanRow) {
    erp::DItems* items = NewItem("BIRRA");
    ASSERT_TRUE(items->SaveRecord()) << items->GetMessages()->ToString();
    EXPECT_EQ(Query("SELECT Item, IsFreeLoan FROM QV_FreeLoanItems"), (Rows{{"BIRRA", 0LL}}));
    ASSERT_TRUE(items->DeleteRecord());
    EXPECT_TRUE(Query("SELECT Item FROM QV_FreeLoanItems").empty());
}

TEST_F(CDArticoliRizezuduTest, APlanRowWithoutTypeOrIntervalRefusesTheSave) {
    struct Case {
        PlanRow row;
        const char* error;
    };
    // The second case lacks both values and expects the message about the type, which fixes the
    // order of the checks.
    const Case cases[] = {
        {{"", nullptr, "30"}, "L' intervento è obbligatorio"},
        {{"", nullptr, "0"}, "L' intervento è obbligatorio"},
        {{"SAN", nullptr, "0"}, "L' intervallo dell'intervento è obbligatorio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.row.intervention) + "/" + c.row.interval);
        erp::DItems* items = NewItem("FRIGO");
        AddPlanRow(items, c.row);
        EXPECT_FALSE(items->SaveRecord());
        EXPECT_THAT(items->GetMessages()->ToString(), HasSubstr(c.error));
        // The refusal must hold back the whole save: neither the item nor its loan row may be
        // written, not just the plan row.
        for (const char* table : {"ERP_Item", "QV_FreeLoanItems", "QV_InterventionItems"})
            EXPECT_TRUE(Query(std::string("SELECT * FROM ") + table).empty()) << table;
        // The next case enters the same item code, so the refused document is closed first.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
    // A negative interval is not even typed: a plan row counts its days from 0.
    erp::DItems* items = NewItem("FRIGO");
    CBodyEdit* grid = Plan(items);
    const int at = grid->AddRow();
    ASSERT_TRUE(grid->SetCellValue(at, IDC_INT_INTERVENTO, "SAN"));
    // Here the cell itself refuses the text, whereas the 0 of the cases above is accepted by the
    // cell and refused by the save.
    EXPECT_FALSE(grid->SetCellValue(at, IDC_INT_INTERVALLO, "-5"));
    EXPECT_FALSE(items->SaveRecord());
    EXPECT_TRUE(Query("SELECT * FROM QV_InterventionItems").empty());
}

// A caller that fills the plan without typing (a document run without a window) is held to the
// same codes at the save.
TEST_F(CDArticoliRizezuduTest, APlanRowNamingNoTypeOrTechnicianRefusesTheSave) {
    struct Case {
        const char* intervention;
        const char* technician;
        const char* error;
    };
    // Each case has one wrong code and one good one, so the message can only come from the check
    // it names.
    const Case cases[] = {{"NOPE", "T1", "Intervento inesistente: NOPE"},
                          {"SAN", "T9", "Tecnico inesistente: T9"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        auto* items = dynamic_cast<erp::DItems*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.Items", "BackGround"));
        ASSERT_TRUE(items && items->NewRecord());
        // Fields are set directly on the records, so no grid cell checks the codes and the save
        // has to do it.
        items->GetItem()->Item = "FRIGO";
        const auto* loan = dynamic_cast<const CDArticoliRizezudu*>(
            items->GetClientDoc(RUNTIME_CLASS(CDArticoliRizezudu)));
        auto* row = dynamic_cast<lendtables::TInterventionItems*>(
            loan->GetDBTInterventionItems()->AddRecord());
        ASSERT_NE(row, nullptr);
        row->Intervention = c.intervention;
        row->Technician = c.technician;
        // A valid interval is needed to get past the required-value checks and reach the code
        // lookups.
        row->Interval = 30;
        EXPECT_FALSE(items->SaveRecord());
        EXPECT_THAT(items->GetMessages()->ToString(), HasSubstr(c.error));
        for (const char* table : {"ERP_Item", "QV_FreeLoanItems", "QV_InterventionItems"})
            EXPECT_TRUE(Query(std::string("SELECT * FROM ") + table).empty()) << table;
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
