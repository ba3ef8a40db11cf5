#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace pactpartieshooks {

// The budget rows' grid ("BudgetCliForCategoria"); the code column's lookup follows the
// scope of the row the user is on.
class TB_EXPORT CCustomerBudgetBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CCustomerBudgetBodyEdit)
public:
    CCustomerBudgetBodyEdit() : CBodyEdit("BudgetCliForCategoria") {}
    void Customize() override;
};

}  // namespace pactpartieshooks
