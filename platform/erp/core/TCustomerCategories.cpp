/*
 * Binds a category's code and description to their columns.
 */
#include "erp/core/TCustomerCategories.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustomerCategories, SqlRecord)

TCustomerCategories::TCustomerCategories(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // Upper case here matches the Category of TCustSuppCustomerOptions, which is set up the same
    // way.
    Category.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustomerCategories::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "Category", Category);
    BindDataObj(index++, "Description", Description);
    EndBindData(index);
}

}  // namespace erp
