/*
 * Declares the form view that shows an item-customer document and its tabs.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DItemsCustomersView : public CMasterFormView {
    DECLARE_DYNCREATE(DItemsCustomersView)
public:
    DItemsCustomersView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
