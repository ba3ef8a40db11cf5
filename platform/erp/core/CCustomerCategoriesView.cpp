/*
 * Makes the view creatable from its run-time class; the base links its boxes.
 */
#include "erp/core/CCustomerCategoriesView.h"

namespace erp {

IMPLEMENT_DYNCREATE(CCustomerCategoriesView, CCodeDescriptionView)

}  // namespace erp
