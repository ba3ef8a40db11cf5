// The ledger gives each container's row as the rebuild line by line makes it: the quantities
// added up in the lines' order, the first references, and the values of the container the last
// line brought, whatever each line brought before and however often a line is set again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qvserver/components/EmptiesLedger.h"
#include "qvserver/components/GridInclude.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"

namespace {

using hubparts::EmptiesLedger;
using hubparts::GridInclude;

struct Brought {
    const char* empty;
    double quantity;
    const char* description = "Cassa";
    double deposit = 1.5;
    int refDocId = 0;
    int refLine = 0;
    bool returned = false;
};

GridInclude Include(const Brought& b) {
    GridInclude include;
    include.empty = b.empty;
    include.description = b.description;
    include.quantity = b.quantity;
    include.returned = b.returned;
    include.refDocId = b.refDocId;
    include.refLine = b.refLine;
    include.depositValue = b.deposit;
    include.marketListValue = 0.25;
    include.isDeposit = true;
    return include;
}

class EmptiesLedgerTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (auto& record : m_Records) m_Ledger.AppendLine(&record);
    }
    // Line `line` brings `brought`; the inputs tell the sets apart.
    void Set(std::size_t line, const std::vector<Brought>& brought) {
        std::vector<GridInclude> includes;
        for (const Brought& b : brought) includes.push_back(Include(b));
        EmptiesLedger::LineInputs inputs;
        inputs.line = static_cast<int>(++m_nSets);
        m_Ledger.SetLine(line, inputs, std::move(includes));
    }
    EmptiesLedger m_Ledger;
    hubtables::TGrigliaVuotiDetail m_Records[3];
    int m_nSets = 0;
};

void ExpectRow(const EmptiesLedger::Row& row, const char* empty, double delivered, double returned,
               int docIdRef, int lineRef, const char* description, double deposit) {
    ASSERT_NE(row.last, nullptr);
    EXPECT_EQ(row.last->empty.GetString(), empty);
    EXPECT_EQ(row.DeliveredQty.GetValue(), delivered);
    EXPECT_EQ(row.ReturnedQty.GetValue(), returned);
    EXPECT_EQ(static_cast<int>(row.DocIdRef), docIdRef);
    EXPECT_EQ(static_cast<int>(row.LineRef), lineRef);
    EXPECT_EQ(row.last->description.GetString(), description);
    EXPECT_EQ(row.last->depositValue.GetValue(), deposit);
    EXPECT_EQ(row.last->marketListValue.GetValue(), 0.25);
    EXPECT_TRUE(static_cast<bool>(row.last->isDeposit));
}

TEST_F(EmptiesLedgerTest, ARowAddsUpItsLinesAndTakesTheLastLinesContainerValues) {
    Set(0, {{"CRATE", 5, "Cassa", 1.5, 7, 1}});
    Set(1, {{"crate", 3, "Cassa nuova", 2.0, 8, 2}, {"KEG", 1, "Fusto", 30.0}});
    Set(2, {{"CRATE", 0.1, "Cassa", 1.5, 9, 3}});
    std::vector<EmptiesLedger::Row> rows = m_Ledger.Rows();
    ASSERT_EQ(rows.size(), 2u);
    ExpectRow(rows[0], "CRATE", 5.0 + 3 + 0.1, 0, 7, 1, "Cassa", 1.5);
    ExpectRow(rows[1], "KEG", 1, 0, 0, 0, "Fusto", 30.0);

    // The first line changed: the sums after it are added up again, in the lines' order.
    Set(0, {{"CRATE", 0.7, "Cassa", 1.5, 0, 0}});
    rows = m_Ledger.Rows();
    ExpectRow(rows[0], "CRATE", 0.7 + 3 + 0.1, 0, 8, 2, "Cassa", 1.5);
    // The last line of the container changes its values: the row takes them.
    Set(2, {{"CRATE", 0.1, "Cassa rossa", 2.5, 9, 3}});
    ExpectRow(m_Ledger.Rows()[0], "CRATE", 0.7 + 3 + 0.1, 0, 8, 2, "Cassa rossa", 2.5);
    // It leaves the container: the line before gives the values, its own stayed as set.
    Set(2, {});
    ExpectRow(m_Ledger.Rows()[0], "crate", 0.7 + 3, 0, 8, 2, "Cassa nuova", 2.0);
}

TEST_F(EmptiesLedgerTest, AReturnLargerThanTheDeliveriesTurnsTheRowToReturned) {
    Set(0, {{"CRATE", 5}});
    Set(1, {{"CRATE", 2, "Cassa", 1.5, 0, 0, true}});
    Set(2, {{"CRATE", -8}});
    const std::vector<EmptiesLedger::Row> rows = m_Ledger.Rows();
    ASSERT_EQ(rows.size(), 1u);
    ExpectRow(rows[0], "CRATE", 0, 5, 0, 0, "Cassa", 1.5);
}

