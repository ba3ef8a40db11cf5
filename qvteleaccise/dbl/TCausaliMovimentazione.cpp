/*
 * Builds the goods movement reason record: sets the code's format, binds five columns and, if
 * asked, calls Init.
 */
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TCausaliMovimentazione, SqlRecord)

TCausaliMovimentazione::TCausaliMovimentazione(bool init) : SqlRecord(GetStaticName()) {
    // Set before binding, so the code is already marked upper case when its column is attached.
    Reason.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCausaliMovimentazione::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Reason", Reason);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Discharge", Discharge);
    BindDataObj(i++, "IsInternal", IsInternal);
    BindDataObj(i++, "IsExternal", IsExternal);
    EndBindData(i);
}

}  // namespace excisetables
