/*
 * Declares the storage form view, which fills in its control links by overriding
 * BuildDataControlLinks.
 */
#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

class DStoragesView : public CMasterFormView {
    DECLARE_DYNCREATE(DStoragesView)
public:
    DStoragesView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
