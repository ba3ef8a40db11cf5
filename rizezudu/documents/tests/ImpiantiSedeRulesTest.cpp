// The plants document run without a window through its automation interface, as the loan
// batches and hooks run it: its scheduling rules, numbering and navigation.
#include <gmock/gmock.h>

#include "LendFormsFixture.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/documents/DImpiantiSede.h"
#include "rizezudu/documents/LendFormsIds.h"
#include "tbges/RecordNavigation.h"

using ::testing::HasSubstr;

namespace lendtests {

using lendforms::DImpiantiSede;
using lendparts::ADMMovimentiRizezuduObj;
using lendtables::TBranchInterventions;

// Runs the plants document without a window and calls its rules directly. Assigning a field
// triggers nothing here: a test fills in a row and then calls the matching method, such as
// DoDataChanged or DoIsExecutedChanged, where a grid would have done so by itself. Windowless
// supplies the document, NewRow starts an unsaved branch in it, while StoredBranch and Period put
// data into the tables beforehand. An existing branch is loaded by setting its key in the header
// before ADMEditDocument. Messages are read from the document's list; the navigation test at the
// end opens the window after all.
class ImpiantiSedeRulesTest : public LendFormsFixture {
public:
    // The plants document without a window, as the automation callers open it.
    DImpiantiSede* Windowless() {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            ADMMovimentiRizezuduObj::admADMMovimentiRizezuduObj, "BackGround",
            "Calicore.Rizezudu.Documents.ImpiantiSede");
        // The manager hands back the automation interface, and the cast crosses from it to the
        // document class of the same object. A failed start or another class gives null, which the
        // tests check before use.
        return dynamic_cast<DImpiantiSede*>(adm);
    }
    // A new branch of C001 with one intervention row on `date`, not saved.
    TBranchInterventions* NewRow(DImpiantiSede* doc, const char* branch, const DataDate& date) {
        doc->GetHeader()->Customer = "C001";
        doc->GetHeader()->Branch = branch;
        EXPECT_TRUE(doc->ADMNewDocument());
        // Assigned again after ADMNewDocument, so the key is in place whatever starting a new
        // record does to the header.
        doc->GetHeader()->Customer = "C001";
        doc->GetHeader()->Branch = branch;
        // The combined key is written by hand because the rules are called on this record before
        // any save has composed it.
        doc->GetHeader()->CustomerBranch = std::string("C001") + branch;
        TBranchInterventions* row = doc->AddaInterventiLine();
        row->Customer = "C001";
        row->Branch = branch;
        row->CustomerBranch = std::string("C001") + branch;
        // Set directly, so no date check has run yet and no warning has been posted.
        row->InterventionDate = date;
        return row;
    }
    // A stored branch of C001 with `movements` movements.
    void StoredBranch(const char* customer, const char* branch, int movements) {
        DImpiantiSede* doc = Windowless();
        ASSERT_NE(doc, nullptr);
        ASSERT_TRUE(doc->ADMNewDocument());
        // Customer and branch are enough: the save composes the combined key, by which the tests
        // find the branch again.
        doc->GetHeader()->Customer = customer;
        doc->GetHeader()->Branch = branch;
        for (int i = 0; i < movements; ++i) doc->AddaLine()->Item = "FRIGO";
        ASSERT_TRUE(doc->ADMSaveDocument()) << doc->GetMessages()->ToString();
        // Closed so that the document a test opens next is the only one working on this branch.
        AfxGetTbCmdManager()->CloseADMDocument(doc);
    }
    static void Period(const char* customerBranch, int line, const DataDate& from,
                       const DataDate& to) {
        // Written straight to the table, past the document, so a period can exist for a branch
        // that has no stored header.
        lendtables::TBranchAvailability period;
        period.CustomerBranch = customerBranch;
        period.Line = line;
        period.StartingDay = from;
        period.EndingDay = to;
        Store(period);
    }
};

