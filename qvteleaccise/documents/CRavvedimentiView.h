/*
 * Declares the correction form's view, which can be created dynamically and links its controls in
 * BuildDataControlLinks.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace exciseforms {

// The voluntary correction's form.
class TB_EXPORT CRavvedimentiView : public CMasterFormView {
    DECLARE_DYNCREATE(CRavvedimentiView)
public:
    CRavvedimentiView();
    void BuildDataControlLinks() override;
};

}  // namespace exciseforms
