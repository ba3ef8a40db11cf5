/*
 * Declares the parameters form's view, which can be created dynamically and links its controls in
 * BuildDataControlLinks.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace exciseforms {

// The excise parameters' form.
class TB_EXPORT CTeleAcciseDefaultView : public CMasterFormView {
    DECLARE_DYNCREATE(CTeleAcciseDefaultView)
public:
    CTeleAcciseDefaultView();
    void BuildDataControlLinks() override;
};

}  // namespace exciseforms
