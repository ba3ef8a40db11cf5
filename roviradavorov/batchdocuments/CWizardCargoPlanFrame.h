#pragma once
#include "tbgenlib/CBatchFrame.h"

namespace haulbatches {

// The wizard's frame: the batch buttons, no toolbar of its own. Start runs the wizard as its
// last page's Next does.
class CWizardCargoPlanFrame : public CBatchFrame {
    DECLARE_DYNCREATE(CWizardCargoPlanFrame)
};

}  // namespace haulbatches
