/*
 * Binds a strip type's code and description to their columns.
 */
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TTipiContrassegni, SqlRecord)

TTipiContrassegni::TTipiContrassegni(bool init) : SqlRecord(GetStaticName()) {
    TypeCode.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTipiContrassegni::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "TypeCode", TypeCode);
    BindDataObj(i++, "Description", Description);
    // Receives the index after the last bind, two past the starting position.
    EndBindData(i);
}

}  // namespace cratestables
