// The bills of empties: the bill's code brings its supplier and description, each line its
// empty's values, and the totals follow every edit, insertion and deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemSuppliers.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/documents/DocumentsIds.h"

namespace {

using cratesforms::DDistinteVodezAzeduvaz;
using cratestables::TDistinteVodezAzeduvazRighe;
namespace ids = cratesforms;
using Rows = std::vector<std::vector<DbValue>>;

// Run without a template name, unlike in the code tables' test, and expected to open with a view.
constexpr const char* kBills = "Calicore.VodezAzeduvaz.Documents.DistinteVodezAzeduvaz";

// Prepares suppliers and empties, opens the document and drives it through its controls, so the
// tests pass through the same handlers as a user's typing. Results are read from the document's
// records and, after a save, from the database.
class DDistinteVodezAzeduvazTest : public ::testing::Test {
protected:
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        // Two suppliers, so that changing the bill from CRATE to KEG must also change the
        // supplier, and an empty of the wrong one can be tried.
        for (const char* code : {"S1", "S2"}) {
            erp::TCustSupp supplier;
            supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
            supplier.CustSupp = code;
            InsertRecord(supplier);
        }
        // The arguments after the supplier are bill, market-list value, deposit value and deposit
        // flag. CAP has a deposit value of 0.5 but no flag, which shows that the flag decides
        // whether a deposit amount arises.
        Empty("CRATE", "S1", true, 0, 0, false);
        Empty("KEG", "S2", true, 0, 0, false);
        Empty("BOTTLE", "S1", false, 0.10, 0.05, true);
        Empty("CAP", "S1", false, 0.02, 0.5, false);
        Empty("BOX", "S1", false, 1.5, 2.0, true);
        // The empties are stored before the document opens, so its lookups can find them.
        document = dynamic_cast<DDistinteVodezAzeduvaz*>(AfxGetTbCmdManager()->RunDocument(kBills));
        ASSERT_NE(document, nullptr);
        view = document->GetFirstView();
        auto* tabs = dynamic_cast<CTabManager*>(view->FindControl(ids::IDC_DISTINTA_TABBER));
        // The grid belongs to this page, so the tab is activated before the grid is looked up.
        ASSERT_TRUE(tabs && tabs->Activate(ids::IDD_DISTINTE_RIGHE));
        grid = dynamic_cast<CBodyEdit*>(view->FindControl(ids::IDC_DISTINTA_RIGHE));
        ASSERT_NE(grid, nullptr);
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // A supplier's container is an item the supplier supplies: a bill naming a pair no row of
    // the item's suppliers holds is refused at its commit.
    static void Empty(const char* code, const char* supplier, bool bill, double market,
                      double deposit, bool isDeposit) {
        erp::TItem item;
        item.Item = code;
        InsertRecord(item);
        erp::TItemSuppliers supplied;
        supplied.Item = code;
        supplied.Supplier = supplier;
        InsertRecord(supplied);
        cratestables::TAnagraficaVuotiAcq empty;
        empty.IsEmpty = true;
        empty.Empty = code;
        empty.Supplier = supplier;
        empty.Description = std::string("Empty ") + code;
        empty.IsBOM = bill;
        empty.MarketListValue = market;
        empty.DepositValue = deposit;
        empty.IsDeposit = isDeposit;
        InsertRecord(empty);
    }
    // Enters text as a user would. False means that the value was refused, but also that no parsed
    // control has this id.
    bool Type(UINT id, const std::string& text) {
        auto* control = dynamic_cast<CParsedCtrl*>(view->FindControl(id));
        return control && control->SetUserValue(text);
    }
    // The empty goes in before the quantity, because choosing it copies the unit values that the
    // quantity then multiplies. The asserts end only this helper, not the test that called it.
    void AddLine(const char* empty, const char* qty) {
        const int row = grid->AddRow();
        ASSERT_GE(row, 0);
        ASSERT_TRUE(grid->SetCellValue(row, ids::IDC_RIGA_EMPTY, empty));
        ASSERT_TRUE(grid->SetCellValue(row, ids::IDC_RIGA_QTY, qty));
    }
    // A new bill CRATE of 6 bottles and 6 caps.
    void NewCrate() {
        // The code is typed in lower case, yet the bill CRATE is found. With both lines in, the
        // market total is 0.6 + 0.12 = 0.72 and the deposit total 0.3.
        ASSERT_TRUE(document->NewRecord());
        ASSERT_TRUE(Type(ids::IDC_DISTINTA_BOM, "crate"));
        AddLine("BOTTLE", "6");
        AddLine("CAP", "6");
    }
    // Takes a row index from 0, whereas the Line field counts from 1.
    TDistinteVodezAzeduvazRighe* Line(int row) const {
        return document->GetRigheDBT()->GetDistinteVuotiAcqRighe(row);
    }
    cratestables::TDistinteVodezAzeduvaz& Header() const {
        return *document->GetDistinteVuotiAcq();
    }
    std::vector<int> Numbers() const {
        std::vector<int> lines;
        for (int i = 0; i < document->GetRigheDBT()->GetSize(); ++i) lines.push_back(Line(i)->Line);
        return lines;
    }
    // Reads the table directly, so it shows what was committed and not what the document holds in
    // memory.
    Rows Stored() {
        return company.GetConnection().Query(
            "SELECT EmptyBOM, Supplier, Line, Empty, Qty, MarketListTaxAmount, DepositTaxAmount "
            "FROM QV_PurchaseEmptyBOMDetail ORDER BY Line");
    }
    Rows StoredHeaders() {
        return company.GetConnection().Query(
            "SELECT EmptyBOM, Supplier, Description, MarketListValue, DepositValue FROM "
            "QV_PurchaseEmptyBOM");
    }

