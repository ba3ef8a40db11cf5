// The loan parameters, intervention types and technicians entered through their forms.
#include <gmock/gmock.h>

#include "LendFormsFixture.h"
#include "rizezudu/documents/DInterventiRizezudu.h"
#include "rizezudu/documents/DRizezuduDefault.h"
#include "rizezudu/documents/DTecniciRizezudu.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/CTBToolBar.h"

using ::testing::HasSubstr;

namespace lendtests {

using namespace lendforms;

class LoanMastersTest : public LendFormsFixture {};

TEST_F(LoanMastersTest, TheParametersAreOneRowUnderKEYWithoutNavigationButtons) {
    // The form shows the reason's description, so the reason has to be in the table before its
    // code is typed.
    Rows("INSERT INTO ERP_InventoryReasons (Reason, Description) VALUES ('CONS', 'Consegna')");
    auto* document = Open<DRizezuduDefault>("RizezuduDefault");
    ASSERT_NE(document, nullptr);
    CTBToolBar* toolbar = document->GetMasterFrame()->GetToolBar();
    // Zeros in the list name no button and are skipped.
    for (const UINT removed : DRizezuduDefault::kRemovedButtons)
        if (removed) {
            EXPECT_FALSE(toolbar->Press(removed)) << removed;
        }
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Type(document, IDC_DEFAULT_DELIVERY_REASON, "CONS"));
    ASSERT_TRUE(Type(document, IDC_DEFAULT_REFERENCE, "Contratto di comodato"));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // The whole table is compared, so this also proves that there is a single row. The test does
    // not type KEY: the document supplies it.
    EXPECT_EQ(Rows("SELECT Document_Id, DeliveryReason, Reference FROM QV_FreeLoanDefault"),
              (std::vector<std::vector<DbValue>>{{"KEY", "CONS", "Contratto di comodato"}}));
    // Closed and opened again so that the values checked below come from the stored row and not
    // from the first document's memory.
    AfxGetTbCmdManager()->CloseDocument(document);

    document = Open<DRizezuduDefault>("RizezuduDefault");
    ASSERT_NE(document, nullptr);
    // Nothing was browsed: opening the document is enough to load the stored row.
    EXPECT_EQ(document->GetFreeLoanDefault()->Reference.GetString(), "Contratto di comodato");
    EXPECT_EQ(
        document->GetFirstView()->FindControl(IDC_DEFAULT_DELIVERY_REASON_DESCRI)->GetWindowText(),
        "Consegna");
    EXPECT_FALSE(document->NewRecord()) << "one row only";
}

TEST_F(LoanMastersTest, ATypeShowsItsPreferredTechniciansName) {
    auto* document = Open<DInterventiRizezudu>("InterventiRizezudu");
    ASSERT_NE(document, nullptr);
    // The key set in the record is what BrowseRecord looks up. SAN prefers Y in the fixture's
    // data, hence Luca Bianchi below.
    document->GetInterventions()->Intervention = "SAN";
    ASSERT_TRUE(document->BrowseRecord());
    CWnd* name = document->GetFirstView()->FindControl(IDC_INTERVENTI_TECHNICIAN_NAME);
    EXPECT_EQ(name->GetWindowText(), "Luca Bianchi");
    ASSERT_TRUE(document->EditRecord());
    ASSERT_TRUE(Type(document, IDC_INTERVENTI_TECHNICIAN, "X"));
    ASSERT_TRUE(document->SaveRecord());
    // The same control is read again: the name has to follow the code from Y to X while the
    // document stays open.
    EXPECT_EQ(name->GetWindowText(), "Mario Rossi");
    EXPECT_EQ(Rows("SELECT Technician FROM QV_Interventions WHERE Intervention = 'SAN'"),
              (std::vector<std::vector<DbValue>>{{"X"}}));
    // The preferred technician is one of the technicians: one the table lacks is not typed,
    // and the user is told so.
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(Type(document, IDC_INTERVENTI_TECHNICIAN, "NOBODY"));
    ASSERT_EQ(CMessageBoxService::Get().GetUnanswered().size(), 1u);
    EXPECT_THAT(CMessageBoxService::Get().GetUnanswered()[0], HasSubstr("NOBODY: not found"));
    // The message was expected; left here, it would fail the test in TearDown.
    CMessageBoxService::Get().ClearUnanswered();
    // Leaves the edit without saving, and the query then shows that the refused code did not
    // displace X.
    document->Escape();
    EXPECT_EQ(Rows("SELECT Technician FROM QV_Interventions WHERE Intervention = 'SAN'"),
              (std::vector<std::vector<DbValue>>{{"X"}}));
}

TEST_F(LoanMastersTest, CostPeriodsNeedTheirOwnStartAndListTheLatestFirst) {
    auto* document = Open<DTecniciRizezudu>("TecniciRizezudu");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Type(document, IDC_TECNICI_TECHNICIAN, "Z"));
    ASSERT_TRUE(Type(document, IDC_TECNICI_NAME, "Anna Verdi"));
    CBodyEdit* grid = Grid(document, IDC_TECHNICIAN_COSTS);
    ASSERT_NE(grid, nullptr);
    // Enters one cost period cell by cell. An empty start leaves the cell untouched, which is how
    // the missing-date case below is made.
    const auto cost = [grid](const char* from, const char* to, const char* ordinary) {
        const int row = grid->AddRow();
        if (*from) {
            EXPECT_TRUE(grid->SetCellValue(row, IDC_COSTS_STARTING_DATE, from));
        }
        EXPECT_TRUE(grid->SetCellValue(row, IDC_COSTS_ENDING_DATE, to));
        EXPECT_TRUE(grid->SetCellValue(row, IDC_COSTS_ORDINARY, ordinary));
    };
    cost("2024-01-01", "2024-12-31", "30");
    cost("2025-01-01", "2025-12-31", "32");
    // Same start as the first row but another end and another cost: the start alone makes it a
    // duplicate.
    cost("2024-01-01", "2024-06-30", "31");
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_THAT(document->GetMessages()->ToString(),
                HasSubstr("Esiste già un Costo con questa data di inizio validità."));
    // The refusal covers the whole document: the technician is not written either, though only a
    // cost row is wrong.
    EXPECT_EQ(Count("QV_Technicians WHERE Technician = 'Z'"), 0);

    // Rows count from 0, so this removes the third one, the duplicate, and the next cost takes its
    // place without a start.
    ASSERT_TRUE(grid->DeleteRow(2));
    cost("", "2026-12-31", "33");
    // Emptied so that the next check cannot be met by text from the first attempt.
    document->GetMessages()->ClearMessages();
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_THAT(document->GetMessages()->ToString(),
                HasSubstr("La data di inizio validità è obbligatoria"));
    EXPECT_EQ(Count("QV_TechnicianCosts"), 0);

    ASSERT_TRUE(grid->DeleteRow(2));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(Rows("SELECT Technician, StartingDate, OrdinaryCost FROM QV_TechnicianCosts "
                   "ORDER BY StartingDate"),
              (std::vector<std::vector<DbValue>>{{"Z", "2024-01-01 00:00:00", 30.0},
                                                 {"Z", "2025-01-01 00:00:00", 32.0}}));
    // The query above does its own sorting, so the order is checked on the document: the periods
    // were typed 2024 then 2025, and after the save 2025 stands at 0.
    EXPECT_EQ(document->GetDBTTechnicianCosts()->GetCost(0)->StartingDate, DataDate(1, 1, 2025));
}

}  // namespace lendtests
