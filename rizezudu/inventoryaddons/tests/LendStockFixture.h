/*
 * Preconditions are written straight to the tables through records, while the behaviour under test
 * is driven through the document's window. Enter opens the document when there is none, presses
 * New, types the header, the branch and the lines, and saves; the outcome is then read back with
 * SQL through Query and Count. The typing helpers work on the shared `document` pointer, so one of
 * Open or Enter must come before them. Closing the documents does not reset that pointer, and a
 * test that closes them midway has to clear it itself.
 */
#pragma once
// A company with the loan hooks of inventory entries loaded, the loan parameters, a customer
// with two branches, lent goods with their intervention plans, and an entry typed in its
// window as a user types it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/inventory/DBTInventoryEntriesDetail.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/InventoryEntriesIds.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/dbl/TInterventionItems.h"
#include "rizezudu/dbl/TInterventions.h"
#include "rizezudu/dbl/TTechnicians.h"
#include "rizezudu/inventoryaddons/LendStockHooksIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace lendstocktests {

using Rows = std::vector<std::vector<DbValue>>;

// GoogleTest makes a new fixture object for each test, so each one has its own `company` and
// starts with `document` null.
class LendStockFixture : public ::testing::Test {
protected:
    // One line to type into the entry's grid. Empty notes mean that the line's notes are left
    // alone.
    struct Line {
        const char* item;
        int qty;
        const char* notes = "";
    };

    void SetUp() override {
        // Assertion reports and unanswered message boxes are kept in shared objects that outlive a
        // test. They are emptied here so that TearDown judges this test alone.
        ApplicationContext::Get().ClearAssertionReports();
        CMessageBoxService::Get().ClearUnanswered();
        // Five reasons are stored but the parameters below name four. ALTRO is the ordinary reason
        // that must not touch the loan tables.
        for (const char* reason : {"CONS", "RESO", "INV", "VEND", "ALTRO"}) {
            erp::TInventoryReasons record;
            record.Reason = reason;
            Store(record);
        }
        lendtables::TFreeLoanDefault params;
        params.Document_Id = "1";
        params.DeliveryReason = "CONS";
        params.ReturnReason = "RESO";
        params.InventoryReason = "INV";
        params.SellReason = "VEND";
        Store(params);
        erp::TCustSupp customer;
        customer.CustSupp = "C001";
        customer.CompanyName = "Bar Centrale";
        Store(customer);
        // The loan tables identify these branches by customer and branch code joined, C00101 and
        // C00102.
        for (const char* code : {"01", "02"}) {
            erp::TCustSuppBranches branch;
            branch.CustSupp = "C001";
            branch.Branch = code;
            branch.CompanyName = std::string("Bar Centrale ") + code;
            Store(branch);
        }
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = "PZ";
        Store(unit);
        // The technician and the intervention types the plans name.
        lendtables::TTechnicians technician;
        technician.Technician = "X";
        Store(technician);
        for (const char* code : {"SAN", "MAN", "PUL", "REV"}) {
            lendtables::TInterventions type;
            type.Intervention = code;
            type.Description = std::string(code) + " descr";
            type.Technician = "X";
            Store(type);
        }
        // Two lent goods and one plain item, so that a test can mix them in one entry.
        Item("FRIGO", true);
        Item("SPINA", true);
        Item("BIRRA", false);
    }
    void TearDown() override {
        // Closing comes first, so that a transaction still open afterwards is a real leftover, and
        // whatever the closing itself reports is caught by the checks below.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
    }

