#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace pactpartieshooks {

// "Budget di fine anno": the grid of the customer's budget rows of the year.
class TB_EXPORT CCustomerBudgetTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCustomerBudgetTabDlg)
public:
    CCustomerBudgetTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace pactpartieshooks
