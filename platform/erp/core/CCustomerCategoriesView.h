/*
 * Declares a form that gives the code and description view a name and dialog number, and nothing
 * else.
 */
#pragma once
#include "erp/core/CCodeDescriptionView.h"

namespace erp {

// Its form: code 10551, description 10552.
class CCustomerCategoriesView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CCustomerCategoriesView)
public:
    CCustomerCategoriesView() : CCodeDescriptionView("CustomerCategories", 10550) {}
};

}  // namespace erp
