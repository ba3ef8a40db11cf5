#pragma once
#include "tbgenlib/CBatchFrame.h"

namespace tradebatches {

// The plan wizard's frame: the batch buttons, and a second toolbar with the select/deselect
// button of the item list. Start on the last page writes the plan as that page's Next does.
class CWizardCreaCommPlanFrame : public CBatchFrame {
    DECLARE_DYNCREATE(CWizardCreaCommPlanFrame)
public:
    bool CreateAuxToolBar() override;
};

}  // namespace tradebatches
