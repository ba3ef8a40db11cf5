#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The supplier's branches, in the grid the customers' branches use ("CCustSuppBranchesEdit").
class CSupplierBranchesTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CSupplierBranchesTabDialog)
public:
    CSupplierBranchesTabDialog();
    void BuildDataControlLinks() override;
};

}  // namespace erp
