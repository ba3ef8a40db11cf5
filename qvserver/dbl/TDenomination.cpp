/*
 * Binds the three text columns of a denomination to its table, setting upper case on the code
 * first and running Init last, when asked.
 */
#include "qvserver/dbl/TDenomination.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TDenomination, SqlRecord)

TDenomination::TDenomination(bool init) : SqlRecord(GetStaticName()) {
    Denomination.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TDenomination::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Denomination", Denomination);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "Notes", Notes);
    EndBindData(i);
}

}  // namespace hubtables