TEST_F(ImpiantiSedeRulesTest, TheBranchMayBeClosedOnTheWeekdaysItsSettingsName) {
    ClosedOn("C001", "02", {6});
    ClosedOn("C001", "03", {0, 1, 2, 3, 4, 5, 6});
    hubtables::TCustomerInfo info;
    info.Customer = "C001";
    // This setting belongs to the customer, not to a branch. It makes C001 closed on Mondays for
    // rows that name no branch.
    info.Monday = DataEnum(7003, 2);
    Store(info);
    struct Case {
        const char* branch;
        DataDate date;
        bool closed;
    };
    // The customer's own days count only while the branch is empty: on Monday 17 March branch 02
    // is open although C001 itself is closed. Sunday 16 March closes 02 and 03 but not 01, which
    // has no settings.
    const Case cases[] = {
        {"02", DataDate(16, 3, 2025), true},   // a Sunday
        {"02", DataDate(17, 3, 2025), false},  // the Monday after
        {"", DataDate(17, 3, 2025), true},     // no branch: the customer's own Monday
        {"", DataDate(18, 3, 2025), false},
        {"01", DataDate(16, 3, 2025), false},  // a branch without settings is open
        {"03", DataDate(12, 3, 2025), true},   // every day set
        {"03", DataDate(16, 3, 2025), true},
        {"99", DataDate(16, 3, 2025), false},  // a branch not found counts as open
    };
    DImpiantiSede* doc = Windowless();
    ASSERT_NE(doc, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("branch '") + c.branch + "' " + c.date.FormatData());
        // A local record will do: the check works from the customer, branch and date of the row it
        // is given, and the document has no record open at all.
        TBranchInterventions row;
        row.Customer = "C001";
        row.Branch = c.branch;
        row.InterventionDate = c.date;
        EXPECT_EQ(doc->CheckChiusura(&row), c.closed);
    }
}

TEST_F(ImpiantiSedeRulesTest, AHolidayNamesThePeriodFoundFirstAndLeavesMonthAndYear) {
    // Stored periods only: the highest line is named.
    Period("C00102", 1, DataDate(1, 8, 2025), DataDate(31, 8, 2025));
    Period("C00102", 2, DataDate(10, 8, 2025), DataDate(20, 8, 2025));
    DImpiantiSede* doc = Windowless();
    ASSERT_NE(doc, nullptr);
    struct Case {
        DataDate date;
        bool holiday;
        DataDate from, to;
    };
    const Case stored[] = {
        {DataDate(10, 8, 2025), true, DataDate(10, 8, 2025), DataDate(20, 8, 2025)},
        {DataDate(20, 8, 2025), true, DataDate(10, 8, 2025), DataDate(20, 8, 2025)},
        {DataDate(21, 8, 2025), true, DataDate(1, 8, 2025), DataDate(31, 8, 2025)},
        {DataDate(1, 9, 2025), false, DataDate(), DataDate()},
    };
    TBranchInterventions* row = NewRow(doc, "02", DataDate());
    for (const Case& c : stored) {
        SCOPED_TRACE(c.date.FormatData());
        row->InterventionDate = c.date;
        // 1 is a marker. If it survives, the rule stopped at the holiday; for 1 September it is
        // replaced by the real month, 9.
        row->Month = 1;
        doc->DoDataChanged(row);
        EXPECT_EQ(doc->GetFerieDal(), c.from);
        EXPECT_EQ(doc->GetFerieAl(), c.to);
        EXPECT_EQ(static_cast<int>(row->Month), c.holiday ? 1 : 9);
    }
    // The document's own periods come first, in their order.
    for (const auto& [from, to] : {std::pair{DataDate(5, 8, 2025), DataDate(25, 8, 2025)},
                                   std::pair{DataDate(15, 8, 2025), DataDate(16, 8, 2025)}}) {
        lendtables::TBranchAvailability* period =
            dynamic_cast<lendtables::TBranchAvailability*>(doc->GetDisponibilita()->AddRecord());
        // Both periods added here contain 15 August, and so do both stored ones. The answer must
        // be 5 to 25 August: the document's own periods go before the stored ones, and among them
        // the first added wins.
        period->StartingDay = from;
        period->EndingDay = to;
    }
    row->InterventionDate = DataDate(15, 8, 2025);
    // Called directly this time; besides its result it leaves the period it found in the document,
    // where GetFerieDal reads it.
    EXPECT_TRUE(doc->FerieSede(row));
    EXPECT_EQ(doc->GetFerieDal(), DataDate(5, 8, 2025));
    // Without a window the messages go to the document's list.
    EXPECT_THAT(doc->GetMessages()->ToString(), HasSubstr("La sede è chiusa per ferie dal"));
}