    // The table works on the record it is given through a pointer that may change it, so a clone
    // is stored and the caller's constant record stays as it was.
    static void Store(const SqlRecord& record) {
        const auto copy = record.Clone();
        SqlTable table(copy.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    // The item and its loan record get different descriptions, "item" and "in comodato", which
    // lets a test tell which of the two a movement copied. Without `freeLoan` no loan record
    // exists at all.
    static void Item(const char* code, bool freeLoan) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string(code) + " item";
        item.BaseUoM = "PZ";
        Store(item);
        if (!freeLoan) return;
        lendtables::TFreeLoanItems loan;
        loan.Item = code;
        loan.Description = std::string(code) + " in comodato";
        loan.IsFreeLoan = true;
        Store(loan);
    }
    // `interval` is in days, on months counted as thirty: 30 from 31 January 2025 gives 28
    // February. The caller numbers the rows.
    static void Plan(int line, const char* item, const char* type, int interval) {
        lendtables::TInterventionItems plan;
        plan.Line = line;
        plan.Item = item;
        plan.Intervention = type;
        plan.DescriIntervention = std::string(type) + " descr";
        plan.Technician = "X";
        plan.Interval = interval;
        Store(plan);
    }
    // `customerBranch` is the joined key, such as C00101. The period's separate customer and
    // branch columns are not filled in.
    static void Closed(const char* customerBranch, int line, const DataDate& from,
                       const DataDate& to) {
        lendtables::TBranchAvailability period;
        period.CustomerBranch = customerBranch;
        period.Line = line;
        period.StartingDay = from;
        period.EndingDay = to;
        Store(period);
    }

    Rows Query(const std::string& sql) { return company.GetConnection().Query(sql); }
    // COUNT gives one row with one column whatever the table holds, so the first cell can be read
    // without a check.
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    // Replaces the pointer without closing a document opened before. A failed start leaves it
    // null.
    CAbstractFormDoc* Open() {
        document = AfxGetTbCmdManager()->RunDocument("ERP.Inventory.Documents.InventoryEntries");
        return document;
    }
    bool Press(UINT id) { return document->GetMasterFrame()->GetToolBar()->Press(id); }
    // A control that is missing or of another kind makes the cast null, so the answer is false and
    // the test fails at its own assertion. The same holds for TypeBranch.
    bool Type(UINT id, const std::string& text) {
        auto* control = dynamic_cast<CParsedCtrl*>(document->GetFirstView()->FindControl(id));
        return control && control->SetUserValue(text);
    }
    // The tab is activated before its dialog is asked for. Null means that the tabs were not found
    // or the loan tab could not be activated.
    CTabDialog* LoanTab() {
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->FindControl(erp::IDC_INVENTORY_TABS));
        if (!tabs || !tabs->Activate(lendstockhooks::IDD_SEDI_MAGAZZINO)) return nullptr;
        return tabs->GetDialog(lendstockhooks::IDD_SEDI_MAGAZZINO);
    }
    bool TypeBranch(const std::string& branch) {
        CTabDialog* tab = LoanTab();
        auto* control =
            tab ? dynamic_cast<CParsedCtrl*>(tab->FindControl(lendstockhooks::IDC_MOVIMEN_BRANCH))
                : nullptr;
        return control && control->SetUserValue(branch);
    }
    // Rows are added below the existing ones and never replace them, so after an edit the old
    // lines are still there. A refused cell stops the typing, and the rows typed before it stay in
    // the grid.
    bool TypeLines(const std::vector<Line>& lines) {
        auto* grid = dynamic_cast<CBodyEdit*>(
            document->GetFirstView()->FindControl(erp::IDC_INVENTORY_LINES));
        if (!grid) return false;
        for (const Line& line : lines) {
            const int row = grid->AddRow();
            if (!grid->SetCellValue(row, erp::IDC_INVENTORY_LINE_ITEM, line.item) ||
                !grid->SetCellValue(row, erp::IDC_INVENTORY_LINE_QTY, std::to_string(line.qty)))
                return false;
            // The host grid has no notes column: they come as a caller's posting sets them.
            if (*line.notes)
                dynamic_cast<erp::DInventoryEntries*>(document)
                    ->GetLinesDBT()
                    ->GetLine(row)
                    ->Notes = line.notes;
        }
        return true;
    }
    // Pressing the button is not proof of a save. The form must also be back in browse mode, which
    // is how a refused entry is told from a stored one.
    bool Save() {
        return Press(ID_EXTDOC_SAVE) && document->GetFormMode() == CAbstractFormDoc::BROWSE;
    }
    // A new entry of `reason` for C001, on `date`, moving goods for `branch`.
    bool Enter(const char* reason, const char* branch, const std::vector<Line>& lines,
               const char* date = "2025-01-31") {
        // A document already open is used again, so a test can enter several entries in the same
        // window.
        if (!document && !Open()) return false;
        // The steps are chained, so they run in this order and the first that fails skips the
        // rest, the save included.
        return Press(ID_EXTDOC_NEW) && Type(erp::IDC_INVENTORY_REASON, reason) &&
               Type(erp::IDC_INVENTORY_POSTING_DATE, date) &&
               Type(erp::IDC_INVENTORY_CUSTSUPP, "C001") && TypeBranch(branch) &&
               TypeLines(lines) && Save();
    }

    ModulesCompany company{"LendStockHooks"};
    // Not owned here: the command manager closes the document, in TearDown at the latest.
    CAbstractFormDoc* document = nullptr;
};

}  // namespace lendstocktests
