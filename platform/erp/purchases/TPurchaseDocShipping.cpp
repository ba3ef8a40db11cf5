/*
 * Maps a purchase document's shipping row to its table, branch and summed weights included.
 */
#include "erp/purchases/TPurchaseDocShipping.h"

namespace erp {

IMPLEMENT_DYNCREATE(TPurchaseDocShipping, SqlRecord)

TPurchaseDocShipping::TPurchaseDocShipping(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // The upper-case setting comes first, so Branch already has it when it is bound and
    // initialised.
    Branch.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TPurchaseDocShipping::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "PurchaseDocId", PurchaseDocId);
    BindDataObj(index++, "Branch", Branch);
    BindDataObj(index++, "NetWeight", NetWeight);
    BindDataObj(index++, "GrossWeight", GrossWeight);
    BindDataObj(index++, "GrossVolume", GrossVolume);
    EndBindData(index);
}

}  // namespace erp
