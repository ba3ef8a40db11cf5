/*
 * Gives each test its own company and command manager and connects them to objects that the whole
 * process shares: the current manager, the loaded add-ons, the message box service, the assertion
 * reports and the order script. SetUp connects and clears them before the test, and TearDown
 * disconnects them and makes the closing checks. In between, a test opens a document, fills it
 * through its data and reads the stored rows back by SQL.
 */
#pragma once
// A company with the order tables, a command manager, the order document's template and the
// add-on that attaches its client documents. Every message box must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "OrderDocument.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMasterFrame.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CBaseApp.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/CTbCommandManager.h"
#include "testing/TestCompany.h"

class DocumentFixture : public ::testing::Test {
protected:
    void SetUp() override {
        company.CreateTables(
            {RUNTIME_CLASS(ordertest::TOrder), RUNTIME_CLASS(ordertest::TOrderNote),
             RUNTIME_CLASS(ordertest::TOrderLine), RUNTIME_CLASS(ordertest::TOrderLog)});
        AfxSetTbCmdManager(&manager);
        CLoadedAddOns::Get().Register(&addOn, CTBNamespace("Library.Calicore.Test.Documents"));
        AfxGetBaseApp()->RegisterTemplate(
            0, RUNTIME_CLASS(ordertest::DOrder), RUNTIME_CLASS(CMasterFrame),
            RUNTIME_CLASS(ordertest::OrderView), CTBNamespace(ordertest::kNamespace), &addOn,
            "Test", 0, "Default");
        ordertest::TheScript() = {};
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Documents are closed while the add-on that supplied their client documents and the
        // current manager are still registered. The checks come last, so they cover the closing
        // too.
        manager.CloseAllDocuments();
        CLoadedAddOns::Get().Unregister(&addOn);
        AfxSetTbCmdManager(nullptr);
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
    }

    // Gives null when the run fails or the document is of another class.
    ordertest::DOrder* Open(const std::string& templateName = "Default",
                            const std::string& ns = "Calicore.Test.Documents.Order") {
        return dynamic_cast<ordertest::DOrder*>(manager.RunDocument(ns, templateName));
    }
    // A new order with a number and lines (item, quantity), through the data, not the view.
    static void Fill(ordertest::DOrder* order, const std::string& number,
                     const std::vector<std::pair<std::string, double>>& lines) {
        // A failed ASSERT here leaves only Fill; the test that called it goes on.
        ASSERT_TRUE(order->NewRecord());
        order->GetHeader()->Number = number;
        for (const auto& [item, qty] : lines) {
            auto* line = dynamic_cast<ordertest::TOrderLine*>(order->GetLinesDBT()->AddRecord());
            line->Item = item;
            line->Qty = qty;
        }
    }
    std::vector<std::vector<DbValue>> Rows(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    size_t Count(const std::string& table) {
        return static_cast<size_t>(
            std::get<long long>(Rows("SELECT COUNT(*) FROM " + table)[0][0]));
    }
    std::vector<std::string> AssertionMethods() {
        std::vector<std::string> methods;
        for (const auto& r : ApplicationContext::Get().GetAssertionReports())
            methods.push_back(r.method);
        return methods;
    }

    // Members are destroyed in reverse order, so the company outlives the manager and the add-on.
    TestCompany company;
    CTbCommandManager manager;
    ordertest::OrderAddOn addOn;
};
