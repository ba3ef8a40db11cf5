/*
 * Declares the salesperson form view, which fills in its control links by overriding
 * BuildDataControlLinks.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DSalesPeopleView : public CMasterFormView {
    DECLARE_DYNCREATE(DSalesPeopleView)
public:
    DSalesPeopleView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
