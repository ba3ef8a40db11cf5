/*
 * Makes the view creatable from its run-time class; the base links its boxes.
 */
#include "erp/core/CPaymentTermsView.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPaymentTermsView, CCodeDescriptionView)

}  // namespace erp
