#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The options: empty here, the libraries add theirs.
class TB_EXPORT CDeletePurchaseDocWizard2TabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CDeletePurchaseDocWizard2TabDialog)
public:
    CDeletePurchaseDocWizard2TabDialog();
};

}  // namespace erp
