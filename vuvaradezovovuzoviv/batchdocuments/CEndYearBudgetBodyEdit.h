#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace pactbatches {

// The list of reached budget rows: only the choice is typed; rows can be removed.
class TB_EXPORT CEndYearBudgetBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CEndYearBudgetBodyEdit)
public:
    CEndYearBudgetBodyEdit();
    void Customize() override;
};

}  // namespace pactbatches
