// The installed-plants document driven as a user drives it: a branch entered through its
// form, its rows through the grids, the scheduling rules through the columns they hang on.
#include <gmock/gmock.h>

#include "LendFormsFixture.h"
#include "erp/items/CItemsSubstituteComboBox.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/MessageBoxScript.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace lendtests {

using namespace lendforms;

// Drives the plants document through its open window. SetUp opens the document anew for each test,
// NewBranch starts a record by typing the header key, and Tab activates a tab before handing out
// the grid on it. The tests then type into cells, which runs the rules hanging on the columns, and
// look at the outcome in the document's records, in the scripted message boxes or in the tables by
// SQL. The record has to be started before rows are added, and rows reach the tables through
// SaveRecord.
class DImpiantiSedeTest : public LendFormsFixture {
public:
    void SetUp() override {
        LendFormsFixture::SetUp();
        document = Open<DImpiantiSede>("ImpiantiSede");
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test goes on with a
        // null document.
        ASSERT_NE(document, nullptr);
    }
    // A new branch of C001, as the user enters it.
    void NewBranch(const char* branch) {
        // ASSERT macros need a void function and leave just that function: after a failure here
        // the calling test still continues.
        ASSERT_TRUE(document->NewRecord());
        ASSERT_TRUE(Type(document, IDC_IMPIANTI_CUSTOMER, "C001"));
        ASSERT_TRUE(Type(document, IDC_IMPIANTI_BRANCH, branch));
    }
    // The tab is activated before its grid is looked up. EXPECT is used because ASSERT can't stand
    // in a function that returns a value.
    CBodyEdit* Tab(UINT dialog, UINT grid) {
        EXPECT_TRUE(document->TabDialogActivate(IDC_IMPIANTI_TABBER, dialog));
        return Grid(document, grid);
    }
    CBodyEdit* Interventions() { return Tab(IDD_INTERVENTI_SEDE, IDC_INTERVENTI); }
    CBodyEdit* Movements() { return Tab(IDD_IMPIANTI_SEDE_MOVIMENTI, IDC_MOVIMENTI); }
    // A row of the interventions grid with its item and type typed.
    int TypedIntervention(const char* item, const char* type) {
        CBodyEdit* grid = Interventions();
        // The index is kept and returned because the rules may append rows later; callers go on
        // addressing the row they typed.
        const int row = grid->AddRow();
        EXPECT_TRUE(grid->SetCellValue(row, IDC_INT_ITEM, item));
        EXPECT_TRUE(grid->SetCellValue(row, IDC_INT_INTERVENTION, type));
        return row;
    }
    // Hands out the document's own record, not a snapshot: a pointer taken once shows what later
    // cell edits and rules have changed in the row.
    lendtables::TBranchInterventions* Intervention(int row) {
        return document->GetInterventiDetail(row);
    }
    // Streamed after a failed save, so that the test output carries the document's reasons for
    // refusing.
    std::string Errors() { return document->GetMessages()->ToString(); }

    DImpiantiSede* document = nullptr;
};

