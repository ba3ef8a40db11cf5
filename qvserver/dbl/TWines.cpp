/*
 * Binds the wine data record to its table columns on construction.
 */
#include "qvserver/dbl/TWines.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TWines, SqlRecord)

TWines::TWines(bool init) : SqlRecord(GetStaticName()) {
    // Item is left out here on purpose of its contract: it keeps the given case, so code comparing
    // it with an upper-case item code must allow for that.
    Denomination.SetUpperCase();
    WineCode.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TWines::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Item", Item);
    BindDataObj(i++, "IsRed", IsRed);
    BindDataObj(i++, "IsWhite", IsWhite);
    BindDataObj(i++, "Denomination", Denomination);
    BindDataObj(i++, "WineCode", WineCode);
    BindDataObj(i++, "Liters", Liters);
    BindDataObj(i++, "Region", Region);
    BindDataObj(i++, "Country", Country);
    BindDataObj(i++, "WineType", WineType);
    BindDataObj(i++, "WineSubType", WineSubType);
    EndBindData(i);
}

}  // namespace hubtables
