#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace erp {

// The deferred-invoicing window: the selection, the run's options and the invoice date.
class TB_EXPORT CDeferredInvoicingView : public CMasterFormView {
    DECLARE_DYNCREATE(CDeferredInvoicingView)
public:
    CDeferredInvoicingView();
    void BuildDataControlLinks() override;
};

}  // namespace erp
