/*
 * Ties a movement line to its table: the constructor sets the case of the code fields, binds the
 * fields in order and then initialises them if asked.
 */
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialDetail.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TAdvMaterialDetail, SqlRecord)

TAdvMaterialDetail::TAdvMaterialDetail(bool init) : SqlRecord(GetStaticName()) {
    Customer.SetUpperCase();
    UoM.SetUpperCase();
    Item.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAdvMaterialDetail::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Material_Id", Material_Id);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "TotDocument", TotDocument);
    BindDataObj(i++, "Matured", Matured);
    BindDataObj(i++, "Qty", Qty);
    BindDataObj(i++, "AdvStatus", AdvStatus);
    BindDataObj(i++, "UoM", UoM);
    BindDataObj(i++, "Item", Item);
    // This field goes through BindLocalDataObj, unlike the fourteen above, yet it still takes a
    // position: EndBindData receives the start plus 15.
    BindLocalDataObj(i++, "l_Description", l_Description, 128);
    EndBindData(i);
}

}  // namespace pacttables
