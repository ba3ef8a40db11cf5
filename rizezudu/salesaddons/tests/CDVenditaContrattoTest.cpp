// Every loan delivery note gets one contract, rebuilt when the note is edited and deleted
// with it; returns from customer date the contract lines of the goods they take back; the
// contract report reads the contract through the functions called by name.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <type_traits>

#include "rizezudu/salesaddons/CDVenditaContratto.h"
#include "rizezudu/salesaddons/FunctionsByName.h"
#include "rizezudu/salesaddons/UpdateMngContrattoRizezudu.h"
#include "rizezudu/salesaddons/UpdateMngMovimentoRizezudu.h"
#include "rizezudu/salesaddons/tests/LoanNoteFixture.h"
#include "tbges/CDiagnostic.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/ReportRunner.h"

using ::testing::Contains;
using ::testing::HasSubstr;

namespace {

using namespace loanfixture;

constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";
constexpr const char* kNoDate = DataDate::EmptyStored;

class CDVenditaContrattoTest : public LoanNoteFixture {
protected:
    // The base set-up comes first, as the update needs its company. Printing and deletion of
    // contracts start switched on, and a test that wants them off says so itself.
    void SetUp() override {
        LoanNoteFixture::SetUp();
        company.GetConnection().Execute(
            "UPDATE QV_FreeLoanDefault SET PrintContract = 1, DeleteContratti = 1");
        // The runner is shared by the whole process, so runs of an earlier test would otherwise be
        // counted here.
        CReportRunner::Get().ClearRuns();
    }
    // Ordered by Line, so that the expected rows can be compared by position.
    Rows Lines() {
        return Query("SELECT Item, IdNumber, ReturnDate FROM QV_ContractDetail ORDER BY Line");
    }
    Rows Header() { return Query("SELECT IsRendered, ReturnDate FROM QV_Contracts"); }
    // A return of goods of the first note, dated `day` February 2025.
    erp::DSaleDoc* Return(int day, const std::vector<Good>& goods) {
        // The fixture's date stays changed after the call, so a note made later in the same test
        // bears it too.
        date = DataDate(day, 2, 2025);
        return Note("ALTRO", "RESO", "01", goods, nullptr, kReturns);
    }
    // Null when the note has no contract hook attached.
    lendsaleshooks::CDVenditaContratto* Hook(erp::DSaleDoc* note) {
        return dynamic_cast<lendsaleshooks::CDVenditaContratto*>(
            note->GetClientDoc(RUNTIME_CLASS(lendsaleshooks::CDVenditaContratto)));
    }
};

// Of the three goods BIRRA is no lent good, so the contract is expected to hold FRIGO and SPINA
// only.
TEST_F(CDVenditaContrattoTest, ALoanNoteGetsOneContractOfItsLentGoodsAndPrintsIt) {
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}, {"BIRRA", ""}, {"SPINA", "S1"}});
    ASSERT_NE(note, nullptr);
    // The contract number is not known beforehand, so the query compares it with the empty text
    // and the expected row holds the 1 of a true comparison.
    EXPECT_EQ(Query("SELECT Customer, CompName, Doc_Id, DocNo, ContractDate, ContractNo <> '' "
                    "FROM QV_Contracts"),
              (Rows{{"C001", "Bar Centrale", static_cast<long long>(note->GetHeader()->SaleDocId),
                     note->GetHeader()->DocNo.GetString(), "2025-01-31 00:00:00", 1LL}}));
    // The lines bear no return date yet, as nothing has come back.
    EXPECT_EQ(Lines(), (Rows{{"FRIGO", "F1", kNoDate}, {"SPINA", "S1", kNoDate}}));
    EXPECT_EQ(note->GetReportsNamespace(), "Calicore.Rizezudu.Documents.DeliveryNotes");

    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].caller, note);
    EXPECT_EQ(runs[0].secondOption, 1);
    // The number is read from the table and then looked for in the report's output, which shows
    // that the report reached this note's contract through the functions by name.
    const std::string number =
        std::get<std::string>(Query("SELECT ContractNo FROM QV_Contracts")[0][0]);
    EXPECT_THAT(runs[0].output, Contains("ContractNo: " + number));

    // An edit makes the lines again, of the goods the note now holds, and prints again.
    ASSERT_TRUE(note->ADMEditDocument());
    // Record 0 is FRIGO, so SPINA alone must be left in the lines. The count of one contract shows
    // that the old one was rebuilt and not joined by a second.
    note->GetLinesDBT()->DeleteRecord(0);
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    EXPECT_EQ(Lines(), (Rows{{"SPINA", "S1", kNoDate}}));
    EXPECT_EQ(Count("QV_Contracts"), 1);
    EXPECT_EQ(CReportRunner::Get().GetRuns().size(), 2u);
}

