/*
 * Ties the movement header to its table; TRAdvMaterialIdDoc later reads this record by its
 * Document_Id.
 */
#include "vuvaradezovovuzoviv/dbl/TAdvMaterialHead.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TAdvMaterialHead, SqlRecord)

TAdvMaterialHead::TAdvMaterialHead(bool init) : SqlRecord(GetStaticName()) {
    // The line record gives its own Customer the same setting, so header and line agree on the
    // case of the code.
    Customer.SetUpperCase();
    Salesperson.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAdvMaterialHead::BindRecord() {
    // Eleven columns are bound from here, so EndBindData receives the start plus 11.
    int i = GetBindPosition();
    BindDataObj(i++, "Material_Id", Material_Id);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "IsManual", IsManual);
    BindDataObj(i++, "Salesperson", Salesperson);
    BindDataObj(i++, "TotTaxableAmount", TotTaxableAmount);
    BindDataObj(i++, "TotPayableAmount", TotPayableAmount);
    EndBindData(i);
}

}  // namespace pacttables