TEST_F(EmptiesLedgerTest, ALineSetToWhatItBringsLeavesTheRowsUnchanged) {
    Set(0, {{"CRATE", 5, "Cassa", 1.5, 7, 1}});
    EXPECT_TRUE(m_Ledger.TakeChanged());
    Set(0, {{"CRATE", 5, "Cassa", 1.5, 7, 1}});
    EXPECT_FALSE(m_Ledger.TakeChanged());
    // Any value of what it brings is a change: the quantity, a reference, a container value.
    for (const Brought& other :
         {Brought{"CRATE", 6, "Cassa", 1.5, 7, 1}, Brought{"CRATE", 5, "Cassa", 1.5, 7, 2},
          Brought{"CRATE", 5, "Cassa", 1.5, 8, 1}, Brought{"CRATE", 5, "cassa", 1.5, 7, 1},
          Brought{"CRATE", 5, "Cassa", 1.6, 7, 1}, Brought{"CRATE", 5, "Cassa", 1.5, 7, 1, true}}) {
        Set(0, {other});
        EXPECT_TRUE(m_Ledger.TakeChanged()) << other.quantity << other.description;
        Set(0, {{"CRATE", 5, "Cassa", 1.5, 7, 1}});
        EXPECT_TRUE(m_Ledger.TakeChanged());
    }
    ExpectRow(m_Ledger.Rows()[0], "CRATE", 5, 0, 7, 1, "Cassa", 1.5);
}

// A line is up to date only with the very inputs it was set with: codes that would run
// together, long codes, and each number told apart.
TEST_F(EmptiesLedgerTest, ALineIsUpToDateOnlyWithTheInputsItWasSetWith) {
    EmptiesLedger::LineInputs set;
    set.item = "AB";
    set.uom = "C";
    set.packsUoM = "CS";
    set.pallet = std::string(300, 'P');
    set.qty = 24;
    set.packs = 1;
    set.palletNo = 0.5;
    set.docId = 7;
    set.refDocId = 8;
    set.line = 2;
    set.refLine = 3;
    set.extras = true;
    set.storable = true;
    EXPECT_FALSE(m_Ledger.IsUpToDate(0, set));
    m_Ledger.SetLine(0, set, {});
    EXPECT_TRUE(m_Ledger.IsUpToDate(0, set));
    EXPECT_FALSE(m_Ledger.IsUpToDate(1, set));
    const std::vector<void (*)(EmptiesLedger::LineInputs&)> changes = {
        [](EmptiesLedger::LineInputs& i) {
            i.item = "A";
            i.uom = "BC";
        },
        [](EmptiesLedger::LineInputs& i) { i.uom = "c"; },
        [](EmptiesLedger::LineInputs& i) { i.packsUoM.clear(); },
        [](EmptiesLedger::LineInputs& i) { i.pallet.back() = 'Q'; },
        [](EmptiesLedger::LineInputs& i) { i.pallet += 'P'; },
        [](EmptiesLedger::LineInputs& i) { i.pallet = "P"; },
        [](EmptiesLedger::LineInputs& i) { i.qty = 48; },
        [](EmptiesLedger::LineInputs& i) { i.packs = 2; },
        [](EmptiesLedger::LineInputs& i) { i.palletNo = 0; },
        [](EmptiesLedger::LineInputs& i) { i.docId = 0; },
        [](EmptiesLedger::LineInputs& i) { i.refDocId = 0; },
        [](EmptiesLedger::LineInputs& i) { i.line = 1; },
        [](EmptiesLedger::LineInputs& i) { i.refLine = 0; },
        [](EmptiesLedger::LineInputs& i) { i.extras = false; },
        [](EmptiesLedger::LineInputs& i) { i.storable = false; },
    };
    for (std::size_t c = 0; c < changes.size(); ++c) {
        EmptiesLedger::LineInputs other = set;
        changes[c](other);
        EXPECT_FALSE(m_Ledger.IsUpToDate(0, other)) << "change " << c;
        m_Ledger.SetLine(0, other, {});
        EXPECT_TRUE(m_Ledger.IsUpToDate(0, other)) << "change " << c;
        EXPECT_FALSE(m_Ledger.IsUpToDate(0, set)) << "change " << c;
        m_Ledger.SetLine(0, set, {});
    }
    EXPECT_TRUE(m_Ledger.IsUpToDate(0, set));
}

}  // namespace
