/*
 * Binds a strip cut's code, description and price to their columns.
 */
#include "vodezazeduvaz/dbl/TTagliContrassegni.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TTagliContrassegni, SqlRecord)

TTagliContrassegni::TTagliContrassegni(bool init) : SqlRecord(GetStaticName()) {
    // Only the code is set to upper case; the description stays as written.
    CutCode.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTagliContrassegni::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CutCode", CutCode);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Price", Price);
    EndBindData(i);
}

}  // namespace cratestables
