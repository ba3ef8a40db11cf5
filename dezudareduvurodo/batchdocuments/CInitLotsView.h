#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace tradebatches {

// The form of the inventory lot initialisation: lot code, description, storage, the button
// that generates the lots, and the items.
class TB_EXPORT CInitLotsView : public CMasterFormView {
    DECLARE_DYNCREATE(CInitLotsView)
public:
    CInitLotsView();
    void BuildDataControlLinks() override;
};

}  // namespace tradebatches
