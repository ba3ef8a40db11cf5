// Loan contracts: their numbering, lines and total, entered through the form and by a
// caller without a window.
#include <gmock/gmock.h>

#include "LendFormsFixture.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/sales/TSaleDoc.h"
#include "rizezudu/dbl/TContracts.h"
#include "rizezudu/documents/CUnitaMisuraContrattiComboBox.h"
#include "rizezudu/documents/ContractNumbering.h"
#include "rizezudu/documents/DContratti.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbgenlib/CTabManager.h"

using ::testing::ElementsAre;
using ::testing::HasSubstr;

namespace lendtests {

using namespace lendforms;

// Adds to the loan forms' fixture what the contract cases share: stored contracts to number from,
// a document run without a window, and lines typed into the grid.
class DContrattiTest : public LendFormsFixture {
public:
    // Stores a bare header with only id and number, which is all the numbering cases need; it has
    // no lines.
    static void Contract(long id, const char* number) {
        lendtables::TContracts contract;
        contract.Contract_Id = static_cast<std::int32_t>(id);
        contract.ContractNo = number;
        Store(contract);
    }
    // Null when the document can't be run or is of another class, so the caller checks it before
    // use.
    DContratti* Windowless() {
        return dynamic_cast<DContratti*>(AfxGetTbCmdManager()->RunADMDocument(
            lendparts::ADMContrattiObj::admADMContrattiObj, "BackGround",
            "Calicore.Rizezudu.Documents.Contratti"));
    }
    CBodyEdit* Lines(DContratti* document) { return Grid(document, IDC_CONTRATTI_DETAIL); }
    // The item goes in before the amount, as a user would type them. The order matters for the
    // total, which is worked out when the item is chosen and so before this line's amount is
    // there.
    void Line(DContratti* document, const char* item, const char* amount) {
        CBodyEdit* grid = Lines(document);
        const int row = grid->AddRow();
        ASSERT_TRUE(grid->SetCellValue(row, IDC_CONTRATTI_RIGA_ITEM, item));
        ASSERT_TRUE(grid->SetCellValue(row, IDC_CONTRATTI_RIGA_AMOUNT, amount));
    }
};

// The id and the counter advance separately: the id follows the highest one of all years, the
// counter the highest of its own year's prefix. With 40 as 24/00012 and 41 as 25/00003, a contract
// of 2024 becomes 42 with 24/00013. Five digits are a least width, so 99999 goes on to 100000.
// 24/A7 is passed over for the counter, yet its id 3 still makes the next id 4.
TEST_F(DContrattiTest, NumbersGoOnFromTheHighestCounterOfTheirOwnYear) {
    struct Case {
        const char* what;
        std::vector<std::pair<long, const char*>> stored;
        int year;
        long id;
        const char* number;
    };
    const Case cases[] = {
        {"no contract", {}, 2024, 1, "24/00001"},
        {"after 24/00012", {{40, "24/00012"}}, 2024, 41, "24/00013"},
        {"a new year", {{40, "24/00012"}}, 2025, 41, "25/00001"},
        {"a year set back", {{40, "24/00012"}, {41, "25/00003"}}, 2024, 42, "24/00013"},
        {"the later year again", {{40, "24/00012"}, {41, "25/00003"}}, 2025, 42, "25/00004"},
        {"past five digits", {{7, "24/99999"}}, 2024, 8, "24/100000"},
        {"a number typed by hand is skipped", {{3, "24/A7"}, {2, "24/00004"}}, 2024, 4, "24/00005"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one database, so each starts by removing the contracts of the one
        // before.
        Rows("DELETE FROM QV_Contracts");
        for (const auto& [id, number] : c.stored) Contract(id, number);
        const ContractNumbers next = ContractNumbering::Read(nullptr, c.year);
        EXPECT_EQ(next.id, c.id);
        EXPECT_EQ(next.number, c.number);
    }
    // The prefix keeps the last two digits of the year, with the leading zero.
    EXPECT_EQ(ContractNumbering::Prefix(2100), "00/");
}

TEST_F(DContrattiTest, AContractIsEnteredWithItsLinesAndSavedWithItsTotal) {
    // The application date supplies both the contract's date and the year of its number, so it is
    // set before the document is opened.
    AfxSetApplicationDate(DataDate(3, 5, 2024));
    Contract(40, "24/00012");
    // A second unit for FRIGO, so that the unit list has more to offer than the base unit.
    erp::TItemsComparableUoM pack;
    pack.Item = "FRIGO";
    pack.ComparableUoM = "CF";
    Store(pack);
    // A sale document of the same customer: typing its number 15 in the contract must bring back
    // its id 77 and its date.
    erp::TSaleDoc note;
    note.SaleDocId = 77;
    note.DocNo = "15";
    note.DocumentDate = DataDate(2, 5, 2024);
    note.CustSupp = "C001";
    Store(note);

    auto* document = Open<DContratti>("Contratti");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    lendtables::TContracts* testa = document->GetTesta();
    EXPECT_EQ(testa->ContractNo.GetString(), "24/00013");
    EXPECT_EQ(static_cast<long>(testa->Contract_Id), 41);
    EXPECT_EQ(testa->ContractDate, DataDate(3, 5, 2024));
    ASSERT_TRUE(Type(document, IDC_CONTRATTI_CUSTOMER, "C001"));
    EXPECT_EQ(testa->CompName.GetString(), "Bar Centrale");
    ASSERT_TRUE(Type(document, IDC_CONTRATTI_DOC_NO, "15"));
    EXPECT_EQ(static_cast<long>(testa->Doc_Id), 77);
    EXPECT_EQ(testa->DocDate, DataDate(2, 5, 2024));

    // The total after these two lines is 100: choosing SPINA adds up the 100 already typed on the
    // first line, and the 50.50 typed afterwards is not yet counted.
    Line(document, "FRIGO", "100");
    Line(document, "SPINA", "50.50");
    lendtables::TContractDetail* first = document->GetRiga(0);
    EXPECT_EQ(first->Description.GetString(), "Frigo vetrina");
    EXPECT_EQ(first->UoM.GetString(), "PZ");
    // The total follows an item chosen, not an amount typed, until the save.
    EXPECT_DOUBLE_EQ(testa->TotContract, 100.0);
    CBodyEdit* grid = Lines(document);
    // The grid is moved to the FRIGO row first, because the units offered are those of the current
    // row's item: its base unit PZ, then CF.
    ASSERT_TRUE(grid->MoveToRow(0));
    auto* units = dynamic_cast<CUnitaMisuraContrattiComboBox*>(
        grid->GetColumn(IDC_CONTRATTI_RIGA_UOM)->GetParsedCtrl());
    ASSERT_NE(units, nullptr);
    EXPECT_THAT(units->GetListItems(), ElementsAre("PZ", "CF"));
    // A line inserted before the second renumbers those after it.
    ASSERT_EQ(grid->InsertRow(1), 1);
    ASSERT_TRUE(grid->SetCellValue(1, IDC_CONTRATTI_RIGA_ITEM, "SPINA"));
    EXPECT_EQ(static_cast<int>(document->GetRiga(2)->Line), 3);
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();

    // The save adds up all the lines again: 100 + 0 + 50.5 = 150.5. The condition leaves out
    // contract 40, stored above only for its number.
    EXPECT_EQ(Rows("SELECT Contract_Id, ContractNo, Customer, CompName, TotContract, Doc_Id "
                   "FROM QV_Contracts WHERE Contract_Id = 41"),
              (std::vector<std::vector<DbValue>>{
                  {41LL, "24/00013", "C001", "Bar Centrale", 150.5, 77LL}}));
    EXPECT_EQ(
        Rows("SELECT Line, Item, UoM, LineAmount FROM QV_ContractDetail ORDER BY Line"),
        (std::vector<std::vector<DbValue>>{
            {1LL, "FRIGO", "PZ", 100.0}, {2LL, "SPINA", "PZ", 0.0}, {3LL, "SPINA", "PZ", 50.5}}));
}

// An added but empty line is not dropped silently: it stops the save, and neither the header nor
// the line is stored.
TEST_F(DContrattiTest, ALineWithoutItemRefusesTheSave) {
    auto* document = Open<DContratti>("Contratti");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    Lines(document)->AddRow();
    EXPECT_FALSE(document->SaveRecord());
    EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr("Il Campo Articolo è obbligatorio"));
    EXPECT_EQ(Count("QV_Contracts"), 0);
    EXPECT_EQ(Count("QV_ContractDetail"), 0);
}

// Both documents are opened and filled before either is saved, so both show 24/00001. The number
// is settled at the save: the first keeps it and the second gets id 2 and 24/00002.
TEST_F(DContrattiTest, ContractsPreparedTogetherAreSavedWithTheirOwnNumbers) {
    AfxSetApplicationDate(DataDate(3, 5, 2024));
    DContratti* first = Windowless();
    DContratti* second = Windowless();
    ASSERT_TRUE(first && second);
    EXPECT_STREQ(first->GetADMClass(), "ADMContrattiObj");
    for (DContratti* doc : {first, second}) {
        ASSERT_TRUE(doc->ADMNewDocument());
        EXPECT_EQ(doc->GetTesta()->ContractNo.GetString(), "24/00001") << "provisional";
        doc->GetTesta()->Customer = "C001";
        // Two lines of 20 and 5.25, so each contract must be saved with a total of 25.25 that the
        // caller never sets.
        for (double amount : {20.0, 5.25}) {
            lendtables::TContractDetail* line = doc->AddRiga();
            line->Item = "FRIGO";
            line->LineAmount = amount;
        }
    }
    EXPECT_EQ(first->GetDBTDetail()->GetSize(), 2);
    ASSERT_TRUE(first->ADMSaveDocument()) << first->GetMessages()->ToString();
    ASSERT_TRUE(second->ADMSaveDocument()) << second->GetMessages()->ToString();
    EXPECT_EQ(
        Rows("SELECT Contract_Id, ContractNo, TotContract FROM QV_Contracts "
             "ORDER BY Contract_Id"),
        (std::vector<std::vector<DbValue>>{{1LL, "24/00001", 25.25}, {2LL, "24/00002", 25.25}}));
    // The lines must carry the id their contract was saved with: those of the second are under 2,
    // not under the provisional number.
    EXPECT_EQ(Rows("SELECT Contract_Id, Line FROM QV_ContractDetail ORDER BY Contract_Id, Line"),
              (std::vector<std::vector<DbValue>>{{1LL, 1LL}, {1LL, 2LL}, {2LL, 1LL}, {2LL, 2LL}}));
}

}  // namespace lendtests
