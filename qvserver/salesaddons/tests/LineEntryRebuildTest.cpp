// The empties grid as lines are typed into a delivery note: each edit works out only the line
// it changed, and leaves the grid exactly as the rebuild that includes every line in turn
// does (same rows, same order, same values, same totals), edit after edit.
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "SalesGridFixture.h"
#include "erp/sales/SalesControlIds.h"
#include "qvserver/components/CDGrigliaVuotiTabDlg.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tboledb/SqlConnection.h"

namespace {

using hubsaleshooks::CDSalesGrigliaVuoti;

class LineEntryRebuildTest : public SalesGridFixture {
protected:
    // The note typed through its window.
    struct Note {
        erp::DSaleDoc* document = nullptr;
        CDSalesGrigliaVuoti* grid = nullptr;

        CBodyEdit* Grid(UINT tab, UINT control) const {
            auto* tabs = dynamic_cast<CTabManager*>(
                document->GetFirstView()->FindControl(erp::ids::SaleDocTabManager));
            if (!tabs || !tabs->Activate(tab)) return nullptr;
            CTabDialog* dialog = tabs->GetDialog(tab);
            return dialog ? dynamic_cast<CBodyEdit*>(dialog->FindControl(control)) : nullptr;
        }
        CBodyEdit* Lines() const { return Grid(erp::ids::SaleDocLinesTab, erp::ids::SaleDocLines); }
        CBodyEdit* Empties() const {
            return Grid(hubparts::IDD_GRIGLIA_VUOTI, hubparts::IDC_GRIGLIA_VUOTI);
        }
        static bool Type(CBodyEdit* grid, int row, const std::string& column,
                         const std::string& text) {
            const bool typed = grid && grid->SetCellValue(row, column, text);
            CCommandBus::Get().Pump();
            return typed;
        }
        static bool Type(CBodyEdit* grid, int row, UINT column, const std::string& text) {
            const bool typed = grid && grid->SetCellValue(row, column, text);
            CCommandBus::Get().Pump();
            return typed;
        }
        // A line added at the end (or before `before`) and its cells typed in turn.
        bool Add(const std::vector<std::pair<std::string, std::string>>& cells,
                 int before = -1) const {
            CBodyEdit* lines = Lines();
            if (!lines) return false;
            const int row = before < 0 ? lines->AddRow() : lines->InsertRow(before);
            CCommandBus::Get().Pump();
            if (row < 0) return false;
            for (const auto& [column, text] : cells)
                if (!Type(lines, row, column, text)) return false;
            return true;
        }
        bool Change(int row, const std::string& column, const std::string& text) const {
            return Type(Lines(), row, column, text);
        }
        bool Delete(int row) const {
            CBodyEdit* lines = Lines();
            const bool deleted = lines && lines->DeleteRow(row);
            CCommandBus::Get().Pump();
            return deleted;
        }
    };

    Note OpenNote() {
        Note note;
        note.document =
            dynamic_cast<erp::DSaleDoc*>(manager().RunDocument(kDeliveryNotes, "Default"));
        EXPECT_NE(note.document, nullptr);
        if (!note.document) return note;
        EXPECT_TRUE(note.document->NewRecord());
        note.document->GetHeader()->CustSupp = "C1";
        note.document->OnCmdMsg(erp::ids::SaleDocCustomer, EN_VALUE_CHANGED);
        CCommandBus::Get().Pump();
        note.grid = dynamic_cast<CDSalesGrigliaVuoti*>(
            note.document->GetClientDoc(RUNTIME_CLASS(CDSalesGrigliaVuoti)));
        EXPECT_NE(note.grid, nullptr);
        return note;
    }

