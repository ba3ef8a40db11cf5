/*
 * Declares the window that edits one tribute code, with its links built in an override.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace cratesforms {

class TB_EXPORT CTributiView : public CMasterFormView {
    DECLARE_DYNCREATE(CTributiView)
public:
    CTributiView();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
