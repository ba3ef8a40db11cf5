#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The window of every loading form: the customer, the target and the documents listed.
class TB_EXPORT CDocumentsLoadingView : public CMasterFormView {
    DECLARE_DYNCREATE(CDocumentsLoadingView)
public:
    CDocumentsLoadingView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
