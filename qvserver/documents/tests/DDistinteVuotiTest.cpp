/*
 * Drives the container bill document as a user would: the header through its control, the lines
 * through the grid, then a save, an escape or a deletion. SetUp stores four containers and opens
 * the document; NewCrate builds the bill most tests start from. A change in a line updates that
 * line's amounts and then the header's totals, so tests read both after an edit. What was stored
 * is read back through separate tables with their own records, not from the open document.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/items/TItem.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/documents/DDistinteVuoti.h"
#include "qvserver/documents/DocumentsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

using hubforms::DDistinteVuoti;
using hubtables::TDistinteVuotiDetail;

namespace {

// A plain copy of one detail row, because the record bound to a table is overwritten as the table
// moves on.
struct StoredLine {
    std::string empty;
    int line;
    double qty, marketAmount, depositAmount;
};

class DDistinteVuotiTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        // The arguments after the code are the bill flag, the unit market value, the unit deposit
        // value and the deposit flag. Only CRATE6 can head a bill. CAP has a deposit value of 0.5
        // with the flag off, so it shows that the value alone gives no deposit.
        Container("CRATE6", true, 0, 0, false);
        Container("BOTTLE", false, 0.10, 0.05, true);
        Container("CAP", false, 0.02, 0.5, false);
        Container("BOX", false, 1.5, 2.0, true);
        // No template name is passed, so the document comes with its window, whose view holds the
        // controls and the grid used below.
        document = dynamic_cast<DDistinteVuoti*>(
            AfxGetTbCmdManager()->RunDocument("Calicore.QVServer.Documents.AnagraficaDistinta"));
        // A fatal failure in SetUp keeps the test body from running, so tests can use document,
        // view and grid without checking them.
        ASSERT_NE(document, nullptr);
        view = document->GetFirstView();
        ASSERT_NE(view, nullptr);
        grid = dynamic_cast<CBodyEdit*>(view->FindControl(hubforms::IDC_DISTINTA_RIGHE));
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // A container is an item first: a bill naming a code no item holds is refused at its commit.
    static void Container(const char* code, bool bom, double market, double deposit,
                          bool isDeposit) {
        erp::TItem item;
        item.Item = code;
        SqlTable items(&item);
        items.Open(true);
        // The fields are filled before this call and must still be stored, so the record may not
        // be blanked here.
        items.AddNew(false);
        items.Update();
        hubtables::TVuoti vuoto;
        vuoto.Empty = code;
        vuoto.IsEmpty = true;
        vuoto.IsBOM = bom;
        vuoto.Description = std::string("Container ") + code;
        vuoto.MarketListValue = market;
        vuoto.DepositValue = deposit;
        vuoto.IsDeposit = isDeposit;
        SqlTable table(&vuoto);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    // Sorts by line number, so index 0 is the line numbered 1 whatever the order of the
    // containers.
    static std::vector<StoredLine> StoredLines(const char* bom) {
        TDistinteVuotiDetail riga;
        SqlTable table(&riga);
        table.Open();
        table.SelectAll();
        table.AddFilterKey(riga.EmptyBOM, "P1", DataStr(bom));
        table.AddSortColumn(riga.Line);
        table.Query();
        std::vector<StoredLine> lines;
        // Each MoveNext refills the same record, hence the values are copied out before moving on.
        for (; !table.IsEOF(); table.MoveNext())
            lines.push_back({riga.Empty.GetString(), static_cast<int>(riga.Line), riga.Qty,
                             riga.MarketListTaxAmount, riga.DepositTaxAmount});
        return lines;
    }
    // Counts the bill headers of all codes, so 0 means that no bill at all was stored.
    static int CountBills() {
        hubtables::TDistinteVuoti bill;
        SqlTable table(&bill);
        table.Open();
        table.SelectAll();
        table.Query();
        int count = 0;
        for (; !table.IsEOF(); table.MoveNext()) ++count;
        return count;
    }

    // False means either that the view has no such control or that the control refused the text.
    bool Type(UINT id, const std::string& text) {
        auto* control = dynamic_cast<CParsedCtrl*>(view->FindControl(id));
        return control && control->SetUserValue(text);
    }
    // A new line at the end with its container and quantity, as the user types them.
    void AddLine(const char* empty, const char* qty) {
        const int row = grid->AddRow();
        ASSERT_GE(row, 0);
        // The container goes in before the quantity: choosing it sets the quantity to 1, which
        // would overwrite one typed earlier. A failed ASSERT in this helper ends only the helper,
        // not the test that called it.
        ASSERT_TRUE(grid->SetCellValue(row, hubforms::IDC_RIGA_EMPTY, empty));
        ASSERT_TRUE(grid->SetCellValue(row, hubforms::IDC_RIGA_QTY, qty));
    }
    // A new bill CRATE6 with 6 bottles and 6 caps.
    void NewCrate() {
        ASSERT_TRUE(document->NewRecord());
        // Typed in lower case, yet the description is found and the bill is stored under CRATE6.
        ASSERT_TRUE(Type(hubforms::IDC_DISTINTA_BOM, "crate6"));
        AddLine("BOTTLE", "6");
        AddLine("CAP", "6");
    }
    // Rows count from 0, while the number held in a line's own Line field counts from 1.
    TDistinteVuotiDetail* Line(int row) const {
        return document->GetDBTDistinteVuotiRighe()->GetRiga(row);
    }
    hubtables::TDistinteVuoti* Header() const { return document->GetDistinteVuoti(); }
    std::string Error() const { return document->GetMessages()->ToString(); }

    ModulesCompany company{"HubForms"};
    DDistinteVuoti* document = nullptr;
    CAbstractFormView* view = nullptr;
    CBodyEdit* grid = nullptr;
};

TEST_F(DDistinteVuotiTest, ABillIsSavedWithItsNumberedLinesAndTotalsThenDeleted) {
    NewCrate();
    EXPECT_EQ(Header()->Description.GetString(), "Container CRATE6");
    // Choosing a component copies its values and sets quantity 1 before the typed 6.
    EXPECT_TRUE(Line(0)->IsDeposit);
    // 6 bottles at 0.10 and 0.05 give 0.6 and 0.3.
    EXPECT_DOUBLE_EQ(Line(0)->MarketListTaxAmount, 0.6);
    EXPECT_DOUBLE_EQ(Line(0)->DepositTaxAmount, 0.3);
    // No deposit on caps: their amount stays 0 whatever the unit deposit value.
    EXPECT_DOUBLE_EQ(Line(1)->DepositTaxAmount, 0.0);
    // 0.6 for the bottles plus 6 x 0.02 = 0.12 for the caps; the deposit total is the bottles' 0.3
    // alone.
    EXPECT_DOUBLE_EQ(Header()->MarketListValue, 0.72);
    EXPECT_DOUBLE_EQ(Header()->DepositValue, 0.3);
    ASSERT_TRUE(document->SaveRecord()) << Error();

    const std::vector<StoredLine> stored = StoredLines("CRATE6");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].empty, "BOTTLE");
    EXPECT_EQ(stored[0].line, 1);
    EXPECT_EQ(stored[1].empty, "CAP");
    EXPECT_EQ(stored[1].line, 2);

    // Deleting the bill takes its lines with it, so no detail rows are left without a header.
    ASSERT_TRUE(document->DeleteRecord()) << Error();
    EXPECT_TRUE(StoredLines("CRATE6").empty());
    EXPECT_EQ(CountBills(), 0);
}

TEST_F(DDistinteVuotiTest, LineEditsFollowTheLineRules) {
    NewCrate();
    // The cases form a chain: each starts from the bill the previous one left, so reordering or
    // removing one changes the figures expected after it.
    struct Case {
        const char* what;
        int row;
        UINT column;
        const char* text;
        double marketAmount, depositAmount, marketTotal, depositTotal;
    };
    // First case: 12 x 0.10 = 1.2, plus 0.12 for the caps, is 1.32. With the deposit on, the caps
    // add 6 x 0.5 = 3.0 to the bottles' 0.6, giving 3.6. An amount typed by hand enters the total
    // as it is, 2 + 0.18 = 2.18, and leaves the deposit alone. Near the end 0.34 x 0.10 = 0.034
    // becomes 0.03 and 0.34 x 0.05 = 0.017 becomes 0.02; 6 x 0.0835 = 0.501 becomes 0.50. The
    // totals add these rounded amounts: 0.03 + 0.50 = 0.53.
    const Case cases[] = {
        {"quantity", 0, hubforms::IDC_RIGA_QTY, "12", 1.2, 0.6, 1.32, 0.6},
        {"unit market value", 1, hubforms::IDC_RIGA_MARKET_LIST_VALUE, "0.03", 0.18, 0, 1.38, 0.6},
        {"deposit on caps", 1, hubforms::IDC_RIGA_IS_DEPOSIT, "1", 0.18, 3.0, 1.38, 3.6},
        {"unit deposit value", 1, hubforms::IDC_RIGA_DEPOSIT_VALUE, "0.25", 0.18, 1.5, 1.38, 2.1},
        {"deposit off again", 1, hubforms::IDC_RIGA_IS_DEPOSIT, "0", 0.18, 0, 1.38, 0.6},
        {"amount typed by hand", 0, hubforms::IDC_RIGA_MARKET_LIST_AMOUNT, "2", 2.0, 0.6, 2.18,
         0.6},
        {"typed amount replaced by a quantity change", 0, hubforms::IDC_RIGA_QTY, "10", 1.0, 0.5,
         1.18, 0.5},
        // 0.34 bottles at 0.10 and 0.05, six caps at 0.0835: amounts are kept to the cent.
        {"a quantity with a fraction of a cent", 0, hubforms::IDC_RIGA_QTY, "0.34", 0.03, 0.02,
         0.21, 0.02},
        {"a unit value with a fraction of a cent", 1, hubforms::IDC_RIGA_MARKET_LIST_VALUE,
         "0.0835", 0.50, 0, 0.53, 0.02},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(grid->SetCellValue(c.row, c.column, c.text));
        // Sums of decimals are not exact in a double, so a tolerance is needed. At 1e-9 it is
        // still far below an unrounded 0.034 against the expected 0.03.
        EXPECT_NEAR(Line(c.row)->MarketListTaxAmount, c.marketAmount, 1e-9);
        EXPECT_NEAR(Line(c.row)->DepositTaxAmount, c.depositAmount, 1e-9);
        EXPECT_NEAR(Header()->MarketListValue, c.marketTotal, 1e-9);
        EXPECT_NEAR(Header()->DepositValue, c.depositTotal, 1e-9);
    }
}

TEST_F(DDistinteVuotiTest, LinesAreRenumberedAfterAnInsertOrADeletion) {
    NewCrate();
    AddLine("BOX", "1");
    const auto numbers = [this] {
        std::vector<int> lines;
        for (int i = 0; i < document->GetDBTDistinteVuotiRighe()->GetSize(); ++i)
            lines.push_back(Line(i)->Line);
        return lines;
    };
    // Removes the caps; the box moves up and changes its number from 3 to 2.
    ASSERT_TRUE(grid->DeleteRow(1));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Line(1)->Empty.GetString(), "BOX");
    ASSERT_GE(grid->InsertRow(0), 0);
    ASSERT_TRUE(grid->SetCellValue(0, hubforms::IDC_RIGA_EMPTY, "CAP"));
    EXPECT_EQ(numbers(), (std::vector<int>{1, 2, 3}));
    // The inserted cap counts once although no quantity was typed, because choosing the container
    // sets it to 1.
    EXPECT_NEAR(Header()->MarketListValue, 0.6 + 1.5 + 0.02, 1e-9);
}

// Lines come back sorted by container, not by number: a later deletion must not give two
// lines the same number (the bill could no longer be saved).
TEST_F(DDistinteVuotiTest, ABillReadInContainerOrderIsSavedAgainAfterADeletion) {
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Type(hubforms::IDC_DISTINTA_BOM, "CRATE6"));
    // Typed in this order the lines get the numbers 1, 2 and 3. Read back by container they stand
    // as BOTTLE 3, BOX 2, CAP 1.
    AddLine("CAP", "1");
    AddLine("BOX", "1");
    AddLine("BOTTLE", "1");
    ASSERT_TRUE(document->SaveRecord()) << Error();
    ASSERT_TRUE(document->EditRecord());
    EXPECT_EQ(Line(0)->Empty.GetString(), "BOTTLE");
    // Removes BOX and leaves the numbers 3 and 1. Numbering again by position gives BOTTLE 1 and
    // CAP 2, which is what the save must store.
    ASSERT_TRUE(grid->DeleteRow(1));
    ASSERT_TRUE(document->SaveRecord()) << Error();
    const std::vector<StoredLine> stored = StoredLines("CRATE6");
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].empty, "BOTTLE");
    EXPECT_EQ(stored[0].line, 1);
    EXPECT_EQ(stored[1].empty, "CAP");
    EXPECT_EQ(stored[1].line, 2);
}

TEST_F(DDistinteVuotiTest, BadLinesRefuseTheSaveAndStoreNothing) {
    struct Case {
        const char* what;
        const char* empty;
        const char* qty;
        std::string message;
    };
    const Case cases[] = {
        {"line without container", "", "1", "Il campo Vuoto è obbligatorio"},
        {"container twice", "BOTTLE", "2", "Il vuoto 'BOTTLE' è già presente nella distinta"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Messages from the previous case would otherwise still be found by the search below.
        document->GetMessages()->ClearMessages();
        NewCrate();
        const int row = grid->AddRow();
        if (*c.empty) {
            // The grid accepts a container that is already in the bill; the repetition is refused
            // only at the save.
            ASSERT_TRUE(grid->SetCellValue(row, hubforms::IDC_RIGA_EMPTY, c.empty));
        }
        ASSERT_TRUE(grid->SetCellValue(row, hubforms::IDC_RIGA_QTY, c.qty));
        EXPECT_FALSE(document->SaveRecord());
        EXPECT_NE(Error().find(c.message), std::string::npos) << Error();
        // The two good lines and the header are held back as well: one bad line refuses the whole
        // bill.
        EXPECT_EQ(CountBills(), 0);
        // Leaves the refused record, so that the next NewCrate can start a new one.
        document->Escape();
    }
    // A negative quantity is not even typed: the line's range takes none.
    NewCrate();
    const int row = grid->AddRow();
    ASSERT_TRUE(grid->SetCellValue(row, hubforms::IDC_RIGA_EMPTY, "BOX"));
    EXPECT_FALSE(grid->SetCellValue(row, hubforms::IDC_RIGA_QTY, "-1"));
    document->Escape();
    EXPECT_EQ(CountBills(), 0);
}

TEST_F(DDistinteVuotiTest, ABillNeedsACodeNotStoredYet) {
    ASSERT_TRUE(document->NewRecord());
    AddLine("BOTTLE", "1");
    // The line is valid but the bill has no code, which is enough to refuse it.
    EXPECT_FALSE(document->SaveRecord());
    document->Escape();

    NewCrate();
    ASSERT_TRUE(document->SaveRecord()) << Error();
    // Typing a code that is already stored is accepted; only the save finds the clash.
    NewCrate();
    document->GetMessages()->ClearMessages();
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_NE(Error().find("already exists"), std::string::npos) << Error();
    // Still the first bill's two lines: the refused save neither added to them nor replaced them.
    EXPECT_EQ(StoredLines("CRATE6").size(), 2u);
}

// Deleting a line takes its amounts out of the totals; the last one goes too, and the bill
// stays with both totals 0.
TEST_F(DDistinteVuotiTest, LinesAreDeletedDownToAnEmptyBillWithTotalsZero) {
    NewCrate();
    AddLine("BOX", "1");
    ASSERT_TRUE(document->SaveRecord()) << Error();
    ASSERT_TRUE(document->EditRecord());
    ASSERT_TRUE(grid->DeleteRow(0));
    // The market total was 0.6 + 0.12 + 1.5 = 2.22; without the bottles it is 1.62. The deposit
    // drops from 2.3 to the box's 2.0.
    EXPECT_NEAR(Header()->MarketListValue, 0.12 + 1.5, 1e-9);
    EXPECT_NEAR(Header()->DepositValue, 2.0, 1e-9);
    while (document->GetDBTDistinteVuotiRighe()->GetSize() > 0) ASSERT_TRUE(grid->DeleteRow(0));
    // Against 0 this comparison leaves practically no tolerance, so a tiny remainder from
    // subtracting amounts one by one would fail.
    EXPECT_DOUBLE_EQ(Header()->MarketListValue, 0.0);
    EXPECT_DOUBLE_EQ(Header()->DepositValue, 0.0);
    ASSERT_TRUE(document->SaveRecord()) << Error();
    EXPECT_TRUE(StoredLines("CRATE6").empty());
    EXPECT_EQ(CountBills(), 1);
}

TEST_F(DDistinteVuotiTest, ThePackCodeIsABillContainerAndComponentsAreNot) {
    ASSERT_TRUE(document->NewRecord());
    // BOTTLE exists but lacks the bill flag, so the header refuses it; below, a line refuses
    // CRATE6, which has the flag.
    EXPECT_FALSE(Type(hubforms::IDC_DISTINTA_BOM, "BOTTLE"));
    ASSERT_TRUE(Type(hubforms::IDC_DISTINTA_BOM, "CRATE6"));
    const int row = grid->AddRow();
    EXPECT_FALSE(grid->SetCellValue(row, hubforms::IDC_RIGA_EMPTY, "CRATE6"));
    // The pack code is fixed once the bill is stored.
    AddLine("CAP", "1");
    // The refused code left this row without a container, which would block the save. Its index
    // still holds, since AddLine appended after it.
    ASSERT_TRUE(grid->DeleteRow(row));
    ASSERT_TRUE(document->SaveRecord()) << Error();
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(Type(hubforms::IDC_DISTINTA_BOM, "CRATE7"));
}

}  // namespace
