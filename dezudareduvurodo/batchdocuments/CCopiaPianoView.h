#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace tradebatches {

// The form of the plan copy: plan date, suppliers, new validity.
class TB_EXPORT CCopiaPianoView : public CMasterFormView {
    DECLARE_DYNCREATE(CCopiaPianoView)
public:
    CCopiaPianoView();
    void BuildDataControlLinks() override;
};

}  // namespace tradebatches