// The contract is saved inside the note's transaction: it is printed once that has committed,
// and a commit that fails (a full disk) leaves no print of a contract that is not stored.
TEST_F(CDVenditaContrattoTest, TheContractIsPrintedOnlyOnceItsNoteIsCommitted) {
    bool fail = true;
    // The fault reads the local flag by reference, so setting it to false further down lets
    // commits through without installing another fault.
    company.GetConnection().SetCommitFault([&fail] { return fail; });
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}}, nullptr,
                               "ERP.Sales.Documents.DeliveryNotes", "the commit fails");
    // The document comes back although its commit failed, which lets the test save the same one
    // again.
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(Count("QV_Contracts"), 0);
    EXPECT_TRUE(CReportRunner::Get().GetRuns().empty());

    fail = false;
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    // The fault refers to a local variable, so it is taken out before that variable goes.
    company.GetConnection().SetCommitFault(nullptr);
    const std::vector<ReportRun> runs = CReportRunner::Get().GetRuns();
    // Exactly one run: the failed attempt left no print waiting to come out with the second save.
    ASSERT_EQ(runs.size(), 1u);
    const std::string number =
        std::get<std::string>(Query("SELECT ContractNo FROM QV_Contracts")[0][0]);
    EXPECT_THAT(runs[0].output, Contains("ContractNo: " + number));
}

// The parameter governs the print alone; the contract row must still be there.
TEST_F(CDVenditaContrattoTest, WithoutPrintContractTheContractIsMadeButNotPrinted) {
    company.GetConnection().Execute("UPDATE QV_FreeLoanDefault SET PrintContract = 0");
    Note("CONS", "", "01", {{"FRIGO", "F1"}});
    EXPECT_EQ(Count("QV_Contracts"), 1);
    EXPECT_TRUE(CReportRunner::Get().GetRuns().empty());
}

// The first note has a lent good under another reason, the second has the loan reason but no lent
// good.
TEST_F(CDVenditaContrattoTest, NotesOfOtherReasonsOrWithoutParametersGetNoContract) {
    Note("ALTRO", "", "01", {{"FRIGO", "F1"}});
    Note("CONS", "", "01", {{"BIRRA", ""}});
    // The reasons are taken out of the parameters only now, because the second note needs them set
    // to prove its point.
    company.GetConnection().Execute(
        "UPDATE QV_FreeLoanDefault SET DeliveryReason = '', ReturnReason = ''");
    Note("", "", "01", {{"FRIGO", "F1"}});
    EXPECT_EQ(Count("QV_Contracts"), 0);
    EXPECT_TRUE(CReportRunner::Get().GetRuns().empty());
}

TEST_F(CDVenditaContrattoTest, ANoteThatHasAContractGetsNoSecondOne) {
    // The contract a note of id 1 already has (an earlier run's).
    company.GetConnection().Execute(
        "INSERT INTO QV_Contracts (Contract_Id, ContractNo, Doc_Id) VALUES (7, 'K7', 1)");
    Note("CONS", "", "01", {{"FRIGO", "F1"}});
    // Contract 7 is found by its Doc_Id. It is neither replaced nor filled with the note's goods,
    // hence no detail rows.
    EXPECT_EQ(Query("SELECT Contract_Id FROM QV_Contracts"), (Rows{{7LL}}));
    EXPECT_EQ(Count("QV_ContractDetail"), 0);
}