TEST_F(ImpiantiSedeRulesTest, TheTypesTechnicianWinsAndTheEndFollowsThePlan) {
    // The last argument is the plan's duration in seconds: 7200, two hours, which the end times
    // further down build on.
    Plan("FRIGO", "MAN", "X", 30, 7200);
    DImpiantiSede* doc = Windowless();
    ASSERT_NE(doc, nullptr);
    struct Case {
        const char* item;
        const char* type;
        const char* technician;
        const char* description;
    };
    const Case cases[] = {
        {"SPINA", "SAN", "Y", "Sanificazione"},  // plan X, type prefers Y
        {"SPINA", "MAN", "", "Manutenzione"},    // the type prefers nobody: cleared
        {"BIRRA", "SAN", "Y", "Sanificazione"},  // no plan
    };
    TBranchInterventions* row = NewRow(doc, "01", DataDate(1, 4, 2025));
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.type);
        row->Item = c.item;
        row->Intervention = c.type;
        // Filled in beforehand, so that the empty result for MAN proves that the rule cleared the
        // technician and not merely that it never set one.
        row->Technician = "X";
        doc->DoInterventoChanged(row);
        EXPECT_EQ(row->Technician.GetString(), c.technician);
        EXPECT_EQ(row->DescriIntervention.GetString(), c.description);
        // NewRow gave 1 April; choosing a type moved the row to the application date.
        EXPECT_EQ(row->InterventionDate, DataDate(15, 3, 2025));
    }
    // The plan's end, within the start's day; without a plan the end stays, unless the start
    // moved past it: then it keeps the default hour after the start.
    struct Times {
        const char* item;
        long start, typed, end;
    };
    // FRIGO adds its plan: 34200 + 7200 = 41400, but 82800 + 7200 would pass midnight and stops at
    // 86399, one second before it. BIRRA has no plan: 50000 lies after the start and stays,
    // whereas 1 lies before it and becomes 34200 + 3600 = 37800. From 84600 the default hour is
    // cut off at 86399 too.
    for (const Times& t : {Times{"FRIGO", 34200, 1, 41400}, Times{"FRIGO", 82800, 1, 86399},
                           Times{"BIRRA", 34200, 50000, 50000}, Times{"BIRRA", 34200, 1, 37800},
                           Times{"BIRRA", 84600, 1, 86399}}) {
        row->Item = t.item;
        row->Intervention = "MAN";
        row->StartingHour = t.start;
        row->EndingHour = t.typed;
        // Works on the row as it stands: item and type select the plan, so both are assigned
        // before the call.
        doc->DoDaOraChanged(row);
        EXPECT_EQ(static_cast<long>(row->EndingHour), t.end) << t.item << " " << t.start;
    }
}

