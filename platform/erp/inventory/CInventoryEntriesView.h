#pragma once
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The entry's window: the header controls and the tab manager with the lines.
class CInventoryEntriesView : public CMasterFormView {
    DECLARE_DYNCREATE(CInventoryEntriesView)
public:
    CInventoryEntriesView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
