/*
 * Binds an excise register's code, description, fiscal position, guarantee percentage and register
 * reference to their columns.
 */
#include "qvteleaccise/dbl/TRegistri.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TRegistri, SqlRecord)

TRegistri::TRegistri(bool init) : SqlRecord(GetStaticName()) {
    RegisterType.SetUpperCase();
    // Set to upper case like RegisterType, so both register fields are written the same way.
    RegisterRef.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TRegistri::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "RegisterType", RegisterType);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "FiscalPosition", FiscalPosition);
    BindDataObj(i++, "PercGuarantee", PercGuarantee);
    BindDataObj(i++, "RegisterRef", RegisterRef);
    EndBindData(i);
}

}  // namespace excisetables
