// Periods, and the voluntary corrections that name them.
#include "MasterFixture.h"
#include "qvteleaccise/documents/DPeriodi.h"
#include "qvteleaccise/documents/DRavvedimenti.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbges/RecordNavigation.h"

namespace masterstest {

using namespace exciseforms;

// Tests the periods document and the corrections document together, because a correction must name
// a stored period. Tests that need one call EnterPeriod first, then open the corrections and fill
// them through EnterCorrection or by hand. The main subject is the correction number: it is
// proposed when a new record starts but settled by the save, so the two can differ. Numbers reads
// the stored result straight from the table, past any open document.
class PeriodsAndCorrectionsTest : public MasterFixture {
protected:
    // Opens its own periods document and closes it again, so the calling test is left with the
    // stored row alone. The description is built from the code, "Periodo M01" for "M01", and a
    // later test looks for that text.
    void EnterPeriod(const std::string& code) {
        DPeriodi* periods = Open<DPeriodi>("Periodi");
        ASSERT_TRUE(periods->NewRecord());
        ASSERT_TRUE(Type(periods, IDC_PER_PERIOD, code));
        ASSERT_TRUE(Type(periods, IDC_PER_DESCRIPTION, "Periodo " + code));
        ASSERT_TRUE(Save(periods)) << Messages(periods);
        AfxGetTbCmdManager()->CloseDocument(periods);
    }
    // A new correction of `period` on `date`: the number it was shown.
    int EnterCorrection(DRavvedimenti* document, const std::string& period,
                        const std::string& date) {
        // Checks here are EXPECT and not ASSERT, because ASSERT returns without a value and cannot
        // be used in a function that returns an int.
        EXPECT_TRUE(document->NewRecord());
        // Taken before the save, so this is the proposed number. It equals the stored one as long
        // as no other document saves a correction in between.
        const int shown = document->GetRavvedimenti()->IdReformation;
        EXPECT_TRUE(Type(document, IDC_RAV_PERIOD, period));
        EXPECT_TRUE(Type(document, IDC_RAV_REFORMATION_DATE, date));
        EXPECT_TRUE(Type(document, IDC_RAV_TRIBUTES_AMOUNT, "100"));
        EXPECT_TRUE(Save(document)) << Messages(document);
        return shown;
    }
    // Sorted by number, so the tests can compare the list whatever order the rows were written in.
    std::vector<long long> Numbers() {
        std::vector<long long> numbers;
        for (const auto& row :
             Rows("SELECT IdReformation FROM QV_Reformation ORDER BY IdReformation"))
            numbers.push_back(std::get<long long>(row[0]));
        return numbers;
    }
};

TEST_F(PeriodsAndCorrectionsTest, APeriodsCodeIsRequiredAndFixedOnceStored) {
    DPeriodi* periods = Open<DPeriodi>("Periodi");
    ASSERT_TRUE(periods->NewRecord());
    ASSERT_TRUE(Type(periods, IDC_PER_DESCRIPTION, "Senza codice"));
    EXPECT_FALSE(Save(periods));
    EXPECT_EQ(Count("QV_Period"), 0);
    // A new record can be started straight after the refused save; the unsaved one leaves nothing
    // behind in the table.
    ASSERT_TRUE(periods->NewRecord());
    ASSERT_TRUE(Type(periods, IDC_PER_PERIOD, "m01"));
    ASSERT_TRUE(Save(periods)) << Messages(periods);
    ASSERT_TRUE(periods->EditRecord());
    // The code is the key of a stored period and is locked in edit mode, while the description on
    // the next line still accepts input.
    EXPECT_FALSE(Type(periods, IDC_PER_PERIOD, "M02"));
    EXPECT_TRUE(Type(periods, IDC_PER_DESCRIPTION, "Gennaio"));
    ASSERT_TRUE(Save(periods)) << Messages(periods);
    EXPECT_EQ(Rows("SELECT Period, Description FROM QV_Period"),
              (std::vector<std::vector<DbValue>>{{std::string("M01"), std::string("Gennaio")}}));
}

TEST_F(PeriodsAndCorrectionsTest, CorrectionsAreNumberedFromOneAfterTheHighestStored) {
    EnterPeriod("M01");
    DRavvedimenti* document = Open<DRavvedimenti>("Ravvedimenti");
    // Seven saves through one document, each expected to be shown the number i: the proposal has
    // to follow the row stored just before.
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(EnterCorrection(document, "M01", "2026-02-0" + std::to_string(i)), i);
    // Corrections 3 to 6 deleted: 1, 2 and 7 are left, and the next is 8.
    for (int id = 3; id <= 6; ++id) {
        // BrowseRecord finds the row by the key already in the record, so the number has to be set
        // first; the delete then acts on the row that was read.
        document->GetRavvedimenti()->IdReformation = id;
        ASSERT_TRUE(document->BrowseRecord());
        ASSERT_TRUE(document->DeleteRecord());
    }
    ASSERT_EQ(Numbers(), (std::vector<long long>{1, 2, 7}));
    // Rows 1, 2 and 7 tell the possible rules apart: counting rows would give 4, filling the first
    // gap would give 3, and the highest plus one gives 8.
    EXPECT_EQ(EnterCorrection(document, "M01", "2026-03-01"), 8);
    EXPECT_EQ(Numbers(), (std::vector<long long>{1, 2, 7, 8}));
}

TEST_F(PeriodsAndCorrectionsTest, TwoNewCorrectionsAtOnceBothGetTheirOwnNumber) {
    EnterPeriod("M01");
    DRavvedimenti* first = Open<DRavvedimenti>("Ravvedimenti");
    DRavvedimenti* second = Open<DRavvedimenti>("Ravvedimenti");
    ASSERT_TRUE(first->NewRecord());
    ASSERT_TRUE(second->NewRecord());
    // Both documents propose 1, since nothing was stored when either new record began.
    EXPECT_EQ(int(first->GetRavvedimenti()->IdReformation), 1);
    EXPECT_EQ(int(second->GetRavvedimenti()->IdReformation), 1);
    // The first save stores 1. The second document still shows 1, finds it taken when it saves,
    // and must end up with 2 in the table and in its own record.
    for (DRavvedimenti* document : {first, second}) {
        ASSERT_TRUE(Type(document, IDC_RAV_PERIOD, "M01"));
        ASSERT_TRUE(Save(document)) << Messages(document);
    }
    EXPECT_EQ(Numbers(), (std::vector<long long>{1, 2}));
    EXPECT_EQ(int(second->GetRavvedimenti()->IdReformation), 2);
}

TEST_F(PeriodsAndCorrectionsTest, ANewCorrectionProposesTheYearAndNeedsAKnownPeriod) {
    EnterPeriod("M01");
    DRavvedimenti* document = Open<DRavvedimenti>("Ravvedimenti");
    ASSERT_TRUE(document->NewRecord());
    excisetables::TRavvedimenti* r = document->GetRavvedimenti();
    // Checked before anything is typed, so this is the proposal of the new record itself.
    EXPECT_EQ(int(r->FiscalYear), 2026);
    EXPECT_TRUE(r->RectificationDate.IsReadOnly());
    // No period has been entered yet: the save must refuse, name the field in its message and
    // write no row.
    EXPECT_FALSE(Save(document));
    EXPECT_NE(Messages(document).find("Periodo"), std::string::npos) << Messages(document);
    EXPECT_EQ(Count("QV_Reformation"), 0);

    ASSERT_TRUE(document->NewRecord());
    // These three values are refused as they are typed, not at the save, and the valid ones
    // entered afterwards in the same record are still accepted.
    EXPECT_FALSE(Type(document, IDC_RAV_PERIOD, "M99"));
    EXPECT_FALSE(Type(document, IDC_RAV_FISCAL_YEAR, "2031"));
    EXPECT_FALSE(Type(document, IDC_RAV_TRIBUTE_CHARGES, "T9"));
    ASSERT_TRUE(Type(document, IDC_RAV_FISCAL_YEAR, "2025"));
    ASSERT_TRUE(Type(document, IDC_RAV_PERIOD, "m01"));
    // The period was typed as "m01", yet its description is found, so the lookup does not depend
    // on the case typed.
    EXPECT_EQ(Control(document, IDC_RAV_PERIOD_DESCRIPTION)->GetWindowText(), "Periodo M01");
    ASSERT_TRUE(Type(document, IDC_RAV_TRIBUTE_CHARGES, "T1"));
    EXPECT_EQ(Control(document, IDC_RAV_TRIBUTE_DESCRIPTION)->GetWindowText(), "Accisa birra");
    ASSERT_TRUE(Type(document, IDC_RAV_REDUCTION_PERC, "33,3"));
    ASSERT_TRUE(Type(document, IDC_RAV_ARREAR_DAYS, "45"));
    ASSERT_TRUE(Save(document)) << Messages(document);
    const auto rows = Rows(
        "SELECT IdReformation, FiscalYear, Period, TributeCharges, ReductionPerc, "
        "ArrearDays, Rectification FROM QV_Reformation");
    ASSERT_EQ(rows.size(), 1u);
    // Rectification was never typed, so this is the value a new correction starts with: 459079680
    // is 7005 * 65536 + 0. The percentage typed as "33,3" comes back as 33.3.
    EXPECT_EQ(rows[0], (std::vector<DbValue>{1LL, 2025LL, std::string("M01"), std::string("T1"),
                                             33.3, 45LL, 459079680LL}));
}

TEST_F(PeriodsAndCorrectionsTest, BrowsingFollowsTheCorrectionDate) {
    EnterPeriod("M01");
    DRavvedimenti* document = Open<DRavvedimenti>("Ravvedimenti");
    EnterCorrection(document, "M01", "2026-03-01");  // 1
    EnterCorrection(document, "M01", "2026-01-15");  // 2
    EnterCorrection(document, "M01", "2026-02-10");  // 3
    std::vector<int> seen;
    ASSERT_TRUE(Press(document, ID_NAV_FIRST_RECORD));
    seen.push_back(document->GetRavvedimenti()->IdReformation);
    // By date the order is 2 (January), 3 (February), 1 (March). Two steps reach the last record,
    // and the third finds nothing further and stays on 1, which is why the result of Press is not
    // asserted.
    for (int i = 0; i < 3; ++i) {
        Press(document, ID_NAV_NEXT_RECORD);
        seen.push_back(document->GetRavvedimenti()->IdReformation);
    }
    EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 1}));
}

}  // namespace masterstest
