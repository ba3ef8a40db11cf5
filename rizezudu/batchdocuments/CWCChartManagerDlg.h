#pragma once
// The tab "&Istogramma": the chart and its grid step. Shown, it draws the chart of the last
// run at the level chosen; a click on the chart selects a bar, and the right button offers
// the interventions behind it.
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendbatches {

class BDWCChartManager;
class CManagerResizableMultiChartControl;

class TB_EXPORT CWCChartManagerDlg : public CTabDialog {
    DECLARE_DYNCREATE(CWCChartManagerDlg)
public:
    CWCChartManagerDlg();
    void BuildDataControlLinks() override;
    void OnActivate() override;
    CManagerResizableMultiChartControl* GetChart() const { return m_pChart; }

private:
    void OnChartClick(int code);
    BDWCChartManager* GetDocument();

    CManagerResizableMultiChartControl* m_pChart = nullptr;
};

}  // namespace lendbatches
