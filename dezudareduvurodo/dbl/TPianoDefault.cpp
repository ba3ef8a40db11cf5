/*
 * Binds the parameter columns to their table. A derived row passes `init` as false, binds its own
 * columns after these and then calls Init() itself.
 */
#include "dezudareduvurodo/dbl/TPianoDefault.h"

namespace tradetables {

IMPLEMENT_DYNCREATE(TPianoDefault, SqlRecord)

TPianoDefault::TPianoDefault(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TPianoDefault::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Default_Id", Default_Id);
    BindDataObj(i++, "InvoiceScalare", InvoiceScalare);
    BindDataObj(i++, "AdminScalare", AdminScalare);
    BindDataObj(i++, "CommScalare", CommScalare);
    EndBindData(i);
}

}  // namespace tradetables
