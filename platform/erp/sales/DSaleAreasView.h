/*
 * Declares the form view that shows one sales area.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DSaleAreasView : public CMasterFormView {
    DECLARE_DYNCREATE(DSaleAreasView)
public:
    DSaleAreasView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
