/*
 * Declares a runtime-creatable master form view whose data control links are set up in an
 * override.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DUserDefaultSalesView : public CMasterFormView {
    DECLARE_DYNCREATE(DUserDefaultSalesView)
public:
    DUserDefaultSalesView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
