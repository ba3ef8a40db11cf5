/*
 * Ties the link between a sales document and its material movement to the columns of its table.
 */
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TAdvDocument, SqlRecord)

TAdvDocument::TAdvDocument(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    // Init comes after the binding; with init false the record is bound but not initialised.
    if (init) Init();
}

void TAdvDocument::BindRecord() {
    // Eight columns follow, so EndBindData receives the start plus 8.
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "DocType", DocType);
    BindDataObj(i++, "DocDate", DocDate);
    BindDataObj(i++, "DocNo", DocNo);
    BindDataObj(i++, "IsExecuted", IsExecuted);
    BindDataObj(i++, "Material_Id", Material_Id);
    BindDataObj(i++, "MaterialDate", MaterialDate);
    BindDataObj(i++, "IsManual", IsManual);
    EndBindData(i);
}

}  // namespace pacttables
