#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The kinds of purchase document to delete.
class TB_EXPORT CDeletePurchaseDocWizard1TabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CDeletePurchaseDocWizard1TabDialog)
public:
    CDeletePurchaseDocWizard1TabDialog();
    void BuildDataControlLinks() override;
};

}  // namespace erp
