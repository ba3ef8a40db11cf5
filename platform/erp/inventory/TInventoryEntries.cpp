#include "erp/inventory/TInventoryEntries.h"

namespace erp {

IMPLEMENT_DYNCREATE(TInventoryEntries, SqlRecord)

TInventoryEntries::TInventoryEntries(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Reason.SetUpperCase();
    CustSupp.SetUpperCase();
    StoragePhase1.SetUpperCase();
    StoragePhase2.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TInventoryEntries::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "EntryId", EntryId);
    BindDataObj(index++, "PostingDate", PostingDate);
    BindDataObj(index++, "DocNo", DocNo);
    BindDataObj(index++, "Reason", Reason);
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "StoragePhase1", StoragePhase1);
    BindDataObj(index++, "StoragePhase2", StoragePhase2);
    EndBindData(index);
}

}  // namespace erp
