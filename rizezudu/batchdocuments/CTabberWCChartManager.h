#pragma once
// The chart's two tabs: the selections, and the chart, which opens only after a run.
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace lendbatches {

class TB_EXPORT CTabberWCChartManager : public CTabManager {
    DECLARE_DYNCREATE(CTabberWCChartManager)
public:
    void Customize() override;
};

}  // namespace lendbatches
