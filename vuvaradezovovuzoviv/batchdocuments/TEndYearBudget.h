#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "vuvaradezovovuzoviv/dbl/TCustomerBudget.h"

namespace pactbatches {

// A reached budget row in the wizard's list: the row, whether it is chosen for a credit note,
// and the customer's name. Never stored.
class TB_EXPORT TEndYearBudget : public pacttables::TCustomerBudget {
    DECLARE_DYNCREATE(TEndYearBudget)
public:
    explicit TEndYearBudget(bool init = true);
    TB_RECORD_COPY(TEndYearBudget)

    DataBool l_Sel;
    DataStr l_CompanyName;
};

}  // namespace pactbatches
