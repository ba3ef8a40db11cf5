/*
 * Ties the fields of a category band to the columns of its table, binding them in the constructor
 * before any initialisation.
 */
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryDetail.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TAdvCategoryDetail, SqlRecord)

TAdvCategoryDetail::TAdvCategoryDetail(bool init) : SqlRecord(GetStaticName()) {
    Category.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAdvCategoryDetail::BindRecord() {
    // The position grows by one per column, so after six columns EndBindData receives the start
    // plus 6.
    int i = GetBindPosition();
    BindDataObj(i++, "CatType", CatType);
    BindDataObj(i++, "Category", Category);
    BindDataObj(i++, "Line", Line);
    BindDataObj(i++, "UpTo", UpTo);
    BindDataObj(i++, "Matured", Matured);
    BindDataObj(i++, "Every", Every);
    EndBindData(i);
}

}  // namespace pacttables
