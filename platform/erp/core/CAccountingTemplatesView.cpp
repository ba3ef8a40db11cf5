#include "erp/core/CAccountingTemplatesView.h"

namespace erp {

IMPLEMENT_DYNCREATE(CAccountingTemplatesView, CCodeDescriptionView)

}  // namespace erp