TEST_F(CDVenditaContrattoTest, ReturnsDateTheirGoodsAndAnEditOrDeletionPutsThemRight) {
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}, {"SPINA", "S1"}});
    // The returns name this id in their goods, which ties them to the delivery they take back
    // from.
    const long long id = note->GetHeader()->SaleDocId;
    erp::DSaleDoc* first = Return(3, {{"FRIGO", "F1", id}});
    EXPECT_EQ(Lines(), (Rows{{"FRIGO", "F1", "2025-02-03 00:00:00"}, {"SPINA", "S1", kNoDate}}));
    // One of two goods is back, so the contract as a whole is still open and has no return date.
    EXPECT_EQ(Header(), (Rows{{0LL, kNoDate}}));

    erp::DSaleDoc* second = Return(9, {{"SPINA", "S1", id}});
    EXPECT_EQ(Lines(), (Rows{{"FRIGO", "F1", "2025-02-03 00:00:00"},
                             {"SPINA", "S1", "2025-02-09 00:00:00"}}));
    // With the last good back the contract closes, dated by the return that completed it: 9
    // February, not 3 February.
    EXPECT_EQ(Header(), (Rows{{1LL, "2025-02-09 00:00:00"}}));

    // The note saved again keeps its contract's returns.
    ASSERT_TRUE(note->ADMEditDocument());
    // An edit makes the lines again, so this save would lose both dates if they were not carried
    // over to the new lines.
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    EXPECT_EQ(Header(), (Rows{{1LL, "2025-02-09 00:00:00"}}));
    EXPECT_EQ(Lines(), (Rows{{"FRIGO", "F1", "2025-02-03 00:00:00"},
                             {"SPINA", "S1", "2025-02-09 00:00:00"}}));

    ASSERT_TRUE(second->DeleteRecord()) << second->GetMessages()->ToString();
    // Deleting the second return clears the date of its own good only. The contract is open again,
    // since one line has no date.
    EXPECT_EQ(Lines(), (Rows{{"FRIGO", "F1", "2025-02-03 00:00:00"}, {"SPINA", "S1", kNoDate}}));
    EXPECT_EQ(Header(), (Rows{{0LL, kNoDate}}));

    // The first return edited to take back the other good instead.
    ASSERT_TRUE(first->ADMEditDocument());
    erp::TSaleDocDetail* line = first->GetLinesDBT()->GetDetail(0);
    // Item and serial number are changed together, as both identify the good in the contract
    // lines.
    line->Item = "SPINA";
    line->SerialNo = "S1";
    ASSERT_TRUE(first->SaveRecord()) << first->GetMessages()->ToString();
    // F1 loses its date because no return holds it any more, and S1 takes 3 February, the date of
    // the edited return, not the 9 February it had before.
    EXPECT_EQ(Lines(), (Rows{{"FRIGO", "F1", kNoDate}, {"SPINA", "S1", "2025-02-03 00:00:00"}}));
}

// The tick governs making the contract, not clearing it away: once no lent good is left on the
// note, the contract goes even though the operation is unticked.
TEST_F(CDVenditaContrattoTest, AnUntickedEditThatTakesTheLentGoodsOffDeletesTheContract) {
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}, {"BIRRA", ""}});
    ASSERT_EQ(Count("QV_Contracts"), 1);
    ASSERT_TRUE(note->ADMEditDocument());
    note->GetLinesDBT()->DeleteRecord(0);
    note->GetUpdateManager()->SetUserChoice(lendsaleshooks::kTagContrattoRizezudu, false);
    ASSERT_TRUE(note->SaveRecord()) << note->GetMessages()->ToString();
    // Counts cannot be negative, so a sum of 0 means that both tables are empty.
    EXPECT_EQ(Count("QV_Contracts") + Count("QV_ContractDetail"), 0);
}

TEST_F(CDVenditaContrattoTest, AnUnattendedDeletionTakesTheContractOnlyWhenTheParametersSaySo) {
    // The round that keeps the contract runs first, so its leftover has to be cleared before the
    // second round counts.
    for (const bool remove : {false, true}) {
        SCOPED_TRACE(remove ? "removed" : "kept");
        company.GetConnection().Execute("DELETE FROM QV_Contracts");
        company.GetConnection().Execute("DELETE FROM QV_ContractDetail");
        company.GetConnection().Execute(std::string("UPDATE QV_FreeLoanDefault SET "
                                                    "DeleteContratti = ") +
                                        (remove ? "1" : "0"));
        erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}});
        ASSERT_TRUE(note->DeleteRecord()) << note->GetMessages()->ToString();
        // The note's deletion succeeds in both rounds; only the fate of the contract differs.
        EXPECT_EQ(Count("QV_Contracts"), remove ? 0 : 1);
    }
}

