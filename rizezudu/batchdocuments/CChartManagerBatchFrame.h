#pragma once
// The chart's window: the batch frame with a second toolbar of the two zoom buttons.
#include "tbgeneric/Export.h"
#include "tbgenlib/CBatchFrame.h"

namespace lendbatches {

class TB_EXPORT CChartManagerBatchFrame : public CBatchFrame {
    DECLARE_DYNCREATE(CChartManagerBatchFrame)
public:
    bool CreateAuxToolBar() override;
};

}  // namespace lendbatches
