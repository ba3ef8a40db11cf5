#pragma once
#include "tbgenlib/CBatchFrame.h"

namespace lendbatches {

// The sale wizard's frame: the batch buttons, no toolbar of its own. Start runs the sale as
// the last page's Next does.
class CWizardRizezuduFrame : public CBatchFrame {
    DECLARE_DYNCREATE(CWizardRizezuduFrame)
};

}  // namespace lendbatches
