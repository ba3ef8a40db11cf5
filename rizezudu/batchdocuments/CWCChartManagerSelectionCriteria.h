#pragma once
// The tab "&Criteri di Selezione": the date range and the technicians. A change of what a
// run would select closes the chart tab until the next run.
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace lendbatches {

class BDWCChartManager;

class TB_EXPORT CWCChartManagerSelectionCriteria : public CTabDialog {
    DECLARE_DYNCREATE(CWCChartManagerSelectionCriteria)
public:
    CWCChartManagerSelectionCriteria();
    void BuildDataControlLinks() override;
    void OnActivate() override;

private:
    void OnDateChanged();
    void OnTechnicianModeChanged(bool selection);
    void OnFromTechnicianChanged();
    BDWCChartManager* GetDocument();
};

}  // namespace lendbatches
