/*
 * Form view that ties the inventory-reason document's fields to their controls.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DInventoryReasonsView : public CMasterFormView {
    DECLARE_DYNCREATE(DInventoryReasonsView)
public:
    DInventoryReasonsView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
