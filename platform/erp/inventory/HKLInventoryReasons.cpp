/*
 * Looks up inventory reasons and hands the chosen one's code to the linked field. OnDefineQuery
 * lays out the search and OnPrepareQuery gives it the value sought; both must pass the same
 * selection type and BY_CODE order.
 */
#include "erp/inventory/HKLInventoryReasons.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLInventoryReasons, HotKeyLink)

HKLInventoryReasons::HKLInventoryReasons()
    : HotKeyLink(RUNTIME_CLASS(TInventoryReasons), "ERP.Inventory.Documents.InventoryReasons") {
    MustExistData(true);
}

TInventoryReasons* HKLInventoryReasons::GetRecord() const {
    return RecordAs<TInventoryReasons>("HKLInventoryReasons::GetRecord");
}

DataObj* HKLInventoryReasons::GetDataObj() const {
    TInventoryReasons* rec = GetRecord();
    return rec ? &rec->Reason : nullptr;
}

std::string HKLInventoryReasons::FormatComboItem(SqlRecord* record) {
    // The cast gives null for a null record as for one of another type, so both show as empty
    // text. Code "A1" described as "Sale" shows as "A1 Sale".
    const auto* rec = dynamic_cast<const TInventoryReasons*>(record);
    if (!rec) return {};
    return rec->Reason.GetString() + " " + rec->Description.GetString();
}

void HKLInventoryReasons::OnDefineQuery(SelectionType selectionType) {
    TInventoryReasons* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Reason, rec->Description, selectionType, ComboQuery::BY_CODE);
}

void HKLInventoryReasons::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    PrepareCodeQuery(value, selectionType, ComboQuery::BY_CODE,
                     "HKLInventoryReasons::OnPrepareQuery");
}

}  // namespace erp