TEST_F(DImpiantiSedeTest, ABranchIsStoredUnderCustomerAndBranchWithItsMovementsNumbered) {
    NewBranch("02");
    CBodyEdit* grid = Movements();
    for (const char* item : {"FRIGO", "SPINA"}) {
        const int row = grid->AddRow();
        ASSERT_TRUE(grid->SetCellValue(row, IDC_MOV_ITEM, item));
        ASSERT_TRUE(grid->SetCellValue(row, IDC_MOV_PLANT_DATE, "2025-03-01"));
    }
    // Nobody typed the description: setting the item filled it in.
    EXPECT_EQ(document->GetDetail(0)->Description.GetString(), "Frigo vetrina");
    // The item combo lists the free-loan items only.
    auto* items = dynamic_cast<erp::CItemsSubstituteComboBox*>(
        grid->GetColumn(IDC_MOV_ITEM)->GetParsedCtrl());
    ASSERT_NE(items, nullptr);
    ASSERT_TRUE(grid->SetCellValue(1, IDC_MOV_ITEM, ""));
    EXPECT_THAT(items->GetListItems(), ElementsAre("FRIGO", "SPINA"));
    ASSERT_TRUE(grid->SetCellValue(1, IDC_MOV_ITEM, "SPINA"));
    {
        MessageBoxScript script;
        // The refusal raises a message box naming the item. The cell keeps FRIGO, as the first
        // stored row below confirms.
        script.Expect("BIRRA");
        EXPECT_FALSE(grid->SetCellValue(0, IDC_MOV_ITEM, "BIRRA")) << "not a free-loan item";
    }
    ASSERT_TRUE(document->SaveRecord()) << Errors();

    // The key was never typed: C00102 is customer C001 followed by branch 02.
    EXPECT_EQ(Rows("SELECT CustomerBranch, Customer, Branch FROM QV_BranchPlants"),
              (std::vector<std::vector<DbValue>>{{"C00102", "C001", "02"}}));
    EXPECT_EQ(Rows("SELECT Line, Item, Description, CustomerBranch FROM QV_FreeLoanMoviments "
                   "ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{1LL, "FRIGO", "Frigo vetrina", "C00102"},
                                                 {2LL, "SPINA", "Impianto spina", "C00102"}}));
    // Found again by customer and branch.
    ASSERT_TRUE(document->EnterFindMode());
    ASSERT_TRUE(Type(document, IDC_IMPIANTI_CUSTOMER, "C001"));
    ASSERT_TRUE(Type(document, IDC_IMPIANTI_BRANCH, "02"));
    ASSERT_TRUE(document->RunFind());
    // Two movements show that the find loaded the rows too, not just the header.
    EXPECT_EQ(document->GetMovementNo(), 2);
    // The key is fixed once stored.
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(Type(document, IDC_IMPIANTI_BRANCH, "03"));
    EXPECT_FALSE(Type(document, IDC_IMPIANTI_CUSTOMER, "C002"));
}

