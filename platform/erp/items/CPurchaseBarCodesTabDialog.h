#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The item's tab of the bar codes it is bought under: the grid "CPurchaseBarCodesBodyEdit"
// ("PurchaseBarCodes"), one code a row; libraries add their columns to the grid.
class CPurchaseBarCodesTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseBarCodesTabDialog)
public:
    CPurchaseBarCodesTabDialog();
    void BuildDataControlLinks() override;
};

}  // namespace erp