    // Declared first, so it is destroyed last. The pointers below are not owned: the document goes
    // with CloseAllDocuments and takes its view and grid along.
    ModulesCompany company{"CratesForms"};
    DDistinteVodezAzeduvaz* document = nullptr;
    CAbstractFormView* view = nullptr;
    CBodyEdit* grid = nullptr;
};

TEST_F(DDistinteVodezAzeduvazTest, ChoosingABillTakesItsSupplierAndDescriptionAndEmptiesTheLines) {
    NewCrate();
    EXPECT_EQ(Header().Supplier.GetString(), "S1");
    EXPECT_EQ(Header().Description.GetString(), "Empty CRATE");
    EXPECT_TRUE(Header().Supplier.IsReadOnly()) << "the supplier comes from the bill";
    // KEG replaces CRATE while two lines exist. They hold empties of S1, which would not fit a
    // bill of S2, so they must disappear.
    ASSERT_TRUE(Type(ids::IDC_DISTINTA_BOM, "KEG"));
    EXPECT_EQ(document->GetRigheDBT()->GetSize(), 0);
    EXPECT_EQ(Header().Supplier.GetString(), "S2");
    EXPECT_EQ(Header().Description.GetString(), "Empty KEG");
    // Another supplier's empty is not one of this bill's.
    const int row = grid->AddRow();
    // The bill now belongs to S2 and BOTTLE to S1, so the cell refuses the value.
    EXPECT_FALSE(grid->SetCellValue(row, ids::IDC_RIGA_EMPTY, "BOTTLE"));
    EXPECT_FALSE(Type(ids::IDC_DISTINTA_BOM, "BOTTLE")) << "an empty that is no bill";
}

TEST_F(DDistinteVodezAzeduvazTest, LineAmountsAndTotalsFollowEveryEdit) {
    NewCrate();
    // Choosing an empty copies its values; only a deposit empty has a deposit amount.
    EXPECT_TRUE(Line(0)->IsDeposit);
    // 6 bottles at 0.05 give 0.3. The caps would give 6 × 0.5 = 3.0 if their missing deposit flag
    // were ignored.
    EXPECT_NEAR(Line(0)->DepositTaxAmount, 0.3, 1e-9);
    EXPECT_NEAR(Line(1)->DepositTaxAmount, 0.0, 1e-9);
    struct Case {
        const char* what;
        int row;
        UINT column;
        const char* text;
        // The first two are expected on the edited line, the other two on the header.
        double marketAmount, depositAmount, marketTotal, depositTotal;
    };
    const Case cases[] = {
        {"quantity", 0, ids::IDC_RIGA_QTY, "12", 1.2, 0.6, 1.32, 0.6},
        {"no deposit: the quantity leaves it 0", 1, ids::IDC_RIGA_QTY, "10", 0.2, 0, 1.4, 0.6},
        {"\"Cauzionato\" ticked", 1, ids::IDC_RIGA_IS_DEPOSIT, "1", 0.2, 5.0, 1.4, 5.6},
        {"deposit value", 1, ids::IDC_RIGA_DEPOSIT_VALUE, "0.25", 0.2, 2.5, 1.4, 3.1},
        {"\"Cauzionato\" unticked", 1, ids::IDC_RIGA_IS_DEPOSIT, "0", 0.2, 0, 1.4, 0.6},
        {"market-list value", 1, ids::IDC_RIGA_MARKET_LIST_VALUE, "0.03", 0.3, 0, 1.5, 0.6},
        {"amount typed by hand", 0, ids::IDC_RIGA_MARKET_LIST_AMOUNT, "2", 2.0, 0.6, 2.3, 0.6},
        {"deposit amount typed by hand", 0, ids::IDC_RIGA_DEPOSIT_AMOUNT, "1", 2.0, 1.0, 2.3, 1.0},
        {"a typed amount gives way to a quantity", 0, ids::IDC_RIGA_QTY, "10", 1.0, 0.5, 1.3, 0.5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(grid->SetCellValue(c.row, c.column, c.text));
        // Amounts are doubles from products and sums, so they are compared with a tolerance.
        EXPECT_NEAR(Line(c.row)->MarketListTaxAmount, c.marketAmount, 1e-9);
        EXPECT_NEAR(Line(c.row)->DepositTaxAmount, c.depositAmount, 1e-9);
        EXPECT_NEAR(Header().MarketListValue, c.marketTotal, 1e-9);
        EXPECT_NEAR(Header().DepositValue, c.depositTotal, 1e-9);
    }
}

TEST_F(DDistinteVodezAzeduvazTest, InsertionsAndDeletionsRenumberTheLinesAndMoveTheTotals) {
    NewCrate();
    AddLine("BOX", "1");
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    // Removes the caps in the middle, so BOX must move up from number 3 to 2 and the total must
    // lose 0.12.
    ASSERT_TRUE(grid->DeleteRow(1));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2}));
    EXPECT_EQ(Line(1)->Empty.GetString(), "BOX");
    EXPECT_NEAR(Header().MarketListValue, 0.6 + 1.5, 1e-9);
    EXPECT_NEAR(Header().DepositValue, 0.3 + 2.0, 1e-9);
    // Inserts before BOX and not at the end, so BOX must move back to number 3.
    ASSERT_GE(grid->InsertRow(1), 0);
    // No quantity is typed: the line keeps the 1 it starts with, as the stored row below confirms,
    // so its amount is 0.02.
    ASSERT_TRUE(grid->SetCellValue(1, ids::IDC_RIGA_EMPTY, "CAP"));
    EXPECT_EQ(Numbers(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Line(2)->Empty.GetString(), "BOX");
    // Takes the bottles out, leaving CAP and BOX: 0.02 + 1.5 = 1.52 at market value and 0 + 2.0 as
    // deposit.
    ASSERT_TRUE(grid->DeleteRow(0));
    // Saved right after a deletion, the bill stores the totals of the lines it keeps.
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_EQ(
        StoredHeaders(),
        (Rows{{std::string("CRATE"), std::string("S1"), std::string("Empty CRATE"), 1.52, 2.0}}));
    // The lines are stored with closed-up numbers 1 and 2, and each repeats the bill's code and
    // supplier.
    EXPECT_EQ(
        Stored(),
        (Rows{{std::string("CRATE"), std::string("S1"), 1LL, std::string("CAP"), 1.0, 0.02, 0.0},
              {std::string("CRATE"), std::string("S1"), 2LL, std::string("BOX"), 1.0, 1.5, 2.0}}));
}

