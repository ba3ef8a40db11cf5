/*
 * Declares the wizard page for the operation, its markup or amount and the rounding, created
 * through its dynamic class.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

class TB_EXPORT CEditOperationsOnPriceEDiscountPage : public CTabDialog {
    DECLARE_DYNCREATE(CEditOperationsOnPriceEDiscountPage)
public:
    CEditOperationsOnPriceEDiscountPage();
    void BuildDataControlLinks() override;
};

}  // namespace erp