// The note never stands without its contract: a contract that cannot be saved refuses it.
TEST_F(CDVenditaContrattoTest, AContractThatCannotBeSavedRefusesTheNote) {
    // The trigger refuses the contract's lines, not its header, so the test also shows that a
    // header does not stay behind without them.
    company.GetConnection().Execute(
        "CREATE TRIGGER refuse BEFORE INSERT ON QV_ContractDetail "
        "BEGIN SELECT RAISE(ABORT, 'disk full'); END");
    erp::DSaleDoc* note = Note("CONS", "", "01", {{"FRIGO", "F1"}}, nullptr,
                               "ERP.Sales.Documents.DeliveryNotes", "refused");
    EXPECT_THAT(note->GetMessages()->ToString(),
                HasSubstr("Il contratto di rizezudu non è stato registrato correttamente"));
    // The movements and the scheduled interventions are looked at too: the refusal must take back
    // the work of the other loan operation along with the note and its contract.
    for (const char* table : {"QV_Contracts", "QV_ContractDetail", "ERP_SaleDoc",
                              "QV_FreeLoanMoviments", "QV_BranchInterventions"})
        EXPECT_EQ(Count(table), 0) << table;
    EXPECT_TRUE(CReportRunner::Get().GetRuns().empty());
}

TEST_F(CDVenditaContrattoTest, TheFunctionsByNameAnswerTheNotesContract) {
    erp::DSaleDoc* without = Note("ALTRO", "", "01", {{"FRIGO", "F1"}});
    erp::DSaleDoc* with = Note("CONS", "", "01", {{"FRIGO", "F1"}});
    // Number and rendered carry values into the call and bring back what the function left in
    // them; the other arguments only need to be valid.
    const auto call = [](erp::DSaleDoc* note, std::string& number, bool& rendered) {
        TbString no = TbStringAlloc(number.c_str()), contractDate = TbStringAlloc("2020-01-01"),
                 expiration = TbStringAlloc(""), returned = TbStringAlloc(""),
                 notes = TbStringAlloc("n");
        double total = 5;
        bool disabled = true;
        const bool ok = __CDVenditaContratto_RitornaContratto(0, note->GetContextHandle(), &no,
                                                              &contractDate, &expiration, &returned,
                                                              &total, &rendered, &disabled, &notes);
        number = TbStringToStd(no);
        // Freed after the call through the same variables, which by then hold whatever the
        // function left there.
        for (TbString s : {no, contractDate, expiration, returned, notes}) TbStringFree(s);
        return ok;
    };
    // Starting values that a fresh contract would not give, so finding them again proves that
    // nothing was written.
    std::string number = "untouched";
    bool rendered = true;
    // True although the note has no contract: the result tells that the call worked, not that a
    // contract was found.
    EXPECT_TRUE(call(without, number, rendered));
    EXPECT_EQ(number, "untouched");
    EXPECT_TRUE(rendered);
    // Checked while compiling, so a changed return type in the header stops the build.
    static_assert(std::is_same_v<decltype(__CDVenditaContratto_RitornaContractID(0, 0)), long>,
                  "the contract id is a long");
    EXPECT_EQ(__CDVenditaContratto_RitornaContractID(0, without->GetContextHandle()), 0);

    EXPECT_TRUE(call(with, number, rendered));
    EXPECT_EQ(number, std::get<std::string>(Query("SELECT ContractNo FROM QV_Contracts")[0][0]));
    // The flag went in as true, so false can only come from the contract, which has had no return.
    EXPECT_FALSE(rendered);
    EXPECT_EQ(__CDVenditaContratto_RitornaContractID(0, with->GetContextHandle()),
              static_cast<long>(Hook(with)->RitornaContractID()));
    EXPECT_GT(__CDVenditaContratto_RitornaContractID(0, with->GetContextHandle()), 0);

    // No document, and a document without the contract hook.
    ADMObj* contracts = AfxGetTbCmdManager()->RunADMDocument(
        "ADMContrattiObj", "BackGround", "Calicore.Rizezudu.Documents.Contratti");
    ASSERT_NE(contracts, nullptr);
    // Two handles that lead to no document and one of a real document of another kind; they must
    // end in the same error.
    for (const TbHandle handle :
         {TbHandle{0}, TbHandle{987654}, contracts->GetDocument()->GetContextHandle()}) {
        EXPECT_EQ(__CDVenditaContratto_RitornaContractID(0, handle), 0);
        EXPECT_STREQ(TbGetLastError(), "Invalid context object: CDVenditaContratto");
    }
}

}  // namespace
