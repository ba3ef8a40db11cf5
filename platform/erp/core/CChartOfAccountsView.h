#pragma once
#include "erp/core/CCodeDescriptionView.h"

namespace erp {

// Its form: account 10591, description 10592, type 10593, disabled 10594.
class CChartOfAccountsView : public CCodeDescriptionView {
    DECLARE_DYNCREATE(CChartOfAccountsView)
public:
    CChartOfAccountsView() : CCodeDescriptionView("ChartOfAccounts", 10590) {}
    void BuildDataControlLinks() override;
};

}  // namespace erp
