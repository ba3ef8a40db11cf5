/*
 * Declares the item tab that holds the price list grid.
 */
#pragma once
#include "tbgenlib/CTabDialog.h"

namespace erp {

class CItemsPriceListsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CItemsPriceListsTabDlg)
public:
    CItemsPriceListsTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace erp
