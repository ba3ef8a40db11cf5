/*
 * Binds a tax code with its description and percentage; the constructor sets only the code to
 * upper case.
 */
#include "erp/items/TTaxCodes.h"

namespace erp {

IMPLEMENT_DYNCREATE(TTaxCodes, SqlRecord)

TTaxCodes::TTaxCodes(bool init) : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    TaxCode.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TTaxCodes::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "TaxCode", TaxCode);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "Percentage", Percentage);
    // The index is now one past the Percentage position.
    EndBindData(index);
}

}  // namespace erp
