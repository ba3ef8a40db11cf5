// The sales loan hooks attached where they belong, the deletion wizard's loan options
// reaching the documents its run deletes, and the technician of a salesperson.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/DSalesPeople.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/sales/BDSalesDocDeleting.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/salesaddons/CDRizezuduDeleting.h"
#include "rizezudu/salesaddons/LendSalesHooksIds.h"
#include "rizezudu/salesaddons/tests/LoanNoteFixture.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CClientDocArray.h"
#include "tbges/CompanyInfo.h"

namespace {

using namespace loanfixture;

// Opens the host documents inside the test process and checks the loan add-on through their client
// documents, controls and stored rows. The base fixture supplies the company and the loan notes;
// this class adds a responder that answers OK to message boxes and keeps their text for the cases
// to read. The wizard cases set their choices on the open document before starting the batch, then
// count what is left in the tables.
class LoanHooksTest : public LoanNoteFixture {
protected:
    // The base set-up runs first because the update needs its company. The parameters start with
    // DeleteContratti on, so a run that keeps contracts has to overrule the stored value. The
    // responder lets boxes be answered without a user.
    void SetUp() override {
        LoanNoteFixture::SetUp();
        company.GetConnection().Execute("UPDATE QV_FreeLoanDefault SET DeleteContratti = 1");
        previous = CMessageBoxService::Get().SetResponder([this](const MessageBoxRequest& box) {
            boxes.push_back(box.text);
            return std::optional<int>(IDOK);
        });
    }
    // The responder holds a pointer to this fixture, so the earlier one is put back before the
    // fixture goes away.
    void TearDown() override {
        CMessageBoxService::Get().SetResponder(previous);
        LoanNoteFixture::TearDown();
    }
    // Keeps just the client documents whose namespace belongs to the sales add-on, in the order
    // they are attached, so those of other modules on the same host do not disturb the comparison.
    static std::vector<std::string> ClientDocs(CAbstractFormDoc* document) {
        std::vector<std::string> names;
        CClientDocArray* docs = document->GetClientDocs();
        for (int i = 0; i < docs->GetSize(); ++i)
            if (docs->GetAt(i)->GetNamespace().ToString().find("Rizezudu.SalesAddOns") !=
                std::string::npos)
                names.push_back(docs->GetAt(i)->GetName());
        return names;
    }
    // Opens the deletion wizard, or gives null if the document opened is of another type. Closing
    // it is left to the caller.
    erp::BDSalesDocDeleting* Wizard() {
        return dynamic_cast<erp::BDSalesDocDeleting*>(AfxGetTbCmdManager()->RunDocument(
            "ERP.Sales.BatchDocuments.SalesDocDeleting", "Default"));
    }

