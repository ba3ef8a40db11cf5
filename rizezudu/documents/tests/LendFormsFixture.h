/*
 * Gives form tests a known company to work on. SetUp writes the master records straight through
 * SqlTable; a test then drives a document as a user would, opening it, typing into its controls
 * and pressing toolbar buttons. Results can be read back with plain SQL on the same company, so
 * that stored data is compared and not the document's memory. TearDown closes the documents and
 * fails the test if an assertion report or an unanswered message is left.
 */
#pragma once
// A company with the loan documents loaded and the master data their rules read: a
// customer with three branches, free-loan items, intervention types, technicians and the
// items' intervention plans.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/items/TItem.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace lendtests {

// Stores a record as it stands.
inline void Store(SqlRecord& record) {
    SqlTable table(&record);
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

class LendFormsFixture : public ::testing::Test {
protected:
    // Leftovers of an earlier test are cleared first, since TearDown fails on those that remain.
    // The date is fixed so that results worked out from the application date do not change with
    // the day of the run.
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        CMessageBoxService::Get().ClearUnanswered();
        AfxSetApplicationDate(DataDate(15, 3, 2025));
        Customer("C001", "Bar Centrale", {"01", "02", "03"});
        Item("FRIGO", "Frigo vetrina", true);
        Item("SPINA", "Impianto spina", true);
        Item("BIRRA", "Birra 66", false);
        Technician("X", "Mario Rossi");
        Technician("Y", "Luca Bianchi");
        // The type prefers Y while SPINA's plan for it names X, so a test can tell which of the
        // two was taken.
        Type("SAN", "Sanificazione", "Y");
        Type("MAN", "Manutenzione", "");
        Plan("SPINA", "SAN", "X", 90, 5400);
        Plan("SPINA", "MAN", "X", 180, 3600);
    }
    // Documents are closed before the checks, so that a report raised while closing counts too. A
    // test that provokes a message has to clear it itself.
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
    }

    static void Customer(const char* code, const char* name, std::vector<std::string> branches) {
        erp::TCustSupp customer;
        customer.CustSupp = code;
        customer.CompanyName = name;
        Store(customer);
        for (const std::string& b : branches) {
            erp::TCustSuppBranches branch;
            branch.CustSupp = code;
            branch.Branch = b;
            branch.CompanyName = std::string(name) + " " + b;
            Store(branch);
        }
    }
    // The branch's weekday settings: item 1 on the days given (0 Monday .. 6 Sunday).
    static void ClosedOn(const char* customer, const char* branchCode, std::vector<int> days) {
        erp::TCustSuppBranches branch;
        SqlTable table(&branch);
        table.Open(true);
        table.SelectAll();
        table.SetFilter("CustSupp = '" + std::string(customer) + "' AND Branch = '" + branchCode +
                        "'");
        table.Query();
        auto* set = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(&branch);
        ASSERT_NE(set, nullptr);
        DataEnum* week[] = {&set->Monday, &set->Tuesday,  &set->Wednesday, &set->Thursday,
                            &set->Friday, &set->Saturday, &set->Sunday};
        // The day is used directly as the index, so it has to lie in 0 to 6: {6} sets Sunday
        // alone, and the other days keep their stored values.
        for (int day : days) *week[day] = DataEnum(7003, 1);
        table.Edit();
        table.Update();
    }
    static void Item(const char* code, const char* description, bool freeLoan) {
        erp::TItem item;
        item.Item = code;
        item.Description = description;
        item.BaseUoM = "PZ";
        Store(item);
        // A plain item such as BIRRA stops here: it exists in the item master but not among the
        // free-loan items.
        if (!freeLoan) return;
        lendtables::TFreeLoanItems loan;
        loan.Item = code;
        loan.Description = description;
        loan.IsFreeLoan = true;
        Store(loan);
    }
    static void Technician(const char* code, const char* name) {
        lendtables::TTechnicians technician;
        technician.Technician = code;
        technician.Name = name;
        Store(technician);
    }
    static void Type(const char* code, const char* description, const char* technician) {
        lendtables::TInterventions type;
        type.Intervention = code;
        type.Description = description;
        type.Technician = technician;
        Store(type);
    }
    static void Plan(const char* item, const char* type, const char* technician, int interval,
                     long hours) {
        static int line = 0;
        lendtables::TInterventionItems plan;
        plan.Line = ++line;
        plan.Item = item;
        plan.Intervention = type;
        plan.Technician = technician;
        plan.Interval = interval;
        plan.Hours = hours;
        Store(plan);
    }

    // The rows of a query on the company, as stored.
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    // The text lands right after FROM, so it may carry a condition too, as in "QV_Technicians
    // WHERE Technician = 'Z'".
    long long Count(const std::string& table) {
        return std::get<long long>(Rows("SELECT COUNT(*) FROM " + table)[0][0]);
    }
    static std::string Text(const DbValue& value) { return std::get<std::string>(value); }
    static long long Number(const DbValue& value) { return std::get<long long>(value); }

    template <class Document>
    Document* Open(const char* name, const char* templateName = "Default") {
        // The cast gives null when no document opens or it is of another class, so callers assert
        // on the result first.
        return dynamic_cast<Document*>(AfxGetTbCmdManager()->RunDocument(
            std::string("Calicore.Rizezudu.Documents.") + name, templateName));
    }
    // False both when the id is no parsed control and when the control refuses the text.
    static bool Type(CAbstractFormDoc* document, UINT id, const std::string& text) {
        auto* control = dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
        return control && control->SetUserValue(text);
    }
    static CBodyEdit* Grid(CAbstractFormDoc* document, UINT id) {
        return dynamic_cast<CBodyEdit*>(document->GetFirstView()->FindControl(id));
    }
    static bool Press(CAbstractFormDoc* document, UINT id) {
        return document->GetMasterFrame()->GetToolBar()->Press(id);
    }

    // Google Test builds a new fixture for each test, so the company exists before SetUp stores
    // into it and lasts until after TearDown.
    ModulesCompany company{"LendForms"};
};

}  // namespace lendtests
