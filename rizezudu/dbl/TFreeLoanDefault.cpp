/*
 * Sets up the row of module parameters: the key and the four reason codes are marked upper case,
 * the fields are bound, and Init runs last if asked.
 */
#include "rizezudu/dbl/TFreeLoanDefault.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TFreeLoanDefault, SqlRecord)

TFreeLoanDefault::TFreeLoanDefault(bool init) : SqlRecord(GetStaticName()) {
    // The key is a text here, unlike the numeric Document_Id of TFreeLoanMovBranch.
    Document_Id.SetUpperCase();
    DeliveryReason.SetUpperCase();
    ReturnReason.SetUpperCase();
    InventoryReason.SetUpperCase();
    SellReason.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TFreeLoanDefault::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DeliveryReason", DeliveryReason);
    BindDataObj(i++, "ReturnReason", ReturnReason);
    BindDataObj(i++, "InventoryReason", InventoryReason);
    // FreeLoanStorage and Reference are not marked upper case by the constructor, unlike the
    // reasons bound above.
    BindDataObj(i++, "FreeLoanStorage", FreeLoanStorage);
    BindDataObj(i++, "Reference", Reference);
    BindDataObj(i++, "PrintContract", PrintContract);
    BindDataObj(i++, "SellReason", SellReason);
    BindDataObj(i++, "DeleteRizezudu", DeleteRizezudu);
    BindDataObj(i++, "DeleteContratti", DeleteContratti);
    EndBindData(i);
}

}  // namespace lendtables
