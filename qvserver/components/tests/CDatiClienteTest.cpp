/*
 * Checks the customer data offered from a sales document: the balance with the customer's notes,
 * the dialog showing them, and the account statement report. The balance is worked out from stored
 * documents up to the application date, so the fixture writes documents with their summaries and
 * moves that date. The dialog is answered by a script prepared before the call, and report runs
 * are read back from the runner, which is shared and therefore cleared before each test.
 */
#include <gtest/gtest.h>

#include <string>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/components/CDatiCliente.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CParsedDialog.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/ReportRunner.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using hubparts::CDatiCliente;

namespace {

// C1 has been charged 100 + 50 + 10 and credited 30 in March 2026: 130 at the end of March,
// 1130 once the April invoice is dated. His delivery note posts nothing.
class DatiClienteTest : public ::testing::Test {
protected:
    static constexpr const char* kStatement = "Report.Calicore.QVServer.Reports.EstrattoConto";

    void SetUp() override {
        Customer("C1", "paga a 30 giorni");
        Customer("C2", "");
        Doc(1, erp::enums::SaleDocInvoice, "C1", DataDate(1, 3, 2026), 100);
        Doc(2, erp::enums::SaleDocAccompanyingInvoice, "C1", DataDate(5, 3, 2026), 50);
        Doc(3, erp::enums::SaleDocReceipt, "C1", DataDate(6, 3, 2026), 10);
        Doc(4, erp::enums::SaleDocCreditNote, "C1", DataDate(31, 3, 2026), 30);
        // The amount is large on purpose: if delivery notes were counted, the balance would be
        // 1129 instead of 130.
        Doc(5, erp::enums::SaleDocDeliveryNote, "C1", DataDate(2, 3, 2026), 999);
        Doc(6, erp::enums::SaleDocInvoice, "C1", DataDate(1, 4, 2026), 1000);
        Doc(7, erp::enums::SaleDocInvoice, "C2", DataDate(1, 3, 2026), 7);
        // The credit note carries this same date, so a balance of 130 also shows that the last day
        // is included.
        AfxSetApplicationDate(DataDate(31, 3, 2026));
        CReportRunner::Get().ClearRuns();
    }
    void TearDown() override { AfxGetTbCmdManager()->CloseAllDocuments(); }

    static void Customer(const char* code, const char* notes) {
        erp::TCustSupp customer;
        customer.CustSupp = code;
        customer.Notes = notes;
        InsertRecord(customer);
    }
    // Writes the document and its summary under one id, since type and date are in the first and
    // the amount in the second. Amounts are stored positive for credit notes as well; the sign has
    // to come from the type.
    static void Doc(long id, DWORD type, const char* customer, const DataDate& date,
                    double payable) {
        erp::TSaleDoc doc;
        doc.SaleDocId = id;
        doc.DocumentType = DataEnum(type);
        doc.CustSupp = customer;
        doc.DocumentDate = date;
        InsertRecord(doc);
        erp::TSaleDocSummary summary;
        summary.SaleDocId = id;
        summary.PayableAmount = payable;
        InsertRecord(summary);
    }

