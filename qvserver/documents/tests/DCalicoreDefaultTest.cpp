/*
 * Exercises the one-row parameters document from creation to save: its starting values, its row
 * under key 1, the rules that force, clear and lock options, and the flag it copies into the table
 * RW_Default. A test opens the document, calls NewRecord or EditRecord, changes fields in the
 * record, ends with SaveRecord or Escape, and checks the record or queries the database directly.
 * Where a rule's effect matters, the test sets the field first and then calls the rule method,
 * which works on the document's current record. Documents belong to the command manager and are
 * closed in TearDown, before the company that holds the database goes away.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ParametersDocument.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/FailWritesTo.h"
#include "testing/ModulesCompany.h"

using hubforms::DCalicoreDefault;
using hubtables::TCalicoreDefault;

namespace {

class DCalicoreDefaultTest : public ::testing::Test {
protected:
    // Assertion reports are kept in one shared context, so any left by an earlier test must go
    // first; otherwise TearDown would charge them to this one.
    void SetUp() override { ApplicationContext::Get().ClearAssertionReports(); }
    void TearDown() override {
        // Closing comes before the reports are read, so an assertion raised while a document
        // closes also fails the test.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // The dynamic_cast gives null both when nothing was opened and when the document has another
    // class. The expectation only records that failure, and the caller still receives the null
    // pointer.
    DCalicoreDefault* Open() {
        auto* document = dynamic_cast<DCalicoreDefault*>(
            AfxGetTbCmdManager()->RunDocument(kParameters, "Unattended"));
        EXPECT_NE(document, nullptr);
        return document;
    }
    // The stored row, created by the document.
    DCalicoreDefault* OpenStored(const std::function<void(TCalicoreDefault&)>& values = {}) {
        // The row is created by one document and read by another. Closing the creator first means
        // the values in the returned document come from the database, not from the memory that
        // wrote them.
        DCalicoreDefault* creator = Open();
        EXPECT_TRUE(creator->NewRecord());
        // The caller's values go in after NewRecord has set the defaults and before the save, so
        // they override the defaults and are stored with them. Without a function the row holds
        // plain defaults.
        if (values) values(*creator->GetCalicoreDefault());
        EXPECT_TRUE(creator->SaveRecord()) << creator->GetMessages()->ToString();
        AfxGetTbCmdManager()->CloseDocument(creator);
        DCalicoreDefault* document = Open();
        // The row is there as soon as the document opens; no search or browse step comes in
        // between.
        EXPECT_TRUE(document->HasRecord());
        return document;
    }
    // Gives the rows as stored, ID first and flag second, and needs the table to exist.
    std::vector<std::vector<DbValue>> Tarvola() {
        return db().Query("SELECT ID, PacksUoMMovement FROM RW_Default");
    }
    // The company's database does not have this table, so a test that expects the flag to be
    // copied has to create it.
    void CreateTarvola() {
        db().Execute("CREATE TABLE RW_Default (ID TEXT, PacksUoMMovement INTEGER)");
    }
    SqlConnection& db() { return company.GetConnection(); }

    // As a fixture member it is built before SetUp and destroyed after TearDown, so the connection
    // outlives each document a test opens.
    ModulesCompany company{"HubForms"};
};

TEST_F(DCalicoreDefaultTest, ANewRowTakesTheDefaultsAndIsStoredUnderKeyOne) {
    DCalicoreDefault* document = Open();
    // On an empty table the document opens without a record; it does not create one by itself.
    EXPECT_FALSE(document->HasRecord());
    EXPECT_EQ(document->GetTitle(), "Paramentri Vuoti Vendite");
    ASSERT_TRUE(document->NewRecord());
    const TCalicoreDefault& r = *document->GetCalicoreDefault();
    // Each entry holds a condition that must be true: the plain field for the five options that
    // start on, the negated field for the seven that start off. One loop can then check them all
    // and name the column that fails.
    const std::vector<std::pair<const char*, bool>> expected = {
        {"IsPercentProfit", r.IsPercentProfit},        {"IsBasePriceProfit", r.IsBasePriceProfit},
        {"BasePriceDelivery", r.BasePriceDelivery},    {"BaseUoMMoviment", r.BaseUoMMoviment},
        {"RicostruzioneVuoti", r.RicostruzioneVuoti},  {"PacksUoMMoviment", !r.PacksUoMMoviment},
        {"IsAbsolutProfit", !r.IsAbsolutProfit},       {"DepositDelivery", !r.DepositDelivery},
        {"MarketListDelivery", !r.MarketListDelivery}, {"IsLastCostProfit", !r.IsLastCostProfit},
        {"DisableDeposit", !r.DisableDeposit},         {"CalcDepositStamps", !r.CalcDepositStamps},
    };
    for (const auto& [column, ok] : expected) EXPECT_TRUE(ok) << column;
    // The edit state is on from NewRecord until a successful save turns it off.
    EXPECT_TRUE(document->GetEditState());
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_FALSE(document->GetEditState());

    const auto rows =
        db().Query("SELECT Default_Id, IsPercentProfit, RicostruzioneVuoti FROM QV_SaleDefault");
    // This has to be an ASSERT, because the lines below index rows[0].
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(std::get<long long>(rows[0][0]), 1);
    EXPECT_EQ(std::get<long long>(rows[0][1]), 1);
    EXPECT_EQ(std::get<long long>(rows[0][2]), 1);
}

TEST_F(DCalicoreDefaultTest, TheDocumentOpensOnItsOneRowAndTakesNoSecond) {
    // A row under key 7 exists before the document creates its own. Opening on whatever row comes
    // first, or treating the table as already filled, would show up below.
    db().Execute("INSERT INTO QV_SaleDefault (Default_Id, PDFFolder) VALUES (7, 'other')");
    OpenStored([](TCalicoreDefault& r) { r.PDFFolder = "/srv/pdf"; });
    DCalicoreDefault* document = Open();
    ASSERT_TRUE(document->HasRecord());
    EXPECT_EQ(document->GetCalicoreDefault()->Default_Id, 1);
    EXPECT_EQ(document->GetCalicoreDefault()->PDFFolder.GetString(), "/srv/pdf");
    // With its row stored the document refuses a new one, and the mode stays BROWSE, so the
    // refused call leaves no half-started record.
    EXPECT_FALSE(document->NewRecord());
    EXPECT_EQ(document->GetFormMode(), DCalicoreDefault::BROWSE);

    // Edits land on the same row.
    ASSERT_TRUE(document->EditRecord());
    EXPECT_TRUE(document->GetEditState());
    document->GetCalicoreDefault()->IsProfit = true;
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    const auto rows =
        db().Query("SELECT Default_Id, IsProfit FROM QV_SaleDefault ORDER BY Default_Id");
    // Two rows show that the save updated key 1 instead of inserting. Sorted by key, rows[0] is
    // the document's row with the new value 1, and rows[1] is key 7, still 0.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(std::get<long long>(rows[0][1]), 1);
    EXPECT_EQ(std::get<long long>(rows[1][0]), 7);
    EXPECT_EQ(std::get<long long>(rows[1][1]), 0);
}

TEST_F(DCalicoreDefaultTest, EscapingANewRowLeavesTheEditStateOff) {
    DCalicoreDefault* document = Open();
    ASSERT_TRUE(document->NewRecord());
    // Escape ends the edit state as a save does, but the row that NewRecord prepared is never
    // stored.
    document->Escape();
    EXPECT_FALSE(document->GetEditState());
    EXPECT_TRUE(db().Query("SELECT 1 FROM QV_SaleDefault").empty());
}

// One option changed by the user: what its rule sets, clears and locks.
struct OptionCase {
    const char* name;
    // Brings the record to the state the rule starts from. It runs after the loop's resets, so
    // what it sets wins.
    std::function<void(TCalicoreDefault&)> before;
    // The rule to run once; null selects the loop's own sequence, which runs the deposit rule
    // twice.
    void (DCalicoreDefault::*rule)();
    std::function<void(const TCalicoreDefault&)> check;
    // Only the columns listed are checked. One that must stay open has to be listed with false, as
    // leaving it out tests nothing.
    std::vector<std::pair<const char*, bool>> locks;  // column, locked
};

// Looks the field up by column name and reports its lasting read-only state. Flags and amounts
// have different types, but all can be pointed to as DataObj, so one table serves both.
bool Locked(const TCalicoreDefault& r, const std::string& column) {
    const std::vector<std::pair<const char*, const DataObj*>> columns = {
        {"DisableMsgDeposit", &r.DisableMsgDeposit},
        {"PrintDepositLine", &r.PrintDepositLine},
        {"AutomaticDeposit", &r.AutomaticDeposit},
        {"DepositStatistics", &r.DepositStatistics},
        {"CreditAmount", &r.CreditAmount},
        {"DebitAmount", &r.DebitAmount},
        {"DepositStampsCharges", &r.DepositStampsCharges},
        {"ContextDelivery", &r.ContextDelivery},
        {"ContextReturn", &r.ContextReturn},
        {"ContextOneWay", &r.ContextOneWay},
        {"CalcDepositStamps", &r.CalcDepositStamps}};
    for (const auto& [name, obj] : columns)
        if (name == column) return obj->IsAlwaysReadOnly();
    // An unknown name fails the test besides returning false; otherwise a misspelt column would
    // pass as unlocked.
    ADD_FAILURE() << column;
    return false;
}

// All cases run in turn on one record within a single edit, which is not saved. Locks, amounts and
// options left by one case are still there in the next, so a new case must set whatever it relies
// on beyond the flags the loop resets.
TEST_F(DCalicoreDefaultTest, OptionRules) {
    // Sets each option to the opposite of what switching deposits off should give, and the amounts
    // to non-zero values, so that each change shows. It also turns stamp duty on.
    const auto depositsOn = [](TCalicoreDefault& r) {
        r.PrintDepositLine = true;
        r.AutomaticDeposit = true;
        r.DepositStatistics = true;
        r.DisableMsgDeposit = false;
        r.CalcDepositStamps = true;
        r.CreditAmount = 100.0;
        r.DebitAmount = 50.0;
        r.DepositStampsCharges = 2.0;
    };
    const std::vector<OptionCase> cases = {
        {"deposits off forces, clears and locks",
         [&](TCalicoreDefault& r) {
             depositsOn(r);
             r.DisableDeposit = true;
         },
         &DCalicoreDefault::DoDisattivaCauzioni,
         [](const TCalicoreDefault& r) {
             EXPECT_FALSE(r.PrintDepositLine);
             EXPECT_FALSE(r.AutomaticDeposit);
             EXPECT_FALSE(r.DepositStatistics);
             EXPECT_TRUE(r.DisableMsgDeposit);
             // Both limits drop to 0 yet stay open for typing, since stamp duty is still on in
             // this case. The charges are left alone and keep their 2.0.
             EXPECT_EQ(r.CreditAmount, 0.0);
             EXPECT_EQ(r.DebitAmount, 0.0);
             EXPECT_EQ(r.DepositStampsCharges, 2.0);
         },
         {{"DisableMsgDeposit", true},
          {"PrintDepositLine", true},
          {"AutomaticDeposit", true},
          {"DepositStatistics", true},
          {"CreditAmount", false},
          {"DebitAmount", false},
          {"CalcDepositStamps", false}}},
        {"deposits on again unlocks without restoring",
         [&](TCalicoreDefault& r) {
             depositsOn(r);
             r.DisableDeposit = true;
         },
         nullptr,  // ticked, then unticked: see below
         [](const TCalicoreDefault& r) {
             // The line option was on before the first call and stays off after the second:
             // switching deposits on again only lifts the locks, and the user has to tick the
             // options anew.
             EXPECT_FALSE(r.PrintDepositLine);
             EXPECT_TRUE(r.DisableMsgDeposit);
         },
         {{"DisableMsgDeposit", false},
          {"PrintDepositLine", false},
          {"AutomaticDeposit", false},
          {"DepositStatistics", false}}},
        {"stamp duty off clears and locks its amounts",
         [&](TCalicoreDefault& r) {
             depositsOn(r);
             // Must follow depositsOn, which turns stamp duty on; in the other order the case
             // would test the opposite state.
             r.CalcDepositStamps = false;
         },
         &DCalicoreDefault::DoAttivaSpeseBollo,
         [](const TCalicoreDefault& r) {
             // The amounts start at 100, 50 and 2, and this rule clears all three, the charges
             // included.
             EXPECT_EQ(r.CreditAmount, 0.0);
             EXPECT_EQ(r.DebitAmount, 0.0);
             EXPECT_EQ(r.DepositStampsCharges, 0.0);
             // The deposit options are not touched by the stamp duty rule.
             EXPECT_TRUE(r.PrintDepositLine);
         },
         {{"CreditAmount", true}, {"DebitAmount", true}, {"DepositStampsCharges", true}}},
        {"stamp duty on keeps and opens its amounts",
         depositsOn,
         &DCalicoreDefault::DoAttivaSpeseBollo,
         [](const TCalicoreDefault& r) { EXPECT_EQ(r.CreditAmount, 100.0); },
         {{"CreditAmount", false}, {"DebitAmount", false}, {"DepositStampsCharges", false}}},
        {"deposits off with stamp duty off locks the limits too",
         [&](TCalicoreDefault& r) {
             depositsOn(r);
             // The same call left the limits open in the first case, where stamp duty was on.
             // Their lock therefore follows CalcDepositStamps, whatever the deposits flag says.
             r.CalcDepositStamps = false;
             r.DisableDeposit = true;
         },
         &DCalicoreDefault::DoDisattivaCauzioni,
         [](const TCalicoreDefault&) {},
         {{"CreditAmount", true}, {"DebitAmount", true}}},
        {"independent movement clears and locks the movements at save time",
         [](TCalicoreDefault& r) {
             r.ContextDelivery = true;
             r.ContextReturn = true;
             r.ContextOneWay = true;
             r.IndipendentEmpty = true;
         },
         &DCalicoreDefault::DoMantieniIndipendenteChanged,
         [](const TCalicoreDefault& r) {
             EXPECT_FALSE(r.ContextDelivery);
             EXPECT_FALSE(r.ContextReturn);
             EXPECT_FALSE(r.ContextOneWay);
         },
         {{"ContextDelivery", true}, {"ContextReturn", true}, {"ContextOneWay", true}}},
        {"dependent movement opens them without changing them",
         [](TCalicoreDefault& r) { r.ContextReturn = true; },
         &DCalicoreDefault::DoMantieniIndipendenteChanged,
         [](const TCalicoreDefault& r) {
             // One movement is on and one off, so both values are seen to survive. The case before
             // has locked all three, which means the rule must really lift the locks here.
             EXPECT_FALSE(r.ContextDelivery);
             EXPECT_TRUE(r.ContextReturn);
         },
         {{"ContextDelivery", false}, {"ContextReturn", false}, {"ContextOneWay", false}}},
        {"a movement unit change resets pallet weights without pallets",
         [](TCalicoreDefault& r) { r.IsPalletWeight = true; },
         &DCalicoreDefault::DoScaricaUnMisColliChanged,
         [](const TCalicoreDefault& r) { EXPECT_FALSE(r.IsPalletWeight); },
         {}},
        {"a movement unit change keeps pallet weights with pallets",
         [](TCalicoreDefault& r) {
             r.IsPalletWeight = true;
             // This flag alone makes the difference from the case above, where the loop's reset
             // leaves it false and the pallet weights are cleared.
             r.PalletManagement = true;
         },
         &DCalicoreDefault::DoScaricaUnMisColliChanged,
         [](const TCalicoreDefault& r) { EXPECT_TRUE(r.IsPalletWeight); },
         {}},
    };
    DCalicoreDefault* document = OpenStored();
    ASSERT_TRUE(document->EditRecord());
    for (const OptionCase& c : cases) {
        SCOPED_TRACE(c.name);
        TCalicoreDefault& r = *document->GetCalicoreDefault();
        // Resets the flags the cases vary, so that none leaks from one case into the next. Locks
        // are not reset: the rule itself has to set or lift them.
        r.DisableDeposit = false;
        r.CalcDepositStamps = false;
        r.IndipendentEmpty = false;
        r.PalletManagement = false;
        r.IsPalletWeight = false;
        r.ContextDelivery = r.ContextReturn = r.ContextOneWay = false;
        c.before(r);
        if (c.rule) {
            (document->*c.rule)();
        } else {
            // The flag is already on here, so the first call clears and locks; the second, with
            // the flag off, must unlock. A single call could not show that locks are lifted.
            document->DoDisattivaCauzioni();
            r.DisableDeposit = false;
            document->DoDisattivaCauzioni();
        }
        c.check(r);
        for (const auto& [column, locked] : c.locks) EXPECT_EQ(Locked(r, column), locked) << column;
    }
}

// No rule method is called in this test: the flag is set in the record and saved, and the next
// EditRecord has to apply it.
TEST_F(DCalicoreDefaultTest, EditingARowWithDepositsOffForcesAndLocksTheirOptions) {
    DCalicoreDefault* document = OpenStored([](TCalicoreDefault& r) {
        r.PrintDepositLine = true;
        r.AutomaticDeposit = true;
        r.CalcDepositStamps = true;
        r.CreditAmount = 10.0;
    });
    ASSERT_TRUE(document->EditRecord());
    TCalicoreDefault& r = *document->GetCalicoreDefault();
    // Open in the first edit, so the lock found later comes from the stored flag and not from
    // editing as such.
    EXPECT_FALSE(Locked(r, "PrintDepositLine"));
    r.DisableDeposit = true;
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();

    // The reference r was taken before the save and is read again after this call, which relies on
    // the document keeping the same record object.
    ASSERT_TRUE(document->EditRecord());
    EXPECT_FALSE(r.PrintDepositLine);
    EXPECT_FALSE(r.AutomaticDeposit);
    EXPECT_TRUE(r.DisableMsgDeposit);
    for (const char* column :
         {"DisableMsgDeposit", "PrintDepositLine", "AutomaticDeposit", "DepositStatistics"})
        EXPECT_TRUE(Locked(r, column)) << column;
    // Stamp duty stays the user's choice, deposits on or off.
    EXPECT_FALSE(Locked(r, "CalcDepositStamps"));
    // Entering an edit enforces the deposit options only. The limits, which DoDisattivaCauzioni
    // would set to 0, keep their stored 10.
    EXPECT_EQ(r.CreditAmount, 10.0);
}

TEST_F(DCalicoreDefaultTest, WithoutTheOtherApplicationsTableNothingIsWritten) {
    DCalicoreDefault* document = Open();
    EXPECT_FALSE(document->HasTarvolaTable());
    ASSERT_TRUE(document->NewRecord());
    document->GetCalicoreDefault()->PacksUoMMoviment = true;
    document->DoScaricaUnMisColliChanged();
    // A missing table is a normal state: the change gives no message, and the document does not
    // create the table.
    EXPECT_TRUE(document->GetMessages()->IsEmpty());
    EXPECT_TRUE(db().Query("SELECT name FROM sqlite_master WHERE name = 'RW_Default'").empty());
}

TEST_F(DCalicoreDefaultTest, ThePacksFlagReachesTheOtherApplicationOnlyWithASave) {
    CreateTarvola();
    DCalicoreDefault* document = Open();
    ASSERT_TRUE(document->NewRecord());
    document->GetCalicoreDefault()->PacksUoMMoviment = true;
    document->DoScaricaUnMisColliChanged();
    EXPECT_TRUE(Tarvola().empty()) << "not while the parameters are being typed";
    ASSERT_TRUE(document->SaveRecord());
    // The table was empty, so the first save inserts the row: ID K, with the flag stored as 1.
    EXPECT_EQ(Tarvola(), (std::vector<std::vector<DbValue>>{{std::string("K"), 1LL}}));

    // An edit abandoned, then one the save refuses, leave the flag as it was.
    for (const bool refused : {false, true}) {
        SCOPED_TRACE(refused ? "refused" : "abandoned");
        ASSERT_TRUE(document->EditRecord());
        document->GetCalicoreDefault()->PacksUoMMoviment = false;
        document->DoScaricaUnMisColliChanged();
        if (refused) {
            // Lives only inside this block. The last edit of the test needs updates on this table
            // to work again.
            FailWritesTo refuse(db(), "QV_SaleDefault", {"UPDATE"});
            EXPECT_FALSE(document->SaveRecord());
        }
        document->Escape();
        // The record held false when the edit ended, so a copy written ahead of the document's own
        // update would read 0 here.
        EXPECT_EQ(Tarvola(), (std::vector<std::vector<DbValue>>{{std::string("K"), 1LL}}));
    }

    // Saved, it updates the same row.
    ASSERT_TRUE(document->EditRecord());
    document->GetCalicoreDefault()->PacksUoMMoviment = false;
    // The rule is not called this time; the save alone carries the flag over. The single row goes
    // from 1 to 0 and no second one appears.
    ASSERT_TRUE(document->SaveRecord());
    EXPECT_EQ(Tarvola(), (std::vector<std::vector<DbValue>>{{std::string("K"), 0LL}}));
}

TEST_F(DCalicoreDefaultTest, AFailedWriteIntoTheOtherApplicationIsAWarningNotAFailure) {
    // The table exists but lacks the flag's column, so the document finds it and the write into it
    // must fail.
    db().Execute("CREATE TABLE RW_Default (ID TEXT)");
    DCalicoreDefault* document = Open();
    ASSERT_TRUE(document->NewRecord());
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    EXPECT_TRUE(document->GetMessages()->WarningFound());
    EXPECT_FALSE(document->GetMessages()->ErrorFound()) << document->GetMessages()->ToString();
    // The document's own row stays stored although the copy failed.
    EXPECT_EQ(db().Query("SELECT 1 FROM QV_SaleDefault").size(), 1u);
}

}  // namespace
