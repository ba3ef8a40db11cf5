/*
 * Binds the numbering row of a register and fiscal year, with the register code set to upper case
 * first.
 */
#include "qvteleaccise/dbl/TProtocolliRegistro.h"

namespace excisetables {

IMPLEMENT_DYNCREATE(TProtocolliRegistro, SqlRecord)

TProtocolliRegistro::TProtocolliRegistro(bool init) : SqlRecord(GetStaticName()) {
    RegisterType.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TProtocolliRegistro::BindRecord() {
    int i = GetBindPosition();
    // This column and FiscalYear form the pair that TRProtocolliRegistro searches by.
    BindDataObj(i++, "RegisterType", RegisterType);
    BindDataObj(i++, "FiscalYear", FiscalYear);
    BindDataObj(i++, "ProtocolNo", ProtocolNo);
    BindDataObj(i++, "RegisterLine", RegisterLine);
    EndBindData(i);
}

}  // namespace excisetables
