/*
 * Binds the wine code record to its three table columns on construction.
 */
#include "qvserver/dbl/TWineCodes.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TWineCodes, SqlRecord)

TWineCodes::TWineCodes(bool init) : SqlRecord(GetStaticName()) {
    // Only the code is set to upper case; Description and Notes keep their case.
    WineCode.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TWineCodes::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "WineCode", WineCode);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Notes", Notes);
    EndBindData(i);
}

}  // namespace hubtables
