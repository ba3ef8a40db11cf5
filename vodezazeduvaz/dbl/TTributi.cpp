/*
 * Binds a tribute's code and description to their columns.
 */
#include "vodezazeduvaz/dbl/TTributi.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TTributi, SqlRecord)

TTributi::TTributi(bool init) : SqlRecord(GetStaticName()) {
    Tribute.SetUpperCase();
    // Binding comes first, so Init works on a bound record.
    BindRecord();
    if (init) Init();
}

void TTributi::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Tribute", Tribute);
    BindDataObj(i++, "Description", Description);
    EndBindData(i);
}

}  // namespace cratestables
