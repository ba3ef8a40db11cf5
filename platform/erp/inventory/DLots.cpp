/*
 * Lets the lots of an existing item be maintained on a form with the item above and a grid of lots
 * below. The document attaches the item as master and the lots beneath it, the view links the
 * item's fields and the grid, and the grid defines its columns on the lots' record. New items are
 * refused on save.
 */
#include "erp/inventory/DLots.h"

#include "erp/items/DBTItems.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(DLots, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(CLotsView, CMasterFormView)
IMPLEMENT_DYNCREATE(CLotsBodyEdit, CBodyEdit)

bool DLots::OnAttachData() {
    SetFormTitle("Lots");
    Attach(new DBTItems(this));
    m_pDBTLots = new DBTLots(this);
    // Attached under the item master, since DBTLots takes the item code for its query and its row
    // keys from the master record.
    GetMaster()->Attach(m_pDBTLots);
    return true;
}

TItem* DLots::GetItem() const {
    auto* master = dynamic_cast<DBTItems*>(GetMaster());
    return master ? master->GetItem() : nullptr;
}

// A save in any mode but NEW goes on; in NEW the message is shown and false is returned.
bool DLots::OnBeforeOkTransaction() {
    if (GetFormMode() != NEW) return true;
    Message("Lots are entered for a stored item: the item is entered in the items document", 16);
    return false;
}

void CLotsView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DLots*>(GetUiDocument());
    TItem* item = document ? document->GetItem() : nullptr;
    if (!item) return;
    AddLink(lots_ids::IDC_LOTS_ITEM, "ERP_Item_Item", item, &item->Item, RUNTIME_CLASS(CStrEdit));
    AddLink(lots_ids::IDC_LOTS_DESCRIPTION, "ERP_Item_Description", item, &item->Description,
            RUNTIME_CLASS(CStrStatic));
    // The grid is linked to the lots object itself, which Customize gets back from GetRows.
    AddLink(lots_ids::IDC_LOTS_GRID, document->GetLotsDBT(), RUNTIME_CLASS(CLotsBodyEdit), nullptr,
            "Lots");
}

void CLotsBodyEdit::Customize() {
    auto* lots = dynamic_cast<DBTLots*>(GetRows());
    TLots* lot = lots ? lots->GetLots() : nullptr;
    // The columns are bound to fields of the lots' record, so without one none can be added.
    if (!lot) return;
    AddColumn("Lot", "Lot", 0, lots_ids::IDC_LOT, &lot->Lot, RUNTIME_CLASS(CStrEdit));
    AddColumn("Description", "Description", 0, lots_ids::IDC_LOT_DESCRIPTION, &lot->Description,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("LotDate", "Lot date", 0, lots_ids::IDC_LOT_DATE, &lot->LotDate,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("ExpiryDate", "Expiry", 0, lots_ids::IDC_LOT_EXPIRY, &lot->ExpiryDate,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("OnHandQty", "On hand", 0, lots_ids::IDC_LOT_ON_HAND, &lot->OnHandQty,
              RUNTIME_CLASS(CQuantityEdit));
    AddColumn("Value", "Value", 0, lots_ids::IDC_LOT_VALUE, &lot->Value, RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace erp
