/*
 * Declares the window that edits one strip cut: its code, its description and its price.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace cratesforms {

class TB_EXPORT CTagliContrassegniView : public CMasterFormView {
    DECLARE_DYNCREATE(CTagliContrassegniView)
public:
    CTagliContrassegniView();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
