// The excise parameters: the one row "CHIAVE", its unit lookups and "&Sfoglia".
#include "MasterFixture.h"
#include "qvteleaccise/documents/DTeleAcciseDefault.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgenlib/CChooseDirDlg.h"
#include "tbgenlib/CPathEdit.h"
#include "tbgenlib/MessageBoxScript.h"

namespace masterstest {

using exciseforms::DTeleAcciseDefault;
using namespace exciseforms;

// Drives the excise parameters document through its own controls and then queries
// QV_TeleAcciseDefault, so that what is shown and what is stored are checked apart. Each test gets
// a newly opened document from SetUp and takes it through the same cycle: browse, NewRecord or
// EditRecord, typed fields, Save. Typing runs the lookups and may already refuse a value, while
// the save checks the record once more. The folder button is tested with a scripted dialog in
// place of a user.
class ParametersTest : public MasterFixture {
protected:
    DTeleAcciseDefault* document = nullptr;
    // A fatal failure here makes the framework skip the test body, so the tests use the document
    // without checking it for null.
    void SetUp() override {
        MasterFixture::SetUp();
        document = Open<DTeleAcciseDefault>("TeleAcciseDefault");
        ASSERT_NE(document, nullptr);
    }
    // Reads a text column of the sole row. With no row or several it returns a marker such as
    // "<rows: 2>", so the comparison fails and shows the count instead of indexing a row that may
    // not exist.
    std::string Stored(const char* column) {
        const auto rows = Rows(std::string("SELECT ") + column + " FROM QV_TeleAcciseDefault");
        return rows.size() == 1 ? std::get<std::string>(rows[0][0])
                                : "<rows: " + std::to_string(rows.size()) + ">";
    }
};

// Walks one row through insert, update and reopening, and watches GetNewOrEdit turn on with
// NewRecord or EditRecord and off again after each save.
TEST_F(ParametersTest, TheFirstSaveCreatesTheOneRowTheSecondUpdatesIt) {
    EXPECT_FALSE(document->HasRecord());
    EXPECT_FALSE(document->GetNewOrEdit());
    ASSERT_TRUE(document->NewRecord());
    EXPECT_TRUE(document->GetNewOrEdit());
    // Typed in lower case on purpose: the table must hold "LA" after the save.
    ASSERT_TRUE(Type(document, IDC_TA_ANHYDROUS_UM, "la"));
    EXPECT_EQ(Control(document, IDC_TA_ANHYDROUS_DESCRIPTION)->GetWindowText(), "Litri anidri");
    ASSERT_TRUE(Type(document, IDC_TA_HYDRATE_UM, "LI"));
    ASSERT_TRUE(Type(document, IDC_TA_OFFICE_CODE, "UF1234"));
    // The decimal separator typed is a comma; the column is read back below as the number 1500.5.
    ASSERT_TRUE(Type(document, IDC_TA_BRANCH_GUARANTEE, "1500,50"));
    ASSERT_TRUE(Control(document, IDC_TA_MONTHLY_EXPORT)->Click());
    ASSERT_TRUE(Save(document)) << Messages(document);
    EXPECT_FALSE(document->GetNewOrEdit());
    EXPECT_EQ(Stored("Default_Id"), "CHIAVE");
    EXPECT_EQ(Stored("AnhydrousUM"), "LA");
    EXPECT_EQ(Stored("OfficeCode"), "UF1234");
    // Only one row: no second new record while it is shown.
    EXPECT_FALSE(document->NewRecord());

    ASSERT_TRUE(document->EditRecord());
    EXPECT_TRUE(document->GetNewOrEdit());
    ASSERT_TRUE(Type(document, IDC_TA_OFFICE_CODE, "UF9999"));
    ASSERT_TRUE(Save(document)) << Messages(document);
    // The count shows that the second save changed the row in place instead of adding another.
    EXPECT_EQ(Count("QV_TeleAcciseDefault"), 1);
    EXPECT_EQ(Stored("OfficeCode"), "UF9999");
    // Read without Stored, which takes the value out as text, while this column holds a double.
    EXPECT_EQ(std::get<double>(Rows("SELECT BranchGuarantee FROM QV_TeleAcciseDefault")[0][0]),
              1500.5);

    // Opened again, the document shows the row with the units' descriptions.
    AfxGetTbCmdManager()->CloseAllDocuments();
    // The member must be pointed at the new document, because the one it held has just been
    // closed.
    document = Open<DTeleAcciseDefault>("TeleAcciseDefault");
    ASSERT_TRUE(document->HasRecord());
    EXPECT_EQ(Control(document, IDC_TA_HYDRATE_DESCRIPTION)->GetWindowText(), "Litri idrati");
    EXPECT_FALSE(document->GetNewOrEdit());
}

TEST_F(ParametersTest, AnUnknownUnitIsRefusedAndItsDescriptionStaysEmpty) {
    ASSERT_TRUE(document->NewRecord());
    for (const UINT id : {IDC_TA_ANHYDROUS_UM, IDC_TA_HYDRATE_UM}) {
        SCOPED_TRACE(id);
        // A refused code is also wiped from the control, so the user is not left looking at "XX".
        EXPECT_FALSE(Type(document, id, "XX"));
        EXPECT_TRUE(Control(document, id)->GetWindowText().empty());
    }
    EXPECT_TRUE(Control(document, IDC_TA_ANHYDROUS_DESCRIPTION)->GetWindowText().empty());
    // A known unit, then an unknown one: the description does not keep the known one's.
    ASSERT_TRUE(Type(document, IDC_TA_ANHYDROUS_UM, "HL"));
    EXPECT_EQ(Control(document, IDC_TA_ANHYDROUS_DESCRIPTION)->GetWindowText(), "Ettolitri");
    ASSERT_TRUE(Save(document)) << Messages(document);
    // The record is written to directly further down, because typing "ZZ" into the control would
    // be refused before the save had a chance to see it.
    excisetables::TTeleAcciseDefault* r = document->GetTeleAcciseDefault();
    ASSERT_TRUE(document->EditRecord());
    // A unit no lookup sees typed is refused by the save, and the stored one stays.
    r->AnhydrousUM = "ZZ";
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_NE(Messages(document).find("unit of measure ZZ"), std::string::npos)
        << Messages(document);
    // Abandons the edit that the refused save left pending, before the table is read.
    document->Escape();
    // Comparing the whole result also proves that the failed save added no second row.
    EXPECT_EQ(Rows("SELECT AnhydrousUM FROM QV_TeleAcciseDefault"),
              (std::vector<std::vector<DbValue>>{{std::string("HL")}}));
}

// Clicks the same button in three situations: browsing, editing with the dialog cancelled, and
// editing with it confirmed. The confirmed folder alone reaches the record and the table.
TEST_F(ParametersTest, SfogliaSetsTheFolderOnlyWhenConfirmedAndOnlyWhileEditing) {
    auto* path = dynamic_cast<CPathEdit*>(Control(document, IDC_TA_PATH_FILE));
    ASSERT_NE(path, nullptr);
    EXPECT_TRUE(path->GetCtrlStyle() & kPathEditStyle);
    CParsedCtrl* button = Control(document, IDC_TA_SFOGLIA);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetName(), "Search");
    {
        // In browse mode the button chooses nothing.
        MessageBoxScript none;
        // The result of this click is not checked; what counts is that no dialog came up and the
        // document stayed unmodified.
        button->Click();
        EXPECT_TRUE(none.GetShown().empty());
        EXPECT_FALSE(document->IsModified());
    }
    ASSERT_TRUE(document->NewRecord());
    {
        MessageBoxScript script;
        script.ExpectDialog(CChooseDirDlg::kCaption, IDCANCEL);
        ASSERT_TRUE(button->Click());
        // An expectation left unused would mean that the dialog was never asked for, and the empty
        // path checked next would then prove nothing about cancelling.
        EXPECT_TRUE(script.GetUnused().empty());
    }
    EXPECT_TRUE(document->GetTeleAcciseDefault()->PathFile.IsEmpty());
    EXPECT_TRUE(document->IsModified());
    {
        MessageBoxScript script;
        // The callback fills in the folder while the dialog is up, and IDOK then confirms it. A
        // failed ASSERT inside the callback leaves only the callback, not the test.
        script.ExpectDialog(CChooseDirDlg::kCaption, IDOK, [](CParsedDialog& dialog) {
            auto* folder = dynamic_cast<CParsedCtrl*>(dialog.GetDlgItem(CChooseDirDlg::IDC_FOLDER));
            ASSERT_NE(folder, nullptr);
            folder->SetUserValue("/srv/accise");
        });
        ASSERT_TRUE(button->Click());
    }
    ASSERT_TRUE(Save(document)) << Messages(document);
    EXPECT_EQ(Stored("PathFile"), "/srv/accise");
}

TEST_F(ParametersTest, TheToolbarGoesWithoutTheHostsStandardButtons) {
    CTBToolBar* bar = document->GetMasterFrame()->GetToolBar();
    // A non-fatal check per id, with the id in the message, lets one run report each button that
    // is still there.
    for (const UINT id : {33153u, 33154u, 33155u, 33156u, 33133u, 33140u, 33171u})
        EXPECT_FALSE(bar->HasButton(id)) << id;
}

}  // namespace masterstest
