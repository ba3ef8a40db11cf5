/*
 * Binds the fields of a storage record to the columns of its table.
 */
#include "erp/core/TStorages.h"

namespace erp {

IMPLEMENT_DYNCREATE(TStorages, SqlRecord)

TStorages::TStorages(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Storage.SetUpperCase();
    // Inside a constructor this runs TStorages' own BindRecord, even for a derived record.
    BindRecord();
    if (init) Init();
}

void TStorages::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Storage", Storage);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "Disabled", Disabled);
    EndBindData(index);
}

}  // namespace erp
