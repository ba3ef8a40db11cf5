/*
 * The page for the price and discount agreed with a customer for an item.
 */
#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

class CItemCustomersConditionsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CItemCustomersConditionsTabDlg)
public:
    CItemCustomersConditionsTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
