#include "qvteleaccise/dbl/TCausaliContrassegni.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TCausaliContrassegni, SqlRecord)

TCausaliContrassegni::TCausaliContrassegni(bool init) : SqlRecord(GetStaticName()) {
    Reason.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCausaliContrassegni::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Reason", Reason);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Discharge", Discharge);
    BindDataObj(i++, "IsInternal", IsInternal);
    BindDataObj(i++, "IsExternal", IsExternal);
    EndBindData(i);
}

}  // namespace excisetables
