/*
 * Declares the wizard page for the item range and price list, created at run time through its
 * dynamic class.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

class TB_EXPORT CDataInsertionMasterPriceListPage : public CTabDialog {
    DECLARE_DYNCREATE(CDataInsertionMasterPriceListPage)
public:
    CDataInsertionMasterPriceListPage();
    void BuildDataControlLinks() override;
};

}  // namespace erp
