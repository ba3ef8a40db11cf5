#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The fulfilment window: the customer, the note's date and reason, the orders listed.
class TB_EXPORT CSaleOrdersFulfilmentView : public CMasterFormView {
    DECLARE_DYNCREATE(CSaleOrdersFulfilmentView)
public:
    CSaleOrdersFulfilmentView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
