/*
 * Maps the shipping row of a sales document to its table columns, with the branch and carrier
 * codes set to upper case before binding.
 */
#include "erp/sales/TSaleDocShipping.h"

namespace erp {

IMPLEMENT_DYNCREATE(TSaleDocShipping, SqlRecord)

TSaleDocShipping::TSaleDocShipping(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    Branch.SetUpperCase();
    Carrier.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TSaleDocShipping::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "SaleDocId", SaleDocId);
    BindDataObj(index++, "Branch", Branch);
    BindDataObj(index++, "Carrier", Carrier);
    // These three are stored sums of the goods lines, so they must be brought up to date when
    // those lines change.
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    BindDataObj(index++, "NoOfPackages", NoOfPackages);
    EndBindData(index);
}

}  // namespace erp
