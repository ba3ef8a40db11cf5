/*
 * Binds a producer's code and description; the constructor sets only the code to upper case.
 */
#include "erp/items/TProducers.h"

namespace erp {

IMPLEMENT_DYNCREATE(TProducers, SqlRecord)

TProducers::TProducers(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Producer.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TProducers::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Producer", Producer);
    BindDataObj(index++, "Description", Description);
    // The index passed here is one past Description's position.
    EndBindData(index);
}

}  // namespace erp
