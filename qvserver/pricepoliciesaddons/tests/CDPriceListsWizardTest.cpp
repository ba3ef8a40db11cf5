// The wizard's excise option: the check box on its two pages, and what a run leaves on the
// price-list rows of excise and plain items.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/items/PriceListsWizard.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsFiscalData.h"
#include "erp/items/TItemsPriceLists.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "qvserver/pricepoliciesaddons/CDPriceListsWizard.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CWnd.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

namespace {

using erp::PriceListsWizard;
using hubpricinghooks::CDPriceListsWizard;
using Row = std::vector<DbValue>;
namespace ids = erp::price_wizard_ids;

constexpr const char* kWizard = "ERP.Items.BatchDocuments.PriceListsWizard";

// BEER is subject to excise (1.20 a unit), WINE is not; both cost 10.00 and are on the
// price list L1 with the excise flag set.
class CDPriceListsWizardTest : public ::testing::Test {
protected:
    void SetUp() override {
        hubtables::TCalicoreDefault parameters;
        parameters.Default_Id = 1;
        Insert(parameters);
        // Both items get the same cost and price row. Only the excise record added below tells
        // them apart, which makes WINE the control for every run.
        for (const char* item : {"BEER", "WINE"}) {
            Item(item);
            Cost(item, 10.0);
            PriceRow(item);
        }
        cratestables::TAccisaArticolo excise;
        excise.Item = "BEER";
        excise.IsInlandDuty = true;
        excise.InlandDutyAmount = 1.20;
        Insert(excise);
        // Done last, so that TearDown counts only reports filed by the test itself and not by the
        // setup.
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Documents are closed before the checks so that a message box or assertion raised by
        // closing them is caught too.
        manager().CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        const auto reports = ApplicationContext::Get().GetAssertionReports();
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(reports.empty()) << reports.front().method << ": " << reports.front().condition;
    }