TEST_F(DDistinteVodezAzeduvazTest, AStoredBillShowsItsLinesInTheirOrder) {
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(Type(ids::IDC_DISTINTA_BOM, "CRATE"));
    // Entered against the alphabet: lines sorted by their empty's code would come back as BOTTLE,
    // BOX, CAP and fail.
    AddLine("CAP", "6");
    AddLine("BOX", "1");
    AddLine("BOTTLE", "6");
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    ASSERT_TRUE(document->BrowseRecord());
    ASSERT_EQ(document->GetRigheDBT()->GetSize(), 3);
    EXPECT_EQ(Line(0)->Empty.GetString(), "CAP");
    EXPECT_EQ(Line(1)->Empty.GetString(), "BOX");
    EXPECT_EQ(Line(2)->Empty.GetString(), "BOTTLE");
}

TEST_F(DDistinteVodezAzeduvazTest,
       ALineWithoutEmptyOrARepeatedEmptyRefusesTheSaveAndStoresNothing) {
    // BOTTLE is already on the first line of NewCrate, so naming it again makes the duplicate. An
    // empty lastEmpty leaves the added row without a code. The messages must match the library's
    // texts literally.
    const struct {
        const char* what;
        const char* lastEmpty;
        const char* message;
    } cases[] = {
        {"a line without empty", "", "Il campo Vuoto è obbligatorio"},
        {"an empty listed twice", "BOTTLE",
         "Chave duplicata nel record QV_PurchaseEmptyBOMDetail."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        NewCrate();
        const int row = grid->AddRow();
        if (*c.lastEmpty) {
            ASSERT_TRUE(grid->SetCellValue(row, ids::IDC_RIGA_EMPTY, c.lastEmpty));
        }
        EXPECT_FALSE(document->SaveRecord());
        // Looks for the text anywhere in the messages, so other messages beside it do no harm, and
        // prints them all on failure.
        EXPECT_NE(document->GetMessages()->ToString().find(c.message), std::string::npos)
            << document->GetMessages()->ToString();
        // Both tables must stay empty: a refused line may not leave the header stored without its
        // lines.
        EXPECT_TRUE(StoredHeaders().empty());
        EXPECT_TRUE(Stored().empty());
        // Drops the refused bill, so that the next case starts from a new record.
        document->Escape();
    }
}

}  // namespace
