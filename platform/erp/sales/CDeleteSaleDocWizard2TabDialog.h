#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The options: empty here, the libraries add theirs.
class TB_EXPORT CDeleteSaleDocWizard2TabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CDeleteSaleDocWizard2TabDialog)
public:
    CDeleteSaleDocWizard2TabDialog();
};

}  // namespace erp
