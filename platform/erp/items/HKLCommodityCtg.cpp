/*
 * Looks up commodity categories through the shared code query: OnDefineQuery builds the selection,
 * and OnPrepareQuery supplies the value sought.
 */
#include "erp/items/HKLCommodityCtg.h"

#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(HKLCommodityCtg, HotKeyLink)

HKLCommodityCtg::HKLCommodityCtg()
    : HotKeyLink(RUNTIME_CLASS(TCommodityCtg), "ERP.Items.Documents.CommodityCtg") {
    MustExistData(true);
}

TCommodityCtg* HKLCommodityCtg::GetRecord() const {
    return RecordAs<TCommodityCtg>("HKLCommodityCtg::GetRecord");
}

DataObj* HKLCommodityCtg::GetDataObj() const {
    TCommodityCtg* rec = GetRecord();
    // This points into the lookup's own record, so it is valid only as long as that record.
    return rec ? &rec->Category : nullptr;
}

void HKLCommodityCtg::OnDefineQuery(SelectionType selectionType) {
    TCommodityCtg* rec = GetRecord();
    if (!rec) return;
    m_pTable->SelectAll();
    DefineCodeQuery(rec->Category, rec->Description, selectionType, ComboQuery::NO_CONDITION);
}

void HKLCommodityCtg::OnPrepareQuery(DataObj* value, SelectionType selectionType) {
    // The condition mode has to match the one in OnDefineQuery, so that the values fit the query
    // defined.
    PrepareCodeQuery(value, selectionType, ComboQuery::NO_CONDITION,
                     "HKLCommodityCtg::OnPrepareQuery");
}

}  // namespace erp
