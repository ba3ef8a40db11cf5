/*
 * Opens delivery notes, binds a view to them and checks the grid that lists a customer's empties
 * at a storage: its columns, its cell texts and its refusal of input. SetUp stores the item, its
 * mark as an empty and one stock row. OpenNote then has the note's client document read that row,
 * and the test builds the view's links before it looks up the grid. Assertion reports are shared
 * by the whole application, so they are cleared before a test and must be empty at its end.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/CDStorageVuotiView.h"
#include "qvserver/components/CStorageVuotiBodyEdit.h"
#include "qvserver/components/CStorageVuotiTabDlg.h"
#include "qvserver/components/DBTStorageVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/ColumnInfo.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

namespace {

using hubparts::CStorageVuotiBodyEdit;

// Customer C1 holds 12 crates at storage S1 in March 2026.
class StorageVuotiBodyEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The company member is built before SetUp runs, so this also drops reports raised while
        // the company was being loaded.
        ApplicationContext::Get().ClearAssertionReports();
        erp::TItem item;
        item.Item = "CRATE";
        item.Description = "Crate 12";
        InsertRecord(item);
        hubtables::TVuoti vuoto;
        vuoto.Empty = "CRATE";
        vuoto.IsEmpty = true;
        InsertRecord(vuoto);
        erp::TItemsStorageQty row;
        // Year and period are derived from kDate, the day OpenNote selects by, so the stock row
        // and the selection fall in the same fiscal period.
        row.FiscalYear = AfxGetCompanyInfo()->GetFiscalYear(kDate, 0);
        row.FiscalPeriod = AfxGetCompanyInfo()->GetFiscalPeriodNo(kDate);
        row.Item = "CRATE";
        row.Storage = "S1";
        row.Specificator = "C1";
        // The balance column is delivered less returned, 15 - 3 = 12; no balance is stored in the
        // row.
        row.DeliveredQty = 15;
        row.ReturnedQty = 3;
        InsertRecord(row);
    }
    void TearDown() override {
        // Documents are closed before the reports are read, so an assertion raised while closing
        // also fails the test. The company is still alive here, as members are destroyed after
        // TearDown.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    static void BranchStorage(bool branch) {
        hubtables::TCalicoreDefault parameters;
        parameters.IsBranchStorage = branch;
        InsertRecord(parameters);
    }
    // The list of a delivery note, read for C1 at S1.
    static CAbstractFormDoc* OpenNote() {
        // Gives null if the note cannot be opened, which the caller asserts on. The note stays
        // open until CloseAllDocuments, after which the pointer must not be used.
        CAbstractFormDoc* note =
            AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.DeliveryNotes");
        if (!note) return nullptr;
        auto* client = dynamic_cast<hubparts::CDStorageVuoti*>(
            note->GetClientDoc(RUNTIME_CLASS(hubparts::CDStorageVuoti)));
        // The selection must be in place before FindData, which reads the rows for it.
        client->GetDBTStorageVuoti()->SetSelection(DataStr("C1"), DataStr("S1"), kDate);
        client->GetDBTStorageVuoti()->FindData();
        return note;
    }

    static inline const DataDate kDate{10, 3, 2026};
    ModulesCompany company{"HubParts"};
};

TEST_F(StorageVuotiBodyEditTest, StorageAndSpecificatorComeFirstOnlyWithBranchStorages) {
    struct Case {
        bool branch;
        std::vector<std::string> columns;
    };
    const std::vector<std::string> common{"Vuoto",      "Descrizione", "Inventario",
                                          "Consegnato", "Reso",        "Qta.Saldo"};
    // With branch storages the two extra columns go in front and the six common ones keep their
    // order, giving eight in all.
    std::vector<std::string> branch{"Deposito", "Specificatore"};
    branch.insert(branch.end(), common.begin(), common.end());
    // The case without branch storages must run first: it relies on no parameter row having been
    // added, and the row inserted for the second case stays in the table.
    for (const Case& c : {Case{false, common}, Case{true, branch}}) {
        if (c.branch) BranchStorage(true);
        CAbstractFormDoc* note = OpenNote();
        ASSERT_NE(note, nullptr);
        hubparts::CDStorageVuotiView view;
        view.SetUiDocument(note);
        // The document is set on the view before its links are built, and the grid can be found by
        // its id only after that.
        view.BuildLinks();
        auto* grid = dynamic_cast<CStorageVuotiBodyEdit*>(
            view.FindControl(hubparts::IDC_STORAGE_VUOTI_GRID));
        ASSERT_NE(grid, nullptr) << c.branch;
        std::vector<std::string> names;
        for (const auto& column : grid->GetColumns()) {
            names.push_back(column->GetName());
            EXPECT_EQ(column->GetTitle(), column->GetName());
            // Checked for the columns of both layouts, so a column added as an input field would
            // fail here.
            EXPECT_FALSE(grid->IsCellEditable(0, *column)) << column->GetName();
        }
        EXPECT_THAT(names, ElementsAreArray(c.columns));
        ASSERT_EQ(grid->GetRowCount(), 1);
        EXPECT_EQ(grid->GetCellText(0, hubparts::IDC_STORAGE_VUOTI_ITEM), "CRATE");
        EXPECT_EQ(grid->GetCellText(0, hubparts::IDC_STORAGE_VUOTI_DESCRIPTION), "Crate 12");
        // The expected text comes from DataQty's own formatting, so the check does not depend on
        // how many decimals a quantity shows.
        EXPECT_EQ(grid->GetCellText(0, hubparts::IDC_STORAGE_VUOTI_BALANCE),
                  DataQty(12).FormatData());
        const ColumnInfo* description = grid->GetColumn(hubparts::IDC_STORAGE_VUOTI_DESCRIPTION);
        EXPECT_EQ(description->GetCtrlWidth(), 32);
        EXPECT_EQ(description->GetCtrlHeight(), 2);
        // Nothing is entered in a stock list.
        EXPECT_EQ(grid->AddRow(), -1);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace
