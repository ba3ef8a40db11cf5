/*
 * Declares the company form view, which fills in its control links by overriding
 * BuildDataControlLinks.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DCompanyView : public CMasterFormView {
    DECLARE_DYNCREATE(DCompanyView)
public:
    DCompanyView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
