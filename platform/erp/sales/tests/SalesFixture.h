/*
 * Prepares a company with known master data for the sales tests and checks after each one that
 * nothing was left behind. SetUp fixes the application date, stores units, salesperson, items,
 * customers and prices, and then clears the message and assertion records, so that TearDown judges
 * only what the test caused. Tests open documents through the command manager, with or without a
 * window, and read the stored result back with plain SQL. The expected amounts in the tests derive
 * from the prices stored here, so changing one changes them.
 */
#pragma once
// A company with the host areas up to sales loaded, a few items and customers, and the
// application date in March 2026. Every message box must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TSalesPeople.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemCustomers.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

// The test framework builds a new object for each test, so the company member is constructed anew
// and is ready before SetUp runs.
class SalesFixture : public ::testing::Test {
protected:
    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";

    void SetUp() override {
        // The date is shared by the whole process, so TearDown sets it back to today. It gives new
        // documents their year for numbering.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        // The codes the items and customers name are stored first: a save naming one that no
        // row holds is refused at its commit.
        for (const char* unit : {"PZ", "BT", "NR"}) Unit(unit);
        Salesperson("S1");
        Item("BEER", "Lager 33cl", "PZ", 1.50);
        Item("WINE", "Red wine", "BT", 6.00);
        Item("WATER", "Still water", "PZ", 0.40);
        // The only item stored with IsGood false; the others take the default.
        Item("DEPOSIT", "Crate deposit", "NR", 3.00, false);
        Customer("C1", "Bar Centrale", "S1", "");
        Customer("C2", "Hotel Lago", "", "L1");
        erp::TItemCustomers usual;
        usual.Customer = "C1";
        usual.Item = "BEER";
        usual.Price = 2.00;
        // Successive discounts: 2.00 becomes 1.80 and then 1.71 net.
        usual.DiscountFormula = "10+5";
        Insert(usual);
        // Two rows for the same item and list. On 10 March 2026 only the January row has started,
        // so 5.00 less 10% applies; a document dated from 1 June falls under the second.
        PriceList("WINE", "L1", DataDate(1, 1, 2026), 5.00, "10");
        PriceList("WINE", "L1", DataDate(1, 6, 2026), 5.50, "");
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Documents are closed before the checks, so a message box or an open transaction caused
        // by closing them is caught as well.
        manager().CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty())
            << ApplicationContext::Get().GetAssertionReports().front().method;
    }

    CTbCommandManager& manager() { return *company.GetLoader().GetCommandManager(); }

    // A sales document run without a window through its automation interface.
    erp::DSaleDoc* OpenBackGround(const std::string& ns = kDeliveryNotes) {
        ADMObj* adm =
            manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround", ns);
        // Null when the document could not be run or is not a DSaleDoc. Callers need not close the
        // result, since TearDown closes what is still open.
        return adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
    }
    // A new document for the customer on the date, with lines of (item, quantity), each
    // priced and calculated as the automation interface does it.
    static void Fill(erp::DSaleDoc* document, const std::string& customer, const DataDate& date,
                     const std::vector<std::pair<std::string, double>>& lines) {
        // A failed ASSERT returns from this helper only, not from the calling test, which goes on
        // with an unfilled document.
        ASSERT_TRUE(document->ADMNewDocument());
        // Date and customer are set before the handler runs, and the handler before any line is
        // added, because assigning the fields triggers nothing by itself and the lines are priced
        // for that customer.
        document->GetHeader()->DocumentDate = date;
        document->GetHeader()->CustSupp = customer;
        document->DoCustomerChanged();
        for (const auto& [item, qty] : lines) {
            erp::TSaleDocDetail* line = document->AddaLine();
            line->Item = item;
            line->Qty = qty;
            // Called after both item and quantity are set, so that the line is calculated with its
            // final quantity.
            document->DoItemChanged(line);
        }
    }

    std::vector<std::vector<DbValue>> Rows(const std::string& sql,
                                           const std::vector<DbValue>& params = {}) {
        return company.GetConnection().Query(sql, params);
    }
    long long Count(const std::string& table) {
        // The count must arrive as a long long; another type in the variant makes std::get throw.
        return std::get<long long>(Rows("SELECT COUNT(*) FROM " + table).at(0).at(0));
    }

    static void Insert(const SqlRecord& record) {
        // The table needs a record it may write to, so it works on a clone and the caller's record
        // stays unchanged. The clone is declared before the table and therefore outlives it.
        const auto copy = record.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }

    ModulesCompany company{"ErpSales"};

private:
    static void Unit(const char* code) {
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = code;
        Insert(unit);
    }
    static void Salesperson(const char* code) {
        erp::TSalesPeople person;
        person.Salesperson = code;
        Insert(person);
    }
    static void Item(const char* code, const char* description, const char* uom, double price,
                     bool good = true) {
        erp::TItem item;
        item.Item = code;
        item.Description = description;
        item.BaseUoM = uom;
        item.BasePrice = price;
        item.IsGood = good;
        Insert(item);
    }
    // Writes two rows under the same code, the customer and its sales options. Salesperson and
    // price list live in the second, so both are needed for the defaults a document takes from its
    // customer.
    static void Customer(const char* code, const char* name, const char* salesperson,
                         const char* priceList) {
        erp::TCustSupp customer;
        customer.CustSupp = code;
        customer.CompanyName = name;
        Insert(customer);
        erp::TCustSuppCustomerOptions options;
        options.CustSupp = code;
        options.Salesperson = salesperson;
        options.PriceList = priceList;
        Insert(options);
    }
    static void PriceList(const char* item, const char* list, const DataDate& from, double price,
                          const char* discount) {
        erp::TItemsPriceLists row;
        row.Item = item;
        row.PriceList = list;
        row.ValidFrom = from;
        row.Price = price;
        row.DiscountFormula = discount;
        Insert(row);
    }
};
