/*
 * Gives the entry's window its one host tab, the lines, under the same id the tab dialog passes to
 * its base.
 */
#include "erp/inventory/CInventoryEntriesTabManager.h"

#include "erp/inventory/CInventoryEntriesLinesTabDlg.h"
#include "erp/inventory/InventoryEntriesIds.h"

namespace erp {

IMPLEMENT_DYNCREATE(CInventoryEntriesTabManager, CTabManager)

void CInventoryEntriesTabManager::Customize() {
    AddDialog(RUNTIME_CLASS(CInventoryEntriesLinesTabDlg), IDD_INVENTORY_LINES);
}

}  // namespace erp
