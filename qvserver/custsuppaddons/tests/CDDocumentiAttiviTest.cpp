// The customer's tab and the branch columns of the customer hooks.
#include <initializer_list>
#include <string>

#include "CustomerTabFixture.h"
#include "erp/core/DBTCustSuppBranches.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/TCustSuppBranches.h"
#include "qvserver/custsuppaddons/DBTActiveDoc.h"
#include "qvserver/custsuppaddons/DBTCustomerInfo.h"
#include "qvserver/dbl/TActiveDoc.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "roviradavorov/dbl/HKLTurns.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CClientDocArray.h"

namespace {

using ::testing::ElementsAre;
using Row = std::vector<DbValue>;

// Drives the customers document through its controls as a user would, then checks the records in
// memory, the state of the controls and the rows read back by SQL.
class CDDocumentiAttiviTest : public CustomerTabFixture {
protected:
    // Counts by dynamic type, so client documents of other kinds on the same document do not
    // disturb the result.
    static int Hooks(CAbstractFormDoc* document) {
        int hooks = 0;
        for (int i = 0; i < document->GetClientDocs()->GetSize(); ++i)
            if (dynamic_cast<Hook*>(document->GetClientDocs()->GetAt(i))) ++hooks;
        return hooks;
    }
    // The control is used unchecked, so the id must belong to a control that is on the open tab.
    static bool Click(erp::DCustomers* document, UINT id) { return Control(document, id)->Click(); }
    // Lists the kinds in a fixed order, each followed by a space. Two flags set at once would show
    // as "DDN Receipt ", so comparing the whole text also proves that the others are off.
    static std::string Ticked(erp::DCustomers* document) {
        const hubtables::TActiveDoc* active = HookOf(document)->GetActiveDoc();
        std::string ticked;
        if (active->ActiveDDN) ticked += "DDN ";
        if (active->ActiveAccInvoice) ticked += "AccInvoice ";
        if (active->ActiveReceipt) ticked += "Receipt ";
        return ticked;
    }
};

// The client document is attached in both cases, but its blocks and lookups exist only with a
// window. A document other than the customers one gets no hook at all.
TEST_F(CDDocumentiAttiviTest, CustomersGetOneHookAndOnlyWithAWindowItsBlocksAndLookups) {
    erp::DCustomers* window = Open();
    erp::DCustomers* background = Open("BackGround");
    ASSERT_NE(window, nullptr);
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(Hooks(window), 1);
    EXPECT_EQ(Hooks(background), 1);
    Hook* hook = HookOf(window);
    EXPECT_EQ(hook->GetName(), "DocumentiAttivi");
    EXPECT_EQ(hook->GetNamespace().ToString(), "Library.Calicore.QVServer.CustSuppAddOns");
    EXPECT_NE(hook->GetDBTActiveDoc(), nullptr);
    EXPECT_NE(hook->GetDBTCustomerInfo(), nullptr);
    EXPECT_TRUE(hook->GetTurnLink()->IsMustExistData());
    EXPECT_TRUE(hook->GetStorageLink()->IsAddOnFlyEnabled());
    EXPECT_EQ(HookOf(background)->GetDBTActiveDoc(), nullptr);
    EXPECT_EQ(HookOf(background)->GetDBTCustomerInfo(), nullptr);
    EXPECT_EQ(HookOf(background)->GetAccountLink(), nullptr);
    EXPECT_EQ(Hooks(manager().RunDocument("ERP.Inventory.Documents.Storages")), 0);
}

TEST_F(CDDocumentiAttiviTest, TheDocumentKindsAreOneChoice) {
    erp::DCustomers* document = NewCustomer("C1");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(Ticked(document), "");
    const struct {
        UINT click;
        const char* ticked;
    } steps[] = {
        {hubpartieshooks::IDC_ACTIVE_ACC_INVOICE, "AccInvoice "},
        {hubpartieshooks::IDC_ACTIVE_DDN, "DDN "},
        {hubpartieshooks::IDC_ACTIVE_DDN, "DDN "},  // the chosen one stays chosen
        {hubpartieshooks::IDC_ACTIVE_RECEIPT, "Receipt "},
    };
    // Each step starts from what the one before left ticked, so the order of the table matters:
    // the second click on the same kind is what proves that it cannot be unticked.
    for (const auto& step : steps) {
        SCOPED_TRACE(step.click);
        EXPECT_TRUE(Click(document, step.click));
        EXPECT_EQ(Ticked(document), step.ticked);
    }
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    // Only the receipt flag is 1, as it was the last kind clicked. The company name has been
    // copied from the customer.
    EXPECT_THAT(Rows("SELECT Customer, CompName, ActiveDDN, ActiveAccInvoice, ActiveReceipt "
                     "FROM QV_ActiveDoc"),
                ElementsAre(Row{"C1", "Company C1", 0LL, 0LL, 1LL}));
}

TEST_F(CDDocumentiAttiviTest, ACustomerSavedWithNothingChosenStillHasItsRowsAndTheyGoWithIt) {
    erp::DCustomers* document = NewCustomer("C2");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    // The sum is 0 only if no flag is set, and the single row proves that the row was written;
    // without it the result would be empty.
    EXPECT_THAT(Rows("SELECT ActiveDDN + ActiveAccInvoice + ActiveReceipt FROM QV_ActiveDoc"),
                ElementsAre(Row{0LL}));
    // The number is the customer type that DBTCustomerInfo puts into the key on saving.
    EXPECT_THAT(Rows("SELECT CustSuppType, Customer FROM QV_CustomerInfo"),
                ElementsAre(Row{3211264LL, "C2"}));
    ASSERT_TRUE(Press(document, ID_EXTDOC_DELETE)) << document->GetMessages()->ToString();
    // Counts cannot be negative, so a total of 0 means that both tables are empty.
    EXPECT_THAT(Rows("SELECT (SELECT COUNT(*) FROM QV_ActiveDoc) + "
                     "(SELECT COUNT(*) FROM QV_CustomerInfo)"),
                ElementsAre(Row{0LL}));
}

// Follows the offset account through a refused value, an accepted one, the exemption and its
// removal.
TEST_F(CDDocumentiAttiviTest, TheDepositOffsetIsOfTheOfferedTypeAndGoesWithTheExemption) {
    erp::DCustomers* document = NewCustomer("C3");
    ASSERT_NE(document, nullptr);
    CParsedCtrl* offset = Control(document, "QV_CustomerInfo_DepositOffset");
    ASSERT_NE(offset, nullptr);
    {
        // The script lives in its own block and has to be used up: an empty rest proves that the
        // message did appear.
        MessageBoxScript script;
        script.Expect("5000: not found");
        EXPECT_FALSE(offset->SetUserValue("5000")) << "an account of another type";
        EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
    }
    EXPECT_TRUE(offset->SetUserValue("4010"));
    EXPECT_EQ(Control(document, "OffsetCauzioni")->GetWindowText(), "Account 4010");

    const hubtables::TCustomerInfo* info = HookOf(document)->GetCustomerInfo();
    // The first click sets the exemption, which empties and locks the account.
    EXPECT_TRUE(Click(document, hubpartieshooks::IDC_DISABLE_DEPOSIT));
    EXPECT_TRUE(info->DepositOffset.IsEmpty());
    EXPECT_FALSE(offset->IsEditable());
    // The second click lifts the exemption: the field can be edited again but stays empty, so the
    // account has to be typed anew before saving.
    EXPECT_TRUE(Click(document, hubpartieshooks::IDC_DISABLE_DEPOSIT));
    EXPECT_TRUE(info->DepositOffset.IsEmpty());
    EXPECT_TRUE(offset->IsEditable());
    EXPECT_TRUE(offset->SetUserValue("4010"));
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    EXPECT_THAT(Rows("SELECT DepositOffset, DisableDeposit FROM QV_CustomerInfo"),
                ElementsAre(Row{"4010", 0LL}));
}

TEST_F(CDDocumentiAttiviTest, EditingAnExemptCustomerEmptiesItsStoredOffsetAndLocksIt) {
    erp::DCustomers* document = NewCustomer("C4");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    // Writes straight to the table a combination that the tab itself would not leave behind. No
    // filter is needed, as C4 has the only row.
    company.GetConnection().Execute(
        "UPDATE QV_CustomerInfo SET DepositOffset = '4010', DisableDeposit = 1");
    // Closing first makes the edit below read the changed row and not the record already in
    // memory.
    manager().CloseAllDocuments();

    document = EditCustomer("C4");
    ASSERT_NE(document, nullptr);
    // Nothing has been clicked yet, so the clearing comes from entering edit mode.
    EXPECT_TRUE(HookOf(document)->GetCustomerInfo()->DepositOffset.IsEmpty());
    EXPECT_FALSE(Control(document, "QV_CustomerInfo_DepositOffset")->IsEditable());
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    // Saving carries the emptied account to the table; the exemption flag is unchanged.
    EXPECT_THAT(Rows("SELECT DepositOffset, DisableDeposit FROM QV_CustomerInfo"),
                ElementsAre(Row{"", 1LL}));
}

// Sets some of the days, a flag and the delivery data, with refused values in between, then checks
// the stored rows and a document opened anew.
TEST_F(CDDocumentiAttiviTest, ClosingDaysBudgetFlagsAndLoadingPlanAreStoredAndReadBack) {
    erp::DCustomers* document = NewCustomer("C5");
    ASSERT_NE(document, nullptr);
    // Item 1 of enumeration 7003 is the second registered text, "Chiuso".
    const std::string closed = std::to_string(DataEnum(7003, 1).GetValue());
    EXPECT_TRUE(Control(document, "QV_CustomerInfo_Monday")->SetUserValue(closed));
    EXPECT_TRUE(Control(document, "QV_CustomerInfo_Sunday")->SetUserValue(closed));
    // Enumeration 7003 has items 0 to 3 only, so item 9 must be refused.
    EXPECT_FALSE(Control(document, "QV_CustomerInfo_Friday")
                     ->SetUserValue(std::to_string(DataEnum(7003, 9).GetValue())))
        << "no such setting";
    EXPECT_TRUE(Click(document, hubpartieshooks::IDC_DISABLE_BUDGET));
    EXPECT_FALSE(Control(document, hubpartieshooks::IDC_GROSS_PFA)->Click())
        << "\"Calcola PFA lordo\" is always disabled";

    {
        MessageBoxScript script;
        script.Expect("T9: not found");
        EXPECT_FALSE(Control(document, "Giro")->SetUserValue("T9"));
        EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
    }
    EXPECT_TRUE(Control(document, "Giro")->SetUserValue("T1"));
    EXPECT_EQ(Control(document, "VehicleTurn")->GetWindowText(), "Giro nord");
    EXPECT_TRUE(Control(document, "DeliveryDay")
                    ->SetUserValue(std::to_string(DataEnum(7009, 3).GetValue())));
    // Typed with a decimal comma and stored as 12.5.
    EXPECT_TRUE(Control(document, "Distance")->SetUserValue("12,5"));
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();

    // The remainder by 65536 leaves the item number without its enumeration. Sunday and Monday
    // hold 1, while Friday stays at 0 because its value was refused.
    EXPECT_THAT(Rows("SELECT Sunday % 65536, Monday % 65536, Friday % 65536, DisableBudget, "
                     "IsBands FROM QV_CustomerInfo"),
                ElementsAre(Row{1LL, 1LL, 0LL, 1LL, 0LL}));
    // The options have no category, salesperson or price list: the delivery data alone
    // must keep their row.
    EXPECT_THAT(Rows("SELECT CustSupp, VehicleTurn, DeliveryDay % 65536, Distance "
                     "FROM ERP_CustSuppCustomerOptions"),
                ElementsAre(Row{"C5", "T1", 3LL, 12.5}));
    // Everything is closed so that the values checked next come from the database.
    manager().CloseAllDocuments();
    document = EditCustomer("C5");
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(Control(document, "Giro")->GetWindowText(), "T1");
    EXPECT_EQ(HookOf(document)->GetCustomerInfo()->Monday.GetItemValue(), 1);
}

// Runs the same check with the parameter off and on; the day columns must be there in both cases.
TEST_F(CDDocumentiAttiviTest, TheBranchesGridHasTheStorageColumnOnlyWhenEmptiesAreKeptPerBranch) {
    for (const bool branchStorage : {false, true}) {
        SCOPED_TRACE(branchStorage);
        // Removes the settings left by the previous pass before Parameters writes its own.
        company.GetConnection().Execute("DELETE FROM QV_SaleDefault");
        Parameters(branchStorage);
        erp::DCustomers* document = Open();
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(Press(document, ID_EXTDOC_NEW));
        // The branches tab is activated before its grid is looked up.
        ASSERT_TRUE(document->TabDialogActivate(erp::customers_ids::IDC_CUSTOMERS_TABS,
                                                erp::customers_ids::IDD_BRANCHES));
        auto* grid = document->GetFirstView()->Find<CBodyEdit>("CustSuppBranches");
        ASSERT_NE(grid, nullptr);
        std::vector<std::string> names;
        for (const auto& column : grid->GetColumns()) names.push_back(column->GetName());
        std::vector<std::string> expected{"Branch", "CompanyName", "Description", "City",
                                          "OpeningTimes"};
        // The place counts as well as the presence: the storage comes after the host's own columns
        // and before the days, since the whole list is compared in order.
        if (branchStorage) expected.push_back("Storage");
        for (const char* day :
             {"Domenica", "Lunedì", "Martedì", "Mercoledì", "Giovedì", "Venerdì", "Sabato"})
            expected.push_back(day);
        EXPECT_EQ(names, expected);
        // The next pass needs a grid built under the other setting, so the document is not kept.
        manager().CloseAllDocuments();
    }
}

// Needs the parameter on, as otherwise the grid has no Storage column to fill.
TEST_F(CDDocumentiAttiviTest, ABranchKeepsItsEmptiesStorage) {
    Parameters(true);
    erp::DCustomers* document = NewCustomer("C6");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->TabDialogActivate(erp::customers_ids::IDC_CUSTOMERS_TABS,
                                            erp::customers_ids::IDD_BRANCHES));
    auto* grid = document->GetFirstView()->Find<CBodyEdit>("CustSuppBranches");
    ASSERT_NE(grid, nullptr);
    const int row = grid->AddRow();
    EXPECT_TRUE(grid->SetCellValue(row, "Branch", "B1"));
    {
        MessageBoxScript script;
        script.Expect("NOWHERE: not found");
        // An unknown storage is refused with a message, and the same cell then takes an existing
        // one.
        EXPECT_FALSE(grid->SetCellValue(row, "Storage", "NOWHERE"));
        EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
    }
    EXPECT_TRUE(grid->SetCellValue(row, "Storage", "FIL1"));
    EXPECT_TRUE(grid->SetCellValue(row, "Sabato", std::to_string(DataEnum(7003, 2).GetValue())));
    ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE)) << document->GetMessages()->ToString();
    // The columns appear under other names in the table: Storage is BranchStorage and Sabato is
    // Saturday, here with item 2, "Chiuso mattina".
    EXPECT_THAT(Rows("SELECT Branch, BranchStorage, Saturday % 65536 FROM ERP_CustSuppBranches"),
                ElementsAre(Row{"B1", "FIL1", 2LL}));
}

}  // namespace