    ModulesCompany company{"HubParts"};
};

TEST_F(DatiClienteTest, TheBalanceIsTheCustomersToTheApplicationDateWithHisNotes) {
    erp::HKLCustSupp lookup;
    DataMon saldo;
    DataStr note;
    // The code is passed in lower case and the lookup must end on the record "C1".
    CDatiCliente::CalcoloSaldoCustomer(nullptr, &lookup, DataStr("c1"), saldo, note);
    EXPECT_DOUBLE_EQ(saldo.GetValue(), 130.0);
    EXPECT_EQ(note.GetString(), "paga a 30 giorni");
    EXPECT_EQ(lookup.GetRecord()->CustSupp.GetString(), "C1");

    AfxSetApplicationDate(DataDate(1, 4, 2026));
    // The lookup is optional: with null the balance is still calculated. The date now equals that
    // of invoice 6, which adds 1000 to 130.
    CDatiCliente::CalcoloSaldoCustomer(nullptr, nullptr, DataStr("C1"), saldo, note);
    EXPECT_DOUBLE_EQ(saldo.GetValue(), 1130.0);
    // Balance and notes are reused from the call before, so 7 and an empty note show that both are
    // replaced, not added to.
    CDatiCliente::CalcoloSaldoCustomer(nullptr, &lookup, DataStr("C2"), saldo, note);
    EXPECT_DOUBLE_EQ(saldo.GetValue(), 7.0);
    EXPECT_EQ(note.GetString(), "");
}

TEST_F(DatiClienteTest, NoCustomerOrAnUnknownOneClearsTheValuesOfTheLastOne) {
    for (const char* customer : {"", "NOBODY"}) {
        erp::HKLCustSupp lookup;
        DataMon saldo;
        DataStr note;
        // Filled with a real customer first; otherwise the empty results below could simply be the
        // initial values.
        CDatiCliente::CalcoloSaldoCustomer(nullptr, &lookup, DataStr("C1"), saldo, note);
        ASSERT_DOUBLE_EQ(saldo.GetValue(), 130.0);
        CDatiCliente::CalcoloSaldoCustomer(nullptr, &lookup, DataStr(customer), saldo, note);
        EXPECT_TRUE(saldo.IsEmpty()) << customer;
        EXPECT_TRUE(note.IsEmpty()) << customer;
    }
}

TEST_F(DatiClienteTest, TheDialogShowsTheBalanceAndNotesAndOkChangesNothing) {
    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.DeliveryNotes");
    ASSERT_NE(note, nullptr);
    const int mode = note->GetFormMode();
    std::string shownSaldo, shownNote;
    // Starts as true so that a callback which did not run would fail the check below.
    bool editable = true;
    MessageBoxScript script;
    // The script must be in place before the dialog opens. The callback copies what is shown into
    // local variables, because the dialog is gone by the time they are checked.
    script.ExpectDialog("Dati relativi al cliente", IDOK, [&](CParsedDialog& dialog) {
        auto* saldo = dialog.Find<CParsedCtrl>("SaldoCliente");
        auto* notes = dialog.Find<CParsedCtrl>("NoteCliente");
        ASSERT_TRUE(saldo && notes);
        shownSaldo = saldo->GetCtrlData()->FormatData();
        shownNote = notes->GetWindowText();
        editable = saldo->IsEditable() || notes->IsEditable();
    });
    DataMon saldo;
    DataStr notes;
    {
        // The handler scope covers just the call that opens the dialog and ends before the results
        // are examined.
        CHandlerScope handler(note);
        CDatiCliente::OnDatiCliente(note, nullptr, DataStr("C1"), saldo, notes);
    }
    EXPECT_TRUE(script.GetUnused().empty());
    // The expected text goes through the same formatting as the control, so the test does not
    // depend on separators or decimals.
    EXPECT_EQ(shownSaldo, DataMon(130.0).FormatData());
    EXPECT_EQ(shownNote, "paga a 30 giorni");
    EXPECT_FALSE(editable);
    EXPECT_DOUBLE_EQ(saldo.GetValue(), 130.0);
    // Confirming with OK must leave the note in the mode it had before the dialog.
    EXPECT_EQ(note->GetFormMode(), mode);
}

TEST_F(DatiClienteTest, TheStatementRunsTheParametersReportForTheCustomerOnly) {
    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.DeliveryNotes");
    ASSERT_NE(note, nullptr);
    hubtables::TCalicoreDefault parameters;
    struct Case {
        const hubtables::TCalicoreDefault* parameters;
        const char* report;
        const char* customer;
    };
    // Without parameters, a report or a customer nothing runs and nothing is said.
    for (const Case& c : {Case{nullptr, kStatement, "C1"}, Case{&parameters, "", "C1"},
                          Case{&parameters, kStatement, ""}}) {
        // Each case lacks one thing: the parameters, the report name or the customer. In the
        // first, null is passed, so the report set here is not seen by the call.
        parameters.ECReport = c.report;
        EXPECT_FALSE(CDatiCliente::OnEstrattoContoCliente(note, c.parameters, DataStr(c.customer)));
    }
    EXPECT_TRUE(CReportRunner::Get().GetRuns().empty());
    EXPECT_TRUE(note->GetMessages()->IsEmpty());

    parameters.ECReport = kStatement;
    EXPECT_TRUE(CDatiCliente::OnEstrattoContoCliente(note, &parameters, DataStr("C2")));
    const auto runs = CReportRunner::Get().GetRuns();
    // The three refused calls left no run behind, so the single entry belongs to the call for C2.
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].reportNamespace, kStatement);
    // The customer is the sole parameter handed to the report.
    ASSERT_EQ(runs[0].params.size(), 1u);
    EXPECT_EQ(runs[0].GetParamText("w_QV_Customer"), "C2");
    EXPECT_EQ(runs[0].caller, note);
    EXPECT_EQ(runs[0].firstOption, 0);
    EXPECT_EQ(runs[0].secondOption, 0);
    EXPECT_TRUE(runs[0].lastOption);
}

}  // namespace
