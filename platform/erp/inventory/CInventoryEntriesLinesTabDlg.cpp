/*
 * Fills the lines tab with a single link that joins the document's lines to their grid. Under any
 * other document type the tab stays without a grid.
 */
#include "erp/inventory/CInventoryEntriesLinesTabDlg.h"

#include "erp/inventory/CInventoryEntriesBodyEditRows.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/InventoryEntriesIds.h"

namespace erp {

IMPLEMENT_DYNCREATE(CInventoryEntriesLinesTabDlg, CTabDialog)

CInventoryEntriesLinesTabDlg::CInventoryEntriesLinesTabDlg()
    : CTabDialog("Lines", IDD_INVENTORY_LINES) {}

void CInventoryEntriesLinesTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<DInventoryEntries*>(GetUiDocument());
    if (!document) return;
    // The grid is given by runtime class, so the framework creates it; its columns come from that
    // class's Customize.
    AddLink(IDC_INVENTORY_LINES, document->GetLinesDBT(),
            RUNTIME_CLASS(CInventoryEntriesBodyEditRows), nullptr, "InventoryEntriesDetail");
}

}  // namespace erp