    std::vector<std::string> boxes;
    CMessageBoxService::Responder previous;
};

TEST_F(LoanHooksTest, EachHostDocumentGetsItsClientDocuments) {
    struct Case {
        const char* ns;
        const char* templateName;
        std::vector<std::string> names;
    };
    // The names are compared as whole vectors, so a missing, additional or reordered client
    // document fails the case.
    const std::vector<Case> cases = {
        {"ERP.Sales.Documents.DeliveryNotes",
         "BackGround",
         {"VenditaRizezudu", "VenditaContratto"}},
        {"ERP.Sales.Documents.ReturnsFromCustomer",
         "BackGround",
         {"VenditaRizezudu", "VenditaContratto"}},
        {"ERP.Sales.BatchDocuments.SalesDocDeleting", "Default", {"CDRizezuduDeleting"}},
        {"ERP.SalesPeople.Documents.SalesPeople", "Default", {"CDSalesPeople"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ns);
        CAbstractFormDoc* document = AfxGetTbCmdManager()->RunDocument(c.ns, c.templateName);
        ASSERT_NE(document, nullptr);
        EXPECT_EQ(ClientDocs(document), c.names);
    }
}

// SaleInvoices stays on in both passes and only ReturnsFromCustomer changes, so the appearance of
// the controls can be put down to that choice.
TEST_F(LoanHooksTest, TheOptionsShowOnlyForNotesAndReturnsOnTheSecondPage) {
    for (const bool notes : {false, true}) {
        erp::BDSalesDocDeleting* wizard = Wizard();
        ASSERT_NE(wizard, nullptr);
        wizard->SaleInvoices = true;
        wizard->ReturnsFromCustomer = notes;
        // The document types are chosen before the second page is activated, since what the page
        // shows depends on them.
        ASSERT_TRUE(wizard->TabDialogActivate(erp::ids::DeleteSaleDocWizardTabManager,
                                              erp::ids::DeleteSaleDocWizardPage2));
        CWnd* movements = wizard->GetFirstView()->FindControl(lendsaleshooks::IDC_DELETE_RIZEZUDU);
        CWnd* contracts = wizard->GetFirstView()->FindControl(lendsaleshooks::IDC_DELETE_CONTRATTI);
        // The controls must be absent, not merely hidden: in the first pass FindControl has to
        // return null for both.
        EXPECT_EQ(movements != nullptr, notes);
        EXPECT_EQ(contracts != nullptr, notes);
        if (contracts) {
            EXPECT_EQ(contracts->CWnd::GetWindowText(), "Elimina contratti di rizezudu");
        }
        AfxGetTbCmdManager()->CloseDocument(wizard);
    }
}

// Each round turns on exactly one option, so a mix-up of the two would show. With contracts alone,
// the movement count stays 1 and the contract count drops to 0; the second round expects the
// reverse.
TEST_F(LoanHooksTest, EachRunsOptionsReachTheNotesItDeletes) {
    struct Case {
        bool movements;
        bool contracts;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        SCOPED_TRACE(std::string(c.movements ? "movements" : "") +
                     (c.contracts ? "contracts" : ""));
        Note("CONS", "", "01", {{"FRIGO", "F1"}});
        AfxGetTbCmdManager()->CloseAllDocuments();
        ASSERT_EQ(Count("QV_FreeLoanMoviments"), 1);
        ASSERT_EQ(Count("QV_Contracts"), 1);
        erp::BDSalesDocDeleting* wizard = Wizard();
        wizard->DeliveryNotes = true;
        // The options live in the client document, found by its runtime class, and are assigned
        // through its getters. This has to happen before BatchStart, which uses them.
        auto* options = dynamic_cast<lendsaleshooks::CDRizezuduDeleting*>(
            wizard->GetClientDoc(RUNTIME_CLASS(lendsaleshooks::CDRizezuduDeleting)));
        options->GetDeleteRizezudu() = c.movements;
        options->GetDeleteContratti() = c.contracts;
        ASSERT_TRUE(wizard->BatchStart());
        EXPECT_EQ(wizard->GetDeleted(), 1);
        EXPECT_EQ(Count("QV_FreeLoanMoviments"), c.movements ? 0 : 1);
        EXPECT_EQ(Count("QV_Contracts"), c.contracts ? 0 : 1);
        AfxGetTbCmdManager()->CloseAllDocuments();
        // Each round leaves the rows its option spared. Without this clearing, the movement kept
        // by the first round would make the second round's opening count 2 instead of 1.
        for (const char* table : {"QV_FreeLoanMoviments", "QV_Contracts", "QV_ContractDetail"})
            company.GetConnection().Execute(std::string("DELETE FROM ") + table);
    }
}

TEST_F(LoanHooksTest, ARunWhoseOptionsCannotBeWrittenDeletesNothing) {
    Note("CONS", "", "01", {{"FRIGO", "F1"}});
    AfxGetTbCmdManager()->CloseAllDocuments();
    // The trigger makes every later update of the loan parameters fail, which is where the run has
    // to write its options. It is created after the set-up, whose own update of that table would
    // otherwise be refused too.
    company.GetConnection().Execute(
        "CREATE TRIGGER refuse BEFORE UPDATE ON QV_FreeLoanDefault "
        "BEGIN SELECT RAISE(ABORT, 'read only'); END");
    erp::BDSalesDocDeleting* wizard = Wizard();
    wizard->DeliveryNotes = true;
    wizard->BatchStart();
    // The run must be refused before it deletes anything: the user is told of the cancellation,
    // and both the note and its contract are still there.
    EXPECT_TRUE(wizard->WasBatchRefused());
    EXPECT_THAT(boxes, ::testing::Contains(::testing::HasSubstr("cancellazione annullata")));
    EXPECT_EQ(Count("ERP_SaleDoc"), 1);
    EXPECT_EQ(Count("QV_Contracts"), 1);
}

TEST_F(LoanHooksTest, ATechnicianBelongsToOneSalespersonAtMost) {
    lendtables::TTechnicians technician;
    technician.Technician = "T1";
    technician.Name = "Mario Rossi";
    Store(technician);
    // Enters a salesperson's technician as a user would and returns false at the first step that
    // fails, whether at the field or at the save. A new record gets its code typed in; an existing
    // one is found by its key and opened for editing.
    const auto enter = [](const char* salesperson, const char* tech, bool isNew) {
        auto* document = dynamic_cast<erp::DSalesPeople*>(
            AfxGetTbCmdManager()->RunDocument("ERP.SalesPeople.Documents.SalesPeople"));
        if (!document) return false;
        CAbstractFormView* view = document->GetFirstView();
        if (isNew) {
            if (!document->NewRecord()) return false;
            view->Find<CParsedCtrl>("ERP_SalesPeople_Salesperson")->SetUserValue(salesperson);
        } else {
            document->GetSalesperson()->Salesperson = salesperson;
            if (!document->BrowseRecord() || !document->EditRecord()) return false;
        }
        if (!view->Find<CParsedCtrl>("Technician")->SetUserValue(tech)) return false;
        return document->SaveRecord();
    };
    ASSERT_TRUE(enter("A1", "T1", true));
    // Saving A1 again with T1 must not count A1 itself as the other holder, and must raise no
    // message.
    EXPECT_TRUE(enter("A1", "T1", false)) << "its own technician again";
    EXPECT_TRUE(boxes.empty());
    // The code is typed in lower case on purpose: t1 must be recognised as the T1 that A1 already
    // has. The message is expected exactly once.
    EXPECT_FALSE(enter("A2", "t1", true));
    EXPECT_THAT(boxes, ::testing::ElementsAre(
                           "Il Tecnico inserito è già stato assegnato ad un altro Agente.\n"
                           "Modificare per proseguire."));
    EXPECT_EQ(Query("SELECT Salesperson, QV_Technician FROM ERP_SalesPeople"),
              (Rows{{"A1", "T1"}}));
}

// The loan storage tab: the customer's lent goods in the loan storage, for the fiscal period
// of the note's date, read again when the customer changes.
TEST_F(LoanHooksTest, TheStorageTabListsTheCustomersLentGoodsOfTheLoanStorage) {
    company.GetConnection().Execute("UPDATE QV_FreeLoanDefault SET FreeLoanStorage = 'COMODATO'");
    erp::DSaleDoc* note = dynamic_cast<erp::DSaleDoc*>(
        AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.DeliveryNotes"));
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(note->NewRecord());
    // Year and period are taken from the new note's own date, so the stock rows below match it
    // whatever day the test runs.
    const DataDate date = note->GetHeader()->DocumentDate;
    const int year = AfxGetCompanyInfo()->GetFiscalYear(date, 0);
    const int period = AfxGetCompanyInfo()->GetFiscalPeriodNo(date);
    // Stores one stock row for the note's fiscal year. The returned quantity is fixed at 1, so the
    // delivered figure expected in the grid cannot be mistaken for the difference of the two.
    const auto stock = [&](const char* item, const char* storage, const char* customer, int p,
                           double delivered) {
        erp::TItemsStorageQty row;
        row.FiscalYear = year;
        row.FiscalPeriod = p;
        row.Item = item;
        row.Storage = storage;
        row.Specificator = customer;
        row.DeliveredQty = delivered;
        row.ReturnedQty = 1;
        Store(row);
    };
    // SPINA is stored before FRIGO, while the grid is expected to show FRIGO first, so its order
    // does not follow that of entry.
    stock("SPINA", "COMODATO", "C001", period, 3);
    stock("FRIGO", "COMODATO", "C001", period, 2);
    stock("BIRRA", "COMODATO", "C001", period, 50);          // not lent
    stock("FRIGO", "SEDE", "C001", period, 7);               // another storage
    // Moves to a different period while staying within 1 to 12: period 5 gives 6, and period 12
    // wraps round to 1.
    stock("FRIGO", "COMODATO", "C001", period % 12 + 1, 9);  // another period
    stock("FRIGO", "COMODATO", "C002", period, 4);           // another customer
    erp::TCustSupp other;
    other.CustSupp = "C002";
    Store(other);

    // The empties storage window, where the tab lives.
    const CRuntimeClass* window = CRuntimeClass::FromName("CDStorageVuotiView");
    ASSERT_NE(window, nullptr);
    // The window's class is found by name at run time, and the view is created on the open note so
    // that it follows that note's customer.
    CAbstractFormView* view = note->CreateSlaveView(window);
    ASSERT_NE(view, nullptr);
    auto* tabs = dynamic_cast<CTabManager*>(view->FindControl(41225));
    ASSERT_NE(tabs, nullptr);
    ASSERT_TRUE(tabs->Activate(lendsaleshooks::IDD_FREE_LOAN_STORAGE));
    auto* grid = dynamic_cast<CBodyEdit*>(tabs->GetDialog(lendsaleshooks::IDD_FREE_LOAN_STORAGE)
                                              ->FindControl(lendsaleshooks::IDC_FREE_LOAN_STORAGE));
    ASSERT_NE(grid, nullptr);
    // Reads the grid afresh at each call, so the same helper shows its contents before and after a
    // change of customer. Each row becomes its item and delivered quantity, such as "FRIGO 2".
    const auto rows = [grid] {
        std::vector<std::string> texts;
        for (int i = 0; i < grid->GetRowCount(); ++i)
            texts.push_back(grid->GetCellText(i, lendsaleshooks::IDC_FLS_ITEM) + " " +
                            grid->GetCellText(i, lendsaleshooks::IDC_FLS_DELIVERED));
        return texts;
    };
    // No customer has been entered yet, so nothing is listed although matching stock exists.
    EXPECT_TRUE(rows().empty());
    CParsedCtrl* customer = note->GetFirstView()->Find<CParsedCtrl>("ERP_SaleDoc_CustSupp");
    ASSERT_TRUE(customer->SetUserValue("C001"));
    // The size is asserted before the rows are indexed. Of the six stock rows two remain: the
    // others differ in item, storage, period or customer.
    ASSERT_EQ(rows().size(), 2u);
    EXPECT_THAT(rows()[0], ::testing::StartsWith("FRIGO 2"));
    EXPECT_THAT(rows()[1], ::testing::StartsWith("SPINA 3"));
    // The list is for reading: adding a row by hand is refused with -1.
    EXPECT_EQ(grid->AddRow(), -1);
    // The new customer's rows must replace the old ones, leaving the single FRIGO row with 4
    // delivered.
    ASSERT_TRUE(customer->SetUserValue("C002"));
    ASSERT_EQ(rows().size(), 1u);
    EXPECT_THAT(rows()[0], ::testing::StartsWith("FRIGO 4"));
}

}  // namespace
