/*
 * Declares the window that edits one strip type, with its links built in an override.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace cratesforms {

class TB_EXPORT CTipiContrassegniView : public CMasterFormView {
    DECLARE_DYNCREATE(CTipiContrassegniView)
public:
    CTipiContrassegniView();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