TEST_F(DImpiantiSedeTest, RowsFailingTheirChecksRefuseTheSaveAndStoreNothing) {
    // The lambdas below capture nothing and so convert to a plain function pointer; the fixture
    // reaches them as the parameter.
    struct Case {
        const char* what;
        void (*fill)(DImpiantiSedeTest&);
        const char* error;
    };
    const Case cases[] = {
        {"movement without item", [](DImpiantiSedeTest& t) { t.Movements()->AddRow(); },
         "Il Campo Articolo è obbligatorio"},
        {"intervention without date",
         [](DImpiantiSedeTest& t) {
             // Choosing a type fills in the date, so the date has to be blanked again for the save
             // to find it missing.
             const int row = t.TypedIntervention("SPINA", "SAN");
             t.Interventions()->SetCellValue(row, IDC_INT_DATE, "");
         },
         "La Data dell'Intervento è obbligatoria"},
        {"intervention without type",
         [](DImpiantiSedeTest& t) {
             CBodyEdit* grid = t.Interventions();
             // The date is given here, which leaves the type as the one of these two required
             // fields that is missing.
             grid->SetCellValue(grid->AddRow(), IDC_INT_DATE, "2025-04-01");
         },
         "L'Intervento è obbligatorio"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        NewBranch("01");
        c.fill(*this);
        // Cleared after the rows are filled in, so that the text checked below comes from this
        // save and not from typing or from the previous case.
        document->GetMessages()->ClearMessages();
        EXPECT_FALSE(document->SaveRecord());
        EXPECT_THAT(Errors(), HasSubstr(c.error));
        // The header table is checked as well: one bad row must keep the whole branch out, not
        // just itself.
        for (const char* table : {"QV_BranchPlants", "QV_FreeLoanMoviments",
                                  "QV_BranchInterventions", "QV_BranchAvailability"})
            EXPECT_EQ(Count(table), 0) << table;
        // Leaves the refused record, so that the next case can start a new one.
        document->Escape();
    }
}

TEST_F(DImpiantiSedeTest, AnExecutedInterventionSchedulesItsFollowUpAndTheSaveNumbersBoth) {
    // Another branch already holds intervention 41.
    Rows(
        "INSERT INTO QV_BranchInterventions (CustomerBranch, Line, InterventionId) "
        "VALUES ('C00103', 1, 41)");
    NewBranch("02");
    const int row = TypedIntervention("SPINA", "SAN");
    lendtables::TBranchInterventions* done = Intervention(row);
    EXPECT_EQ(done->Description.GetString(), "Impianto spina");
    EXPECT_EQ(done->DescriIntervention.GetString(), "Sanificazione");
    // The type's preferred technician wins over the plan's.
    EXPECT_EQ(done->Technician.GetString(), "Y");
    EXPECT_EQ(done->DescriTechnician.GetString(), "Luca Bianchi");
    EXPECT_EQ(done->InterventionDate, DataDate(15, 3, 2025)) << "the application date";
    EXPECT_EQ(static_cast<int>(done->Month), 3);
    EXPECT_EQ(static_cast<int>(done->FiscalYear), 2025);

    CBodyEdit* grid = Interventions();
    // 09:30 is 34200 seconds after midnight. The plan adds 5400, an hour and a half, which gives
    // 39600 or 11:00.
    ASSERT_TRUE(grid->SetCellValue(row, IDC_INT_STARTING_HOUR, "09:30"));
    EXPECT_EQ(static_cast<long>(done->EndingHour), 39600) << "start plus the plan's hours";
    EXPECT_EQ(grid->GetCellText(row, IDC_INT_ENDING_HOUR), "11:00");
    // Ticking the box is what appends the follow-up, and it happens before any save.
    ASSERT_TRUE(grid->SetCellValue(row, IDC_INT_IS_EXECUTED, "true"));

    ASSERT_EQ(document->GetInterventionNo(), 2);
    lendtables::TBranchInterventions* next = Intervention(1);
    // Three calendar months after 15 March. The month field below follows the new date, 6 instead
    // of 3.
    EXPECT_EQ(next->InterventionDate, DataDate(15, 6, 2025));
    // The follow-up doesn't take over 09:30 to 11:00: it starts at 28800, which is 08:00, and ends
    // an hour later at 32400.
    EXPECT_EQ(static_cast<long>(next->StartingHour), 28800);
    EXPECT_EQ(static_cast<long>(next->EndingHour), 32400);
    EXPECT_EQ(next->Technician.GetString(), "Y");
    EXPECT_EQ(static_cast<int>(next->Month), 6);
    EXPECT_FALSE(next->IsExecuted);
    ASSERT_TRUE(document->SaveRecord()) << Errors();

    // Numbers run across branches: 41 belongs to C00103, so the two rows of C00102 get 42 and 43
    // in line order.
    EXPECT_EQ(Rows("SELECT Line, InterventionDate, StartingHour, EndingHour, IsExecuted, "
                   "InterventionId FROM QV_BranchInterventions WHERE CustomerBranch = 'C00102' "
                   "ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, "2025-03-15 00:00:00", 34200LL, 39600LL, 1LL, 42LL},
                  {2LL, "2025-06-15 00:00:00", 28800LL, 32400LL, 0LL, 43LL}}));
}

