/*
 * Ties the header of an advertising category to its table; CatType and Category have the same
 * names and types in the band record, TAdvCategoryDetail.
 */
#include "vuvaradezovovuzoviv/dbl/TAdvCategoryHead.h"

namespace pacttables {

IMPLEMENT_DYNCREATE(TAdvCategoryHead, SqlRecord)

TAdvCategoryHead::TAdvCategoryHead(bool init) : SqlRecord(GetStaticName()) {
    // The band record sets its Category the same way, which keeps the two codes comparable.
    Category.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TAdvCategoryHead::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "CatType", CatType);
    BindDataObj(i++, "Category", Category);
    BindDataObj(i++, "Description", Description);
    BindDataObj(i++, "ValidityStartingDate", ValidityStartingDate);
    BindDataObj(i++, "ValidityEndingDate", ValidityEndingDate);
    BindDataObj(i++, "IsMaturedSum", IsMaturedSum);
    EndBindData(i);
}

}  // namespace pacttables
