/*
 * Gives a customer window test its database rows, an open document and the means to act on it as a
 * user would. SetUp stores the records first, and a test then opens a customer with NewCustomer or
 * EditCustomer, which press the toolbar, fill the key and activate the tab. From the returned
 * document a test reaches the controls through Control and the client document through HookOf.
 * TearDown closes the documents and then checks the state shared by the whole process: message
 * boxes, the transaction and assertion reports.
 */
#pragma once
// A company with the libraries up to the customer hooks, a turn T1, a storage FIL1, the
// deposit account 4010 (of the type offered) and the account 5000 (of another type), and
// the module parameters, whose branch storage flag each test sets. A customer is opened
// with a window, as a user opens it; every message box must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/DCustomers.h"
#include "erp/core/TChartOfAccounts.h"
#include "erp/core/TStorages.h"
#include "qvserver/custsuppaddons/CDDocumentiAttivi.h"
#include "qvserver/custsuppaddons/CustSuppAddOnsIds.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "roviradavorov/dbl/TTurns.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

class CustomerTabFixture : public ::testing::Test {
protected:
    using Hook = hubpartieshooks::CDDocumentiAttivi;
    static constexpr const char* kCustomers = "ERP.CustomersSuppliers.Documents.Customers";

    void SetUp() override {
        haultables::TTurns turn;
        turn.VehicleTurn = "T1";
        turn.Description = "Giro nord";
        Insert(turn);
        erp::TStorages storage;
        storage.Storage = "FIL1";
        storage.Description = "Filiale";
        Insert(storage);
        // Only the second argument, the item of enum 47, sets the two accounts apart: 2 for 4010,
        // 1 for 5000.
        Account("4010", 2);
        Account("5000", 1);
        // Both lists outlive a single test, so they are emptied last, and TearDown then judges
        // only what the test itself caused.
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Closing comes before the checks, so that a message box, an assertion or an open
        // transaction left by the closing is caught too.
        manager().CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        const auto reports = ApplicationContext::Get().GetAssertionReports();
        // The streamed text is evaluated only when the expectation fails, so front() is not
        // reached on an empty list.
        EXPECT_TRUE(reports.empty()) << reports.front().method << ": " << reports.front().condition;
    }

    CTbCommandManager& manager() { return *AfxGetTbCmdManager(); }
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void Account(const char* code, WORD type) {
        erp::TChartOfAccounts account;
        account.Account = code;
        account.Description = std::string("Account ") + code;
        account.AccountType = DataEnum(47, type);
        Insert(account);
    }
    // SetUp does not store this row; it exists only once a test calls this.
    static void Parameters(bool branchStorage) {
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        params.IsBranchStorage = branchStorage;
        Insert(params);
    }

    // Null when no document opens or when it is of another class.
    erp::DCustomers* Open(const std::string& templateName = "Default") {
        return dynamic_cast<erp::DCustomers*>(manager().RunDocument(kCustomers, templateName));
    }
    static Hook* HookOf(CAbstractFormDoc* document) {
        return document ? dynamic_cast<Hook*>(document->GetClientDoc(RUNTIME_CLASS(Hook)))
                        : nullptr;
    }
    static bool Press(erp::DCustomers* document, UINT command) {
        return document->GetMasterFrame()->GetToolBar()->Press(command);
    }
    // A new customer with the tab of the hook shown.
    erp::DCustomers* NewCustomer(const char* code) {
        // New is pressed before the controls are filled, and a null return tells the caller that
        // the window or the button failed.
        erp::DCustomers* document = Open();
        if (!document || !Press(document, ID_EXTDOC_NEW)) return nullptr;
        Control(document, "ERP_CustSupp_CustSupp")->SetUserValue(code);
        Control(document, "ERP_CustSupp_CompanyName")->SetUserValue(std::string("Company ") + code);
        ShowTab(document);
        return document;
    }
    // The customer stored under `code`, in edit mode, with the tab shown.
    erp::DCustomers* EditCustomer(const char* code) {
        erp::DCustomers* document = Open();
        if (!document) return nullptr;
        // The key goes into the record before BrowseRecord, which looks the customer up by it;
        // Edit is pressed only once the record has been found.
        document->GetCustomer()->CustSupp = code;
        if (!document->BrowseRecord() || !Press(document, ID_EXTDOC_EDIT)) return nullptr;
        ShowTab(document);
        return document;
    }
    static void ShowTab(erp::DCustomers* document) {
        document->TabDialogActivate(erp::customers_ids::IDC_CUSTOMERS_TABS,
                                    hubpartieshooks::IDD_DOCUMENTI_ATTIVI);
    }
    static CParsedCtrl* Control(erp::DCustomers* document, const std::string& name) {
        return document->GetFirstView()->Find<CParsedCtrl>(name);
    }
    // Null also when the control with this id is not a CParsedCtrl.
    static CParsedCtrl* Control(erp::DCustomers* document, UINT id) {
        return dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
    }

    // Built with the fixture object, so it is ready before SetUp and still there during TearDown;
    // each test gets its own.
    ModulesCompany company{"HubPartiesHooks"};
};