    // Every stored column of every row, and the header's totals, as text.
    static std::vector<std::string> Snapshot(const CDSalesGrigliaVuoti& grid) {
        std::vector<std::string> lines;
        const auto text = [](const DbValue& value) {
            if (const auto* s = std::get_if<std::string>(&value)) return "'" + *s + "'";
            if (const auto* i = std::get_if<long long>(&value)) return std::to_string(*i);
            char number[40];
            std::snprintf(number, sizeof number, "%.17g", std::get<double>(value));
            return std::string(number);
        };
        const hubparts::DBTRigheVuoti* rows = grid.GetDBTRigheVuoti();
        for (int i = 0; rows && i < rows->GetSize(); ++i) {
            const Row* row = grid.GetVuotiDetail(i);
            std::string line = "row " + std::to_string(i + 1) + ":";
            for (int c = 0; c < row->GetSize(); ++c)
                line += " " + row->GetColumnName(row->GetAt(c).obj) + "=" +
                        text(row->GetAt(c).obj->GetDbValue());
            lines.push_back(line);
        }
        const hubtables::TGrigliaVuoti* header = grid.GetTestaVuoti();
        lines.push_back("totals: " + text(header->DepositTotAmount.GetDbValue()) + " " +
                        text(header->BeDepositTotAmount.GetDbValue()) + " " +
                        text(header->MarketListTotAmount.GetDbValue()));
        return lines;
    }

    struct Edit {
        const char* what;
        std::function<bool(const Note&)> run;
        // The number of rows the grid shows after it.
        int rows;
    };

    // Each edit through the window, then the grid against the rebuild line by line.
    void Run(const std::vector<Edit>& edits) {
        Note note = OpenNote();
        ASSERT_NE(note.grid, nullptr);
        for (const Edit& edit : edits) {
            SCOPED_TRACE(edit.what);
            ASSERT_TRUE(edit.run(note)) << note.document->GetMessages()->ToString();
            const std::vector<std::string> typed = Snapshot(*note.grid);
            EXPECT_EQ(static_cast<int>(typed.size()) - 1, edit.rows);
            ASSERT_EQ(note.grid->RebuildLineByLine(), 1);
            EXPECT_EQ(typed, Snapshot(*note.grid));
        }
        // The note is stored with the rows as typed; it moves no goods and posts no empties, so
        // its returns are not checked against the customer's stock (he has none).
        const std::vector<std::string> typed = Snapshot(*note.grid);
        ASSERT_TRUE(note.document->SaveRecord()) << note.document->GetMessages()->ToString();
        EXPECT_THAT(
            CMessageBoxService::Get().GetUnanswered(),
            ::testing::Each(::testing::Not(::testing::HasSubstr("superiore alla giacenza"))));
        CMessageBoxService::Get().ClearUnanswered();
        const auto stored = company.GetConnection().Query(
            "SELECT COUNT(*) FROM QV_SaleEmptyMovDetail WHERE Document_Id = ?",
            {DbValue(static_cast<long long>(note.document->GetHeader()->SaleDocId))});
        EXPECT_EQ(std::get<long long>(stored[0][0]), static_cast<long long>(typed.size()) - 1);
    }

