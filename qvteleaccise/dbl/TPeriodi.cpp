/*
 * Binds a period's code, set to upper case first, and its description to their columns, then runs
 * Init if asked.
 */
#include "qvteleaccise/dbl/TPeriodi.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TPeriodi, SqlRecord)

TPeriodi::TPeriodi(bool init) : SqlRecord(GetStaticName()) {
    Period.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TPeriodi::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Period", Period);
    BindDataObj(i++, "Description", Description);
    EndBindData(i);
}

}  // namespace excisetables
