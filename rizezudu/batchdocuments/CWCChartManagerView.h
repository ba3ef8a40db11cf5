#pragma once
// The chart's form ("WCChart"): the two tabs, the status line and the grid's refresh button.
#include "tbgeneric/Export.h"
#include "tbgenlib/CMasterFormView.h"

namespace lendbatches {

class TB_EXPORT CWCChartManagerView : public CMasterFormView {
    DECLARE_DYNCREATE(CWCChartManagerView)
public:
    CWCChartManagerView();
    void BuildDataControlLinks() override;
};

}  // namespace lendbatches
