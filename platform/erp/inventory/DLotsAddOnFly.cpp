/*
 * Enters one lot through a master record: the document attaches DBTLotsAddOnFly, whose record
 * holds the lot, and the view ties its controls to that record's fields. The item and lot code
 * form the key, which both the query pair and the save check use. The master must be attached
 * before the view builds its links, since GetLots answers null without it and the view then adds
 * none.
 */
#include "erp/inventory/DLotsAddOnFly.h"

#include "erp/items/TRItems.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/TableReader.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTLotsAddOnFly, DBTMaster)
IMPLEMENT_DYNCREATE(DLotsAddOnFly, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(CLotsAddOnFlyView, CMasterFormView)

DBTLotsAddOnFly::DBTLotsAddOnFly(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TLots), document, "LotsAddOnFly") {}

void DBTLotsAddOnFly::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetLots()->Item, "P1");
    m_pTable->AddFilterParam(GetLots()->Lot, "P2");
}

// The names P1 and P2 must match those OnDefineQuery gave to the item and lot filters.
void DBTLotsAddOnFly::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetLots()->Item);
    m_pTable->SetParamValue("P2", GetLots()->Lot);
}

bool DBTLotsAddOnFly::OnCheckPrimaryKey() {
    TLots* lot = GetLots();
    // The item comes first, so with both codes empty the error falls on the item. Comparing
    // addresses tells which field the loop stopped at.
    for (DataStr* code : {&lot->Item, &lot->Lot}) {
        if (!code->IsEmpty()) continue;
        SetError(code == &lot->Item ? "The item is required" : "The lot is required", code);
        return false;
    }
    // The lookups below run for a new lot alone; in editing, OnDisableControlsForEdit makes both
    // key fields read-only.
    if (GetDocument()->GetFormMode() != CAbstractFormDoc::NEW) return true;
    if (TRItems(GetDocument()).FindRecord(lot->Item) != TableReader::FOUND) {
        SetError("The item " + lot->Item.GetString() + " does not exist", &lot->Item);
        return false;
    }
    // A record and table of their own keep the row found here out of the lot being entered.
    TLots stored;
    SqlTable table(&stored);
    table.Open(false, false, true);
    table.SelectAll();
    table.AddFilterParam(stored.Item, "P1");
    table.AddFilterParam(stored.Lot, "P2");
    table.SetParamValue("P1", lot->Item);
    table.SetParamValue("P2", lot->Lot);
    table.Query();
    // Read before Close, while the table still stands on the query's result.
    const bool exists = !table.IsEOF();
    table.Close();
    if (!exists) return true;
    SetError("The lot " + lot->Lot.GetString() + " of " + lot->Item.GetString() + " already exists",
             &lot->Lot);
    return false;
}

void DBTLotsAddOnFly::OnDisableControlsForEdit() {
    GetLots()->Item.SetReadOnly();
    GetLots()->Lot.SetReadOnly();
}

bool DLotsAddOnFly::OnAttachData() {
    SetFormTitle("Quick lot entry");
    Attach(new DBTLotsAddOnFly(this));
    return true;
}

TLots* DLotsAddOnFly::GetLots() const {
    auto* master = dynamic_cast<DBTLotsAddOnFly*>(GetMaster());
    return master ? master->GetLots() : nullptr;
}

void CLotsAddOnFlyView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DLotsAddOnFly*>(GetUiDocument());
    TLots* lot = document ? document->GetLots() : nullptr;
    if (!lot) return;
    AddLink(lots_ids::IDC_FLY_ITEM, "ERP_Lots_Item", lot, &lot->Item, RUNTIME_CLASS(CStrEdit));
    AddLink(lots_ids::IDC_FLY_LOT, "ERP_Lots_Lot", lot, &lot->Lot, RUNTIME_CLASS(CStrEdit));
    AddLink(lots_ids::IDC_FLY_DESCRIPTION, "ERP_Lots_Description", lot, &lot->Description,
            RUNTIME_CLASS(CStrEdit));
    AddLink(lots_ids::IDC_FLY_LOT_DATE, "ERP_Lots_LotDate", lot, &lot->LotDate,
            RUNTIME_CLASS(CDateEdit));
    AddLink(lots_ids::IDC_FLY_EXPIRY, "ERP_Lots_ExpiryDate", lot, &lot->ExpiryDate,
            RUNTIME_CLASS(CDateEdit));
}

}  // namespace erp