    // Add, change quantity, item and unit, a manual row and a typed return on an automatic
    // row, a line inserted before the others, and lines deleted.
    // `unit` and `qty` name the columns the empties move by.
    std::vector<Edit> Edits(const std::string& unit, const std::string& qty) const {
        return {
            {"a line of cases",
             [unit, qty](const Note& n) {
                 return n.Add({{"Item", "BEER"}, {unit, "CT"}, {qty, "5"}});
             },
             1},
            {"a line of kegs",
             [unit, qty](const Note& n) {
                 return n.Add({{"Item", "BEER"}, {unit, "KG"}, {qty, "2"}});
             },
             2},
            {"a line of the bill",
             [unit, qty](const Note& n) {
                 return n.Add({{"Item", "BEER"}, {unit, "MIX"}, {qty, "3"}});
             },
             2},
            {"the first line's quantity", [qty](const Note& n) { return n.Change(0, qty, "7"); },
             2},
            {"the second line's item",
             [unit](const Note& n) {
                 return n.Change(1, "Item", "RESO") && n.Change(1, unit, "CT");
             },
             2},
            {"a line of pallets, no container",
             [unit, qty](const Note& n) {
                 return n.Add({{"Item", "BEER"}, {unit, "PAL"}, {qty, "1"}});
             },
             3},
            {"a manual row",
             [](const Note& n) {
                 CBodyEdit* empties = n.Empties();
                 const int row = empties ? empties->AddRow() : -1;
                 CCommandBus::Get().Pump();
                 return row >= 0 && Note::Type(empties, row, hubparts::IDC_VUOTI_EMPTY, "KEG") &&
                        Note::Type(empties, row, hubparts::IDC_VUOTI_MANUAL_DELIVERED, "4");
             },
             4},
            {"a return typed on the crates' row",
             [](const Note& n) {
                 return Note::Type(n.Empties(), 0, hubparts::IDC_VUOTI_MANUAL_RETURNED, "2");
             },
             4},
            {"the bill's unit", [unit](const Note& n) { return n.Change(2, unit, "KG"); }, 4},
            {"a line before the others",
             [unit, qty](const Note& n) {
                 return n.Add({{"Item", "BEER"}, {unit, "KG"}, {qty, "6"}}, 0);
             },
             4},
            {"the crates' first line deleted", [](const Note& n) { return n.Delete(1); }, 4},
            {"the last line deleted", [](const Note& n) { return n.Delete(3); }, 3},
            {"an empty line at the end", [](const Note& n) { return n.Add({}); }, 3},
        };
    }
};

TEST_F(LineEntryRebuildTest, EachEditLeavesTheGridAsTheRebuildLineByLine) {
    Run(Edits("UoM", "Qty"));
}

TEST_F(LineEntryRebuildTest, EachEditOfPacksLeavesTheGridAsTheRebuildLineByLine) {
    SetParameter("BaseUoMMoviment", DbValue(0LL));
    SetParameter("PacksUoMMoviment", DbValue(1LL));
    Run(Edits("PacksUoM", "Packs"));
}

// What a rebuild read is read again once its rows change: by this program, at the next edit; by
// another program, at the next edit of another line or item (the unit and quantity typed on the
// line whose item was just typed trust what its item's command read).
TEST_F(LineEntryRebuildTest, AContainerChangedDuringTheEditIsReadAgainByTheNextEdit) {
    Note note = OpenNote();
    ASSERT_NE(note.grid, nullptr);
    const auto row = [&](const char* empty) -> const Row* {
        for (int i = 0; i < note.grid->GetDBTRigheVuoti()->GetSize(); ++i)
            if (note.grid->GetVuotiDetail(i)->Empty == empty) return note.grid->GetVuotiDetail(i);
        return nullptr;
    };
    ASSERT_TRUE(note.Add({{"Item", "BEER"}, {"UoM", "CT"}, {"Qty", "5"}}));
    company.GetConnection().Execute(
        "UPDATE QV_SaleEmpty SET DepositValue = 12, Description = 'Fusto' WHERE Empty = 'KEG'");
    ASSERT_TRUE(note.Add({{"Item", "BEER"}, {"UoM", "KG"}, {"Qty", "1"}}));
    ASSERT_NE(row("KEG"), nullptr);
    EXPECT_DOUBLE_EQ(row("KEG")->DepositValue, 12.0);

    SqlConnection other;
    other.Open(company.GetDatabasePath().string(), false);
    other.Execute("UPDATE QV_SaleEmpty SET Description = 'Cassa' WHERE Empty = 'CRATE'");
    ASSERT_TRUE(note.Change(1, "Qty", "2"));
    ASSERT_NE(row("CRATE"), nullptr);
    EXPECT_EQ(row("CRATE")->Description.GetString(), "Container CRATE");
    ASSERT_TRUE(note.Change(0, "Qty", "4"));
    ASSERT_NE(row("CRATE"), nullptr);
    EXPECT_EQ(row("CRATE")->Description.GetString(), "Cassa");
    const std::vector<std::string> typed = Snapshot(*note.grid);
    ASSERT_EQ(note.grid->RebuildLineByLine(), 1);
    EXPECT_EQ(typed, Snapshot(*note.grid));
}

}  // namespace
