/*
 * Checks the figures a printed report asks for about a customer's containers, one row number at a
 * time. Rows come either from the document's container grid, grouped by values or line by line, or
 * from the customer's stock holdings, optionally joined with the document's quantities. The
 * balance is taken from the holdings of the empties storage in the period of the application date.
 * The fixture writes both sources in either order, and answers are turned into short strings so
 * that a whole row is compared at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "qvserver/components/CRapportoVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using hubparts::CRapportoVuoti;

// The document under test. The grid data also holds a line of document 101 for container A, whose
// 50 would be visible at once in the totals if documents were mixed.
constexpr long kDoc = 100;
const DataEnum kInvoice(erp::enums::SaleDocInvoice);

// With %g whole quantities lose their decimals, so 12 is written "12" and 3.5 stays "3.5", which
// keeps the expected rows short.
std::string Num(const DataDbl& value) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value.GetValue());
    return text;
}

// One line of a document's grid. Lines of the same container are merged in the grouped report when
// their values agree, so deposit and marketList decide how many rows come out.
struct GridLine {
    long doc;
    int line;
    const char* empty;
    double delivered;
    double returned;
    double deposit;
    double marketList;
};

// One stock row of a customer. Its balance is inventory + delivered - returned, so A in EMP gives
// 10 + 5 - 3 = 12.
struct Holding {
    const char* storage;
    int period;
    const char* customer;
    const char* item;
    double inventory;
    double delivered;
    double returned;
};

// Containers A, B, C, D; X and Y are items that are not containers. Application date in
// March 2026 (fiscal period 3), empties storage EMP.
const std::vector<GridLine> kGrid = {
    {kDoc, 1, "A", 5, 1, 2, 1}, {kDoc, 2, "A", 3, 0, 2, 1}, {kDoc, 3, "B", 4, 2, 5, 3},
    {kDoc, 4, "B", 1, 0, 6, 3}, {kDoc, 5, "C", 2, 0, 0, 0}, {101, 1, "A", 50, 50, 2, 1},
};
const std::vector<Holding> kHoldings = {
    {"EMP", 3, "C1", "X", 1, 1, 1},  {"EMP", 3, "C1", "A", 10, 5, 3},
    {"EMP", 3, "C1", "Y", 1, 1, 1},  {"EMP", 3, "C1", "B", 1, 2, 0},
    {"EMP", 3, "C1", "D", 0, 4, 1},  {"EMP", 2, "C1", "C", 9, 9, 9},  // another period
    {"EMP", 3, "C2", "C", 9, 9, 9},                                   // another customer
    {"S9", 3, "C1", "A", 100, 0, 0},
};

class RapportoVuotiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The application date is global to the process; it is saved here and put back in TearDown
        // so that other tests are not affected.
        m_SavedDate = AfxGetApplicationDate();
        AfxSetApplicationDate(DataDate(15, 3, 2026));
        for (const char* code : {"A", "B", "C", "D"}) {
            hubtables::TVuoti container;
            container.Empty = code;
            container.IsEmpty = true;
            container.Description = std::string("Crate ") + code;
            // These values differ from those in the grid and from the customer's own, so the
            // source of a reported value can be recognised from the number.
            container.DepositValue = 9.0;
            container.MarketListValue = 4.0;
            InsertRecord(container);
        }
        // C1's own values for D, a container that is not on the document: 7 and 3.5 must replace
        // the general 9 and 4.
        hubtables::TVuotiCustomer own;
        own.Customer = "C1";
        own.Empty = "D";
        own.IsActiveInfo = true;
        own.DepositValue = 7.0;
        own.MarketListValue = 3.5;
        InsertRecord(own);
        m_Parameters.EmptyStorage = "EMP";
    }

    void Fill(bool reversed) {
        // Both tables are emptied first, so Fill can be called repeatedly in a test without the
        // rows adding up.
        for (const char* table : {"QV_SaleEmptyMovDetail", "ERP_ItemsStorageQty"})
            company.GetConnection().Execute(std::string("DELETE FROM ") + table);
        std::vector<GridLine> grid = kGrid;
        std::vector<Holding> holdings = kHoldings;
        if (reversed) {
            std::reverse(grid.begin(), grid.end());
            std::reverse(holdings.begin(), holdings.end());
        }
        for (const GridLine& g : grid) {
            hubtables::TGrigliaVuotiDetail row;
            row.Document_Id = g.doc;
            row.DocType = kInvoice;
            row.Line = g.line;
            row.Empty = g.empty;
            row.TotalDeliveredQty = g.delivered;
            row.TotalReturnedQty = g.returned;
            row.DepositValue = g.deposit;
            row.MarketListValue = g.marketList;
            InsertRecord(row);
        }
        for (const Holding& h : holdings) {
            erp::TItemsStorageQty row;
            row.FiscalYear = 2026;
            row.FiscalPeriod = h.period;
            row.Item = h.item;
            row.Storage = h.storage;
            row.Specificator = h.customer;
            row.InventoryQty = h.inventory;
            row.DeliveredQty = h.delivered;
            row.ReturnedQty = h.returned;
            InsertRecord(row);
        }
    }

    CRapportoVuoti Report(long doc = kDoc) {
        // The parameters are passed at construction, so tests set IsEmptyDivision before they call
        // this.
        return CRapportoVuoti(DataStr("C1"), DataLng(doc), kInvoice, m_Parameters);
    }

    // "container delivered returned balance deposit marketList", or "FALSE".
    std::string Row(CRapportoVuoti& report, int n) {
        DataStr container;
        DataStr description;
        DataQty delivered, returned, balance;
        DataMon deposit, marketList;
        // Fresh variables are used on each call, so a value left over from another row cannot slip
        // into the text.
        if (!report.RapportoVuotiPlus(n, container, description, delivered, returned, balance,
                                      deposit, marketList))
            return "FALSE";
        EXPECT_EQ(description.GetString(), "Crate " + container.GetString());
        return container.GetString() + " " + Num(delivered) + " " + Num(returned) + " " +
               Num(balance) + " " + Num(deposit) + " " + Num(marketList);
    }

    void TearDown() override { AfxSetApplicationDate(m_SavedDate); }

    ModulesCompany company{"HubParts"};
    hubtables::TCalicoreDefault m_Parameters;
    DataDate m_SavedDate;
};

TEST_F(RapportoVuotiTest, DocumentRowsAreStableWhateverTheInsertionOrder) {
    struct Case {
        bool division;
        int row;
        const char* expected;
    };
    const std::vector<Case> cases = {
        // Equal values grouped and summed; different deposits give rows in deposit order.
        {false, 1, "A 8 1 12 2 1"},
        {false, 2, "B 4 2 3 5 3"},
        {false, 3, "B 1 0 3 6 3"},
        {false, 4, "C 2 0 0 0 0"},  // no holding row: balance 0
        {false, 5, "FALSE"},
        {false, 9, "FALSE"},
        {false, 0, "A 8 1 12 2 1"},
        {false, -3, "A 8 1 12 2 1"},
        // One row per grid line, by its line number.
        {true, 1, "A 5 1 12 2 1"},
        {true, 4, "B 1 0 3 6 3"},
        {true, 6, "FALSE"},
        {true, 0, "FALSE"},
    };
    // The same expectations are run over both insertion orders, so the result cannot rest on the
    // order in which the database happens to return rows.
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed insertion" : "insertion in order");
        Fill(reversed);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::to_string(c.row) + (c.division ? " by line" : " grouped"));
            m_Parameters.IsEmptyDivision = c.division;
            CRapportoVuoti report = Report();
            EXPECT_EQ(Row(report, c.row), c.expected);
            // Asking again for a row must not move any reading position kept between calls.
            EXPECT_EQ(Row(report, c.row), c.expected);  // the same on a second call
        }
    }
}

TEST_F(RapportoVuotiTest, BalanceStorageIsTheHeadersElseTheParameter) {
    Fill(false);
    CRapportoVuoti report = Report();
    // The storage is looked for in the document's header first; as no header exists yet, the
    // parameter EMP is used.
    EXPECT_EQ(report.GetEmptyStorage().GetString(), "EMP");  // no header
    EXPECT_EQ(Row(report, 1), "A 8 1 12 2 1");
    hubtables::TGrigliaVuoti header;
    header.Document_Id = kDoc;
    header.DocType = kInvoice;
    InsertRecord(header);
    EXPECT_EQ(Row(report, 1), "A 8 1 12 2 1");  // header without a storage
    // The same report object is used before and after this change, so the storage must be read
    // again on each request and not kept from the first. The header inserted above is the row it
    // updates.
    company.GetConnection().Execute("UPDATE QV_SaleEmptyMov SET StoragePhase1 = 'S9'");
    EXPECT_EQ(report.GetEmptyStorage().GetString(), "S9");
    // In S9 container A has 100 + 0 - 0 = 100. Quantities and values come from the grid and stay
    // as they were.
    EXPECT_EQ(Row(report, 1), "A 8 1 100 2 1");
}

TEST_F(RapportoVuotiTest, EmptyGridAnswersFalseAndLeavesTheOutputs) {
    Fill(false);
    for (const bool division : {false, true}) {
        m_Parameters.IsEmptyDivision = division;
        // No grid line carries document 999, so neither grouping nor the search by line finds a
        // row.
        CRapportoVuoti report = Report(999);
        // The outputs start with distinct values, so an overwritten or swapped one shows up after
        // the refusal.
        DataStr container("keep");
        DataQty delivered(1), returned(2), balance(3);
        DataMon deposit(4), marketList(5);
        EXPECT_FALSE(
            report.RapportoVuoti(1, container, delivered, returned, balance, deposit, marketList));
        EXPECT_EQ(container.GetString(), "keep");
        EXPECT_DOUBLE_EQ(delivered.GetValue(), 1);
        EXPECT_DOUBLE_EQ(returned.GetValue(), 2);
        EXPECT_DOUBLE_EQ(balance.GetValue(), 3);
        EXPECT_DOUBLE_EQ(deposit.GetValue(), 4);
        EXPECT_DOUBLE_EQ(marketList.GetValue(), 5);
    }
}

TEST_F(RapportoVuotiTest, HoldingRowsCountContainersOnlyInItemOrder) {
    // Holding items X A Y B D: X and Y are not containers and are never a row.
    struct Case {
        int row;
        const char* inStorage;    // container inventory delivered returned balance
        const char* withHistory;  // ... plus document delivered, returned, deposit, market list
    };
    const std::vector<Case> cases = {
        {0, "A 10 5 3 12", "A 10 5 3 12 8 1 2 1"},
        {1, "A 10 5 3 12", "A 10 5 3 12 8 1 2 1"},
        // Two grid rows with different values: the highest line's values.
        {2, "B 1 2 0 3", "B 1 2 0 3 5 2 6 3"},
        // Not on the document: the customer's active values over the container's.
        {3, "D 0 4 1 3", "D 0 4 1 3 0 0 7 3.5"},
        {4, "FALSE", "FALSE"},
    };
    for (const bool reversed : {false, true}) {
        SCOPED_TRACE(reversed ? "reversed insertion" : "insertion in order");
        Fill(reversed);
        CRapportoVuoti report = Report();
        for (const Case& c : cases) {
            SCOPED_TRACE(c.row);
            DataStr container, description;
            DataQty inventory, delivered, returned, docDelivered, docReturned, balance;
            DataMon deposit, marketList;
            // Holds the refusal text until a call succeeds, so a false answer is compared like any
            // other row.
            std::string got = "FALSE";
            if (report.RapportoVuotiInStorageCustomer(c.row, container, description, inventory,
                                                      delivered, returned, balance)) {
                EXPECT_EQ(description.GetString(), "Crate " + container.GetString());
                got = container.GetString() + " " + Num(inventory) + " " + Num(delivered) + " " +
                      Num(returned) + " " + Num(balance);
            }
            EXPECT_EQ(got, c.inStorage);
            // Reset before the second call, otherwise a refusal there would be hidden by the first
            // call's result.
            got = "FALSE";
            if (report.RapportoVuotiConStorico(c.row, container, description, inventory, delivered,
                                               returned, docDelivered, docReturned, balance,
                                               deposit, marketList)) {
                EXPECT_EQ(description.GetString(), "Crate " + container.GetString());
                got = container.GetString() + " " + Num(inventory) + " " + Num(delivered) + " " +
                      Num(returned) + " " + Num(balance) + " " + Num(docDelivered) + " " +
                      Num(docReturned) + " " + Num(deposit) + " " + Num(marketList);
            }
            EXPECT_EQ(got, c.withHistory);
        }
    }
}

TEST_F(RapportoVuotiTest, NoHoldingInThePeriodAnswersFalse) {
    Fill(false);
    // April is fiscal period 4, while the holdings lie in periods 2 and 3, so there is nothing to
    // list.
    AfxSetApplicationDate(DataDate(15, 4, 2026));
    CRapportoVuoti report = Report();
    DataStr container("keep"), description;
    DataQty inventory, delivered, returned, balance;
    EXPECT_FALSE(report.RapportoVuotiInStorageCustomer(1, container, description, inventory,
                                                       delivered, returned, balance));
    EXPECT_EQ(container.GetString(), "keep");
    // The document rows still come, with no balance.
    EXPECT_EQ(Row(report, 1), "A 8 1 0 2 1");
}

}  // namespace