TEST_F(ImpiantiSedeRulesTest, TheSaveNumbersNewInterventionsAfterTheHighestStored) {
    // The vectors list the rows in line order; 0 in the first one means that the row has no number
    // yet.
    struct Case {
        const char* what;
        long stored;  // the highest number of another branch; 0 for none
        std::vector<long> before, after;
    };
    // A given number neither changes nor moves the count: with 41 stored, the rows 0, 17, 0 become
    // 42, 17, 43. Without stored rows the count starts at 1.
    const Case cases[] = {
        {"after 41", 41, {0, 0, 0}, {42, 43, 44}},
        {"a number given is kept", 41, {0, 17, 0}, {42, 17, 43}},
        {"empty table", 0, {0, 0}, {1, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case stores the same branch 02, so the rows and the header of the previous one
        // have to go first.
        Rows("DELETE FROM QV_BranchInterventions");
        Rows("DELETE FROM QV_BranchPlants");
        // With 0 nothing is inserted, and the table is really empty when the save looks for the
        // highest number.
        if (c.stored)
            Rows(
                "INSERT INTO QV_BranchInterventions (CustomerBranch, Line, InterventionId) "
                "VALUES ('C00103', 1, " +
                std::to_string(c.stored) + ")");
        DImpiantiSede* doc = Windowless();
        ASSERT_NE(doc, nullptr);
        TBranchInterventions* first = NewRow(doc, "02", DataDate(1, 4, 2025));
        first->Intervention = "SAN";
        first->InterventionId = static_cast<std::int32_t>(c.before[0]);
        // Starts at 1 because NewRow has already added the first row.
        for (size_t i = 1; i < c.before.size(); ++i) {
            TBranchInterventions* row = doc->AddaInterventiLine();
            // Date and type are required: without them the save would refuse the branch before the
            // numbers could be compared.
            row->InterventionDate = DataDate(2, 4, 2025);
            row->Intervention = "MAN";
            row->InterventionId = static_cast<std::int32_t>(c.before[i]);
        }
        ASSERT_TRUE(doc->ADMSaveDocument()) << doc->GetMessages()->ToString();
        std::vector<long> stored;
        for (const auto& r : Rows("SELECT InterventionId FROM QV_BranchInterventions WHERE "
                                  "CustomerBranch = 'C00102' ORDER BY Line"))
            stored.push_back(static_cast<long>(Number(r[0])));
        EXPECT_EQ(stored, c.after);
        // Closed before the next case deletes the rows this document has stored.
        AfxGetTbCmdManager()->CloseADMDocument(doc);
    }
}

TEST_F(ImpiantiSedeRulesTest, ACallerAddsMovementsAfterTheStoredOnesAndGetsTheRulesMessages) {
    StoredBranch("C001", "02", 3);
    DImpiantiSede* doc = Windowless();
    ASSERT_NE(doc, nullptr);
    EXPECT_STREQ(doc->GetADMClass(), "ADMMovimentiRizezuduObj");
    // ADMEditDocument loads the branch whose key is in the header, so the key has to come first.
    doc->GetHeader()->CustomerBranch = "C00102";
    ASSERT_TRUE(doc->ADMEditDocument());
    ASSERT_EQ(doc->GetMovementNo(), 3);
    for (const char* item : {"SPINA", "FRIGO"}) doc->AddaLine()->Item = item;
    EXPECT_EQ(doc->GetMovementNo(), 5);
    EXPECT_EQ(doc->GetDBTMovimentiRizezudu()->GetSize(), 5);

    TBranchInterventions* row = doc->AddaInterventiLine();
    row->Item = "SPINA";
    row->Intervention = "SAN";
    // Three months on from 31 January would be 31 April, which doesn't exist; the follow-up falls
    // on the last day of the month, 30 April.
    row->InterventionDate = DataDate(31, 1, 2024);
    row->IsExecuted = true;
    doc->DoIsExecutedChanged(row);
    ASSERT_EQ(doc->GetInterventionNo(), 2);
    EXPECT_EQ(doc->GetInterventiDetail(1)->InterventionDate, DataDate(30, 4, 2024));
    row->IsExecuted = false;
    // The flag alone does nothing; this call posts the reminder, and the follow-up row stays in
    // the document.
    doc->DoIsExecutedChanged(row);
    EXPECT_EQ(doc->GetInterventionNo(), 2) << "nothing deleted";
    EXPECT_THAT(doc->GetMessages()->ToString(), HasSubstr("Cancellare MANUALMENTE"));
    ASSERT_TRUE(doc->ADMSaveDocument()) << doc->GetMessages()->ToString();

    EXPECT_EQ(Rows("SELECT Line, Item FROM QV_FreeLoanMoviments ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, "FRIGO"}, {2LL, "FRIGO"}, {3LL, "FRIGO"}, {4LL, "SPINA"}, {5LL, "FRIGO"}}));
    // The row that was un-executed and its follow-up are both stored.
    EXPECT_EQ(Count("QV_BranchInterventions"), 2);
}

TEST_F(ImpiantiSedeRulesTest, TwoBranchesEditedTogetherNeverSaveTheSameNumber) {
    DImpiantiSede* first = Windowless();
    DImpiantiSede* second = Windowless();
    ASSERT_TRUE(first && second);
    // Both rows exist before either document saves, so neither can see the other's number while it
    // is being edited.
    NewRow(first, "01", DataDate(1, 4, 2025))->Intervention = "SAN";
    NewRow(second, "02", DataDate(1, 4, 2025))->Intervention = "SAN";
    // The document opened second is saved first and gets 1, and the other then gets 2. Numbers are
    // therefore taken at the save, not when the row is added.
    ASSERT_TRUE(second->ADMSaveDocument()) << second->GetMessages()->ToString();
    ASSERT_TRUE(first->ADMSaveDocument()) << first->GetMessages()->ToString();
    EXPECT_EQ(Rows("SELECT CustomerBranch, InterventionId FROM QV_BranchInterventions "
                   "ORDER BY InterventionId"),
              (std::vector<std::vector<DbValue>>{{"C00102", 1LL}, {"C00101", 2LL}}));
}

// Midnight is a start like any other: read back as 00:00, not as a missing start given the
// default 08:00, after which the row would end before it starts and no save could take it.
TEST_F(ImpiantiSedeRulesTest, AStoredInterventionAtMidnightIsReadAndSavedAsStored) {
    // Gives the branch a stored header to load; the intervention is inserted by SQL so that its
    // times are exactly those written here.
    StoredBranch("C001", "02", 1);
    Rows(
        "INSERT INTO QV_BranchInterventions (CustomerBranch, Customer, Branch, Line, "
        "Intervention, InterventionDate, StartingHour, EndingHour, InterventionId) VALUES "
        "('C00102', 'C001', '02', 1, 'SAN', '2025-04-01 00:00:00', 0, 3600, 5)");
    DImpiantiSede* doc = Windowless();
    ASSERT_NE(doc, nullptr);
    doc->GetHeader()->CustomerBranch = "C00102";
    ASSERT_TRUE(doc->ADMEditDocument());
    ASSERT_EQ(doc->GetInterventionNo(), 1);
    EXPECT_EQ(static_cast<long>(doc->GetInterventiDetail(0)->StartingHour), 0);
    EXPECT_EQ(static_cast<long>(doc->GetInterventiDetail(0)->EndingHour), 3600);
    // The save without changes must hand everything back as it was, including number 5, which the
    // row already had.
    ASSERT_TRUE(doc->ADMSaveDocument()) << doc->GetMessages()->ToString();
    EXPECT_EQ(Rows("SELECT StartingHour, EndingHour, InterventionId FROM QV_BranchInterventions"),
              (std::vector<std::vector<DbValue>>{{0LL, 3600LL, 5LL}}));
}

TEST_F(ImpiantiSedeRulesTest, ANewBranchUnderAKeyOfAnotherCustomerIsRefusedNamingIt) {
    // "C00" + "102" and "C001" + "02" share the key C00102.
    Customer("C00", "Bar Due", {"102"});
    // The first owner of the key. The refused branch differs from it in both customer and branch,
    // but not in the two joined together.
    StoredBranch("C001", "02", 1);
    DImpiantiSede* doc = Windowless();
    ASSERT_NE(doc, nullptr);
    ASSERT_TRUE(doc->ADMNewDocument());
    doc->GetHeader()->Customer = "C00";
    doc->GetHeader()->Branch = "102";
    doc->AddaLine()->Item = "SPINA";
    // The header holds just customer and branch; the save joins them to C00102 and finds that key
    // under C001.
    EXPECT_FALSE(doc->ADMSaveDocument());
    EXPECT_THAT(doc->GetMessages()->ToString(),
                HasSubstr("La chiave C00102 appartiene a un altro cliente o sede"));
    // The same key held only by another branch's movements.
    Rows("DELETE FROM QV_BranchPlants");
    // Without this the message of the first refusal would still be in the list and satisfy the
    // second check.
    doc->GetMessages()->ClearMessages();
    EXPECT_FALSE(doc->ADMSaveDocument());
    EXPECT_THAT(doc->GetMessages()->ToString(), HasSubstr("La chiave C00102 appartiene"));
    // The header table was emptied above and must still be empty: the second refusal stored
    // nothing either.
    EXPECT_EQ(Count("QV_BranchPlants"), 0);
    Rows(
        "INSERT INTO QV_BranchPlants (CustomerBranch, Customer, Branch) "
        "VALUES ('C00102', 'C001', '02')");
    EXPECT_EQ(Rows("SELECT Customer, Branch FROM QV_BranchPlants"),
              (std::vector<std::vector<DbValue>>{{"C001", "02"}}));
    // The one movement is the one StoredBranch wrote; SPINA never reached the table.
    EXPECT_EQ(Count("QV_FreeLoanMoviments"), 1);
}

TEST_F(ImpiantiSedeRulesTest, NavigationMovesAmongTheCustomersBranchesOrAllBranches) {
    Customer("C002", "Bar Tre", {"01"});
    // Stored out of order, so the steps below show that navigation follows the key and not the
    // order of insertion.
    for (const char* branch : {"03", "01", "02"}) StoredBranch("C001", branch, 1);
    StoredBranch("C002", "01", 1);
    // Opened with its window, because the navigation commands are pressed on it.
    auto* doc = Open<DImpiantiSede>("ImpiantiSede");
    ASSERT_NE(doc, nullptr);
    doc->GetHeader()->CustomerBranch = "C00102";
    ASSERT_TRUE(doc->BrowseRecord());
    const auto shown = [doc] { return doc->GetHeader()->CustomerBranch.GetString(); };

    doc->NavigazioneSedi = true;
    struct Step {
        UINT command;
        const char* shown;
    };
    // The steps build on one another: each starts at the branch the previous one left, the first
    // at C00102. Branch C00201 lies beyond the last step but belongs to C002, so it must not be
    // reached.
    const Step amongTheCustomers[] = {
        {ID_NAV_NEXT_RECORD, "C00103"},  {ID_NAV_NEXT_RECORD, "C00103"},  // the last stays
        {ID_NAV_FIRST_RECORD, "C00101"}, {ID_NAV_PREV_RECORD, "C00101"},  // the first stays
        {ID_NAV_LAST_RECORD, "C00103"},  {ID_NAV_PREV_RECORD, "C00102"},
    };
    for (const Step& s : amongTheCustomers) {
        // A command at either end still counts as handled, even though the record stays the same.
        ASSERT_TRUE(Press(doc, s.command));
        EXPECT_EQ(shown(), s.shown) << s.command;
    }
    // A branch not among the customer's leaves the document as it is.
    doc->GetHeader()->Branch = "09";
    ASSERT_TRUE(Press(doc, ID_NAV_NEXT_RECORD));
    EXPECT_EQ(shown(), "C00102");
    // 09 is still there, which shows that the header wasn't reloaded from the table.
    EXPECT_EQ(doc->GetHeader()->Branch.GetString(), "09");
    doc->GetHeader()->Branch = "02";

    doc->NavigazioneSedi = false;
    // The same command now passes from C00103, the last branch of C001, to C00201 of the next
    // customer, and stays there at the end of the table.
    const Step amongAll[] = {
        {ID_NAV_NEXT_RECORD, "C00103"},
        {ID_NAV_NEXT_RECORD, "C00201"},
        {ID_NAV_NEXT_RECORD, "C00201"},
        {ID_NAV_FIRST_RECORD, "C00101"},
    };
    for (const Step& s : amongAll) {
        ASSERT_TRUE(Press(doc, s.command));
        EXPECT_EQ(shown(), s.shown) << s.command;
    }
}

}  // namespace lendtests
