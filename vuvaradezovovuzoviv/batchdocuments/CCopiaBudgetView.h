#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace pactbatches {

// The budget copy's form: the two years, the customer, salesperson and category ranges, the
// list of customers and the copy button.
class TB_EXPORT CCopiaBudgetView : public CMasterFormView {
    DECLARE_DYNCREATE(CCopiaBudgetView)
public:
    CCopiaBudgetView();
    void BuildDataControlLinks() override;
};

}  // namespace pactbatches
