/*
 * Declares the supplier form view, which fills in its control links by overriding
 * BuildDataControlLinks.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DSuppliersView : public CMasterFormView {
    DECLARE_DYNCREATE(DSuppliersView)
public:
    DSuppliersView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