    static CTbCommandManager& manager() { return *AfxGetTbCmdManager(); }
    std::vector<Row> Query(const std::string& sql) { return company.GetConnection().Query(sql); }
    // Changes the parameters row that SetUp inserted. Call it before opening the wizard, since
    // pages look at the parameter while they are being built.
    void SetInlandDuty(bool on) {
        company.GetConnection().Execute("UPDATE QV_SaleDefault SET IsInlandDuty = ?",
                                        {DbValue(on ? 1LL : 0LL)});
    }
    // "Default" is for tests that need the pages; "BackGround" is enough for those that only run
    // the batch or look at the attached option.
    PriceListsWizard* OpenWizard(const char* templateName = "Default") {
        return dynamic_cast<PriceListsWizard*>(manager().RunDocument(kWizard, templateName));
    }
    static CDPriceListsWizard* OptionOf(CAbstractFormDoc* wizard) {
        return dynamic_cast<CDPriceListsWizard*>(
            wizard->GetClientDoc(RUNTIME_CLASS(CDPriceListsWizard)));
    }
    // Price and excise flag of the item's row.
    Row PriceOf(const std::string& item) {
        // at(0) throws if the item has no row, so a lost row ends the test instead of being read
        // as a value.
        return Query("SELECT Price, IsInlandDuty FROM ERP_ItemsPriceLists WHERE Item = '" + item +
                     "'")
            .at(0);
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void Item(const char* code) {
        erp::TItem item;
        item.Item = code;
        item.BaseUoM = "NR";
        item.BasePrice = 5.0;
        Insert(item);
    }
    // The cost is filed under the fiscal year and period of the application date, not of the
    // clock, so that it belongs to the period the wizard runs in.
    static void Cost(const char* item, double cost) {
        const DataDate today = AfxGetApplicationDate();
        erp::TItemsFiscalData fiscal;
        fiscal.FiscalYear = AfxGetCompanyInfo()->GetFiscalYear(today);
        fiscal.FiscalPeriod = AfxGetCompanyInfo()->GetFiscalPeriodNo(today);
        fiscal.Item = item;
        fiscal.Storage = "-";
        fiscal.LastCost = cost;
        Insert(fiscal);
    }
    static void PriceRow(const char* item) {
        erp::TItemsPriceLists row;
        row.Item = item;
        row.PriceList = "L1";
        // 99.0 matches none of the prices expected in the tests, so a row the wizard failed to
        // write would show. The flag starts set, which makes its clearing visible.
        row.Price = 99.0;
        auto* addOn = AddOnFieldsOf<hubtables::TItemsPriceListAddOn>(&row);
        addOn->IsInlandDuty = true;
        Insert(row);
    }

    // Constructed before SetUp and destroyed after TearDown, so the connection is there for the
    // whole of both.
    ModulesCompany company{"HubPricingHooks"};
};

TEST_F(CDPriceListsWizardTest, TheWizardGetsTheOptionOffByDefault) {
    PriceListsWizard* wizard = OpenWizard("BackGround");
    ASSERT_NE(wizard, nullptr);
    CDPriceListsWizard* option = OptionOf(wizard);
    ASSERT_NE(option, nullptr);
    EXPECT_EQ(option->GetName(), "CDPriceListsWizard");
    EXPECT_FALSE(option->GetIncludesExcise());
}

TEST_F(CDPriceListsWizardTest, TheCheckBoxIsOnBothPagesOnlyWhenExciseIsManaged) {
    for (const bool managed : {false, true}) {
        // Set before the wizard is opened, so that each page is built under the parameter being
        // tested.
        SetInlandDuty(managed);
        for (const UINT page : {ids::IDD_SELECTION, ids::IDD_OPERATION}) {
            SCOPED_TRACE(std::string(managed ? "managed" : "not managed") + ", page " +
                         std::to_string(page));
            PriceListsWizard* wizard = OpenWizard();
            ASSERT_NE(wizard, nullptr);
            // Activating the tab builds the page and with it the box; looking for the control
            // earlier could miss it.
            ASSERT_TRUE(wizard->TabDialogActivate(ids::IDC_TABS, page));
            CWnd* box = wizard->GetFirstView()->FindControl(hubpricinghooks::IDC_IS_INLAND_DUTY);
            EXPECT_EQ(box != nullptr, managed);
            if (box) {
                // The qualified call reads the text through CWnd itself, bypassing any override in
                // the control's class.
                EXPECT_EQ(box->CWnd::GetWindowText(), "Comprensivo di Accisa");
            }
            // Closed on every pass, so that the next one starts from a newly built page and not
            // from one made under the other setting.
            manager().CloseDocument(wizard);
        }
    }
}

TEST_F(CDPriceListsWizardTest, ExciseItemsRecordTheOptionAndLoseTheExciseWhenPricedFromCost) {
    // BEER's price is (cost - 1.20) x 1.25 + amount, rounded to step 1. An amount of 0.10 gives
    // 11.10, hence 12 up and 11 down or nearest. Cost 10.000024 gives 11.00003, which rounding up
    // must treat as 11. With the box on, 10.00 x 1.25 = 12.50 goes up to 13.
    const struct {
        const char* name;
        bool includesExcise;
        DWORD operation;
        double cost;
        double amount;
        DWORD rounding;
        double beerPrice;
    } cases[] = {
        // From cost 10.00 with a 25 percent markup, step 1.
        {"box on keeps the wizard's price", true, PriceListsWizard::OperationFromCost, 10.0, 0.0,
         PriceListsWizard::RoundUp, 13.0},
        {"box off: 8.80 x 1.25", false, PriceListsWizard::OperationFromCost, 10.0, 0.0,
         PriceListsWizard::RoundUp, 11.0},
        {"11.10 up", false, PriceListsWizard::OperationFromCost, 10.0, 0.10,
         PriceListsWizard::RoundUp, 12.0},
        {"11.10 down", false, PriceListsWizard::OperationFromCost, 10.0, 0.10,
         PriceListsWizard::RoundDown, 11.0},
        {"11.10 nearest", false, PriceListsWizard::OperationFromCost, 10.0, 0.10,
         PriceListsWizard::RoundNearest, 11.0},
        {"11.00003 up stays 11", false, PriceListsWizard::OperationFromCost, 10.000024, 0.0,
         PriceListsWizard::RoundUp, 11.0},
        // From the base price 5.00 the excise is not taken off: 6.25 up.
        {"box off, other operation", false, PriceListsWizard::OperationFromBasePrice, 10.0, 0.0,
         PriceListsWizard::RoundUp, 7.0},
    };
    SetInlandDuty(true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a WHERE clause the new cost applies to both items, which is why the expected
        // WINE price below is worked out from the same cost.
        company.GetConnection().Execute("UPDATE ERP_ItemsFiscalData SET LastCost = ?",
                                        {DbValue(c.cost)});
        PriceListsWizard* wizard = OpenWizard("BackGround");
        ASSERT_NE(wizard, nullptr);
        wizard->PriceList = "L1";
        wizard->Operation = c.operation;
        wizard->Markup = 25.0;
        wizard->Amount = c.amount;
        wizard->RoundingStep = 1.0;
        wizard->RoundingKind = c.rounding;
        // The getter returns a reference, so the option is set directly here; there is no window
        // in which to tick the box.
        OptionOf(wizard)->GetIncludesExcise() = c.includesExcise;
        // Taken before the batch, as the lower bound for the time of day written to the row.
        const std::string started = std::get<std::string>(DataDate::Now().GetDbValue());
        ASSERT_TRUE(wizard->BatchStart());
        // One for each item: the second write that the option makes to BEER's row is not counted
        // by the wizard.
        EXPECT_EQ(wizard->GetUpdated(), 2) << wizard->GetMessages()->ToString();
        // The moment of the change: the application date at the time of day it was made.
        const auto changed = std::get<std::string>(
            company.GetConnection().Query("SELECT ChangedAt FROM ERP_ItemsPriceLists WHERE Item = "
                                          "'BEER' AND PriceList = 'L1'")[0][0]);
        const auto applicationDate = std::get<std::string>(AfxGetApplicationDate().GetDbValue());
        // The first ten characters are the date and those from position 11 the time. The date must
        // be the application's, while the time comes from the clock and is compared as text.
        EXPECT_EQ(changed.substr(0, 10), applicationDate.substr(0, 10));
        EXPECT_GE(changed.substr(11), started.substr(11)) << changed;
        const Row beer = PriceOf("BEER");
        EXPECT_DOUBLE_EQ(std::get<double>(beer[0]), c.beerPrice);
        EXPECT_EQ(std::get<long long>(beer[1]), c.includesExcise ? 1 : 0);
        // WINE keeps the wizard's price and its flag.
        const double winePrice =
            c.operation == PriceListsWizard::OperationFromCost ? (c.cost * 1.25 + c.amount) : 6.25;
        // WINE goes through the wizard's own rounding, with no excise taken off. Where BEER drops
        // to 11, WINE still gets 12.50 rounded up to 13.
        EXPECT_DOUBLE_EQ(std::get<double>(PriceOf("WINE")[0]), *wizard->Round(winePrice));
        // Still the value set by PriceRow, even in the runs where BEER's flag is cleared.
        EXPECT_EQ(std::get<long long>(PriceOf("WINE")[1]), 1);
        manager().CloseDocument(wizard);
    }
}

// The option stays off in both cases, so a row that had been processed would have its flag
// cleared. Finding it still set shows that the row was not rewritten.
TEST_F(CDPriceListsWizardTest, RowsAreLeftAsTheWizardWroteThem) {
    const struct {
        const char* name;
        bool managed;
        double beerCost;
        bool warned;
    } cases[] = {
        {"excise not managed", false, 10.0, false},
        // Fault mended: a negative base would give a wrong price.
        {"excise above the cost", true, 1.0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetInlandDuty(c.managed);
        // Only BEER's cost changes; WINE keeps 10.00 and has no part in the checks.
        company.GetConnection().Execute(
            "UPDATE ERP_ItemsFiscalData SET LastCost = ? WHERE Item = 'BEER'",
            {DbValue(c.beerCost)});
        PriceListsWizard* wizard = OpenWizard("BackGround");
        ASSERT_NE(wizard, nullptr);
        wizard->PriceList = "L1";
        // No markup or amount is set, so the wizard's price is the cost itself: 10.00 and 1.00,
        // both already whole steps.
        wizard->Operation = PriceListsWizard::OperationFromCost;
        wizard->RoundingStep = 1.0;
        wizard->RoundingKind = PriceListsWizard::RoundUp;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_THAT(PriceOf("BEER"), ::testing::ElementsAre(DbValue(c.beerCost), DbValue(1LL)));
        // At a cost of 1.00 the excise of 1.20 leaves no base, and the message must name the item.
        // With excise not managed the row is passed over silently, so BEER must not appear.
        EXPECT_EQ(wizard->GetMessages()->ToString().find("BEER") != std::string::npos, c.warned)
            << wizard->GetMessages()->ToString();
        manager().CloseDocument(wizard);
    }
}

}  // namespace