TEST_F(DImpiantiSedeTest, TheRulesMessagesFollowTheEditThatPostedThem) {
    // Weekday 6 stands for Sunday.
    ClosedOn("C001", "02", {6});  // may be closed on Sundays
    NewBranch("02");
    CBodyEdit* periods = Tab(IDD_SEDI_RIZEZUDU, IDC_SEDI_RIGHE);
    // The holiday is typed but not saved; the date check further down already takes it into
    // account.
    const int period = periods->AddRow();
    ASSERT_TRUE(periods->SetCellValue(period, IDC_SEDI_STARTING_DAY, "2025-08-10"));
    ASSERT_TRUE(periods->SetCellValue(period, IDC_SEDI_ENDING_DAY, "2025-08-20"));
    const int row = TypedIntervention("SPINA", "MAN");
    CBodyEdit* grid = Interventions();
    {
        // Sunday 10 August: closed on Sundays, and on holiday; the date stays as typed.
        MessageBoxScript script;
        // Two separate warnings are due, first for the weekday and then for the holiday.
        script.Expect("Attenzione: La sede potrebbe essere chiusa.")
            .Expect("La sede è chiusa per ferie dal : " + DataDate(10, 8, 2025).FormatData() +
                    "  al : " + DataDate(20, 8, 2025).FormatData());
        ASSERT_TRUE(grid->SetCellValue(row, IDC_INT_DATE, "2025-08-10"));
        // An empty unused list shows that both expected boxes came up; the count of two shows that
        // no third one did.
        EXPECT_TRUE(script.GetUnused().empty());
        EXPECT_EQ(script.GetShown().size(), 2u);
    }
    EXPECT_EQ(Intervention(row)->InterventionDate, DataDate(10, 8, 2025));
    // The row began on the application date, 15 March. A date within a holiday leaves the month
    // alone, so 3 remains beside an August date.
    EXPECT_EQ(static_cast<int>(Intervention(row)->Month), 3) << "left as it was";
    {
        MessageBoxScript script;
        // 21 August is a Thursday and the day after the period ends, so neither warning applies
        // and the month is brought up to date.
        ASSERT_TRUE(grid->SetCellValue(row, IDC_INT_DATE, "2025-08-21"));
        EXPECT_TRUE(script.GetShown().empty());
    }
    EXPECT_EQ(static_cast<int>(Intervention(row)->Month), 8);
    {
        // Executed, then cleared: the follow-up stays, with a reminder.
        ASSERT_TRUE(grid->SetCellValue(row, IDC_INT_IS_EXECUTED, "true"));
        ASSERT_EQ(document->GetInterventionNo(), 2);
        MessageBoxScript script;
        script.Expect("Cancellare MANUALMENTE l'intervento successivo programmato");
        ASSERT_TRUE(grid->SetCellValue(row, IDC_INT_IS_EXECUTED, "false"));
        EXPECT_TRUE(script.GetUnused().empty());
        // Clearing the box removes nothing; the user is asked to delete the follow-up by hand.
        EXPECT_EQ(document->GetInterventionNo(), 2);
    }
}

TEST_F(DImpiantiSedeTest, MovementsAreRenumberedWhenARowIsInsertedOrDeleted) {
    NewBranch("01");
    CBodyEdit* grid = Movements();
    for (int i = 0; i < 5; ++i)
        ASSERT_TRUE(grid->SetCellValue(grid->AddRow(), IDC_MOV_ITEM, "FRIGO"));
    const int inserted = grid->InsertRow(2);
    ASSERT_EQ(inserted, 2);
    ASSERT_TRUE(grid->SetCellValue(inserted, IDC_MOV_ITEM, "SPINA"));
    // Reads the records afresh at every call, so the same lambda serves after the insertion and
    // after the deletion.
    const auto lines = [this] {
        std::vector<std::pair<int, std::string>> out;
        for (int i = 0; i < document->GetMovementNo(); ++i)
            out.emplace_back(document->GetDetail(i)->Line,
                             document->GetDetail(i)->Item.GetString());
        return out;
    };
    using Line = std::pair<int, std::string>;
    EXPECT_THAT(lines(), ElementsAre(Line{1, "FRIGO"}, Line{2, "FRIGO"}, Line{3, "SPINA"},
                                     Line{4, "FRIGO"}, Line{5, "FRIGO"}, Line{6, "FRIGO"}));
    ASSERT_TRUE(grid->DeleteRow(0));
    EXPECT_THAT(lines(), ElementsAre(Line{1, "FRIGO"}, Line{2, "SPINA"}, Line{3, "FRIGO"},
                                     Line{4, "FRIGO"}, Line{5, "FRIGO"}));
}

}  // namespace lendtests
