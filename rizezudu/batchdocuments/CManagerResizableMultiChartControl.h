#pragma once
// The workload chart on its tab: the host's chart, following the size of the tab.
#include "tbgeneric/Export.h"
#include "tbmultichart/CResizableMultiChartCtrl.h"

namespace lendbatches {

class TB_EXPORT CManagerResizableMultiChartControl : public CResizableMultiChartCtrl {
    DECLARE_DYNCREATE(CManagerResizableMultiChartControl)
};

}  // namespace lendbatches
