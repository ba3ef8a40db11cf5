/*
 * Builds the outer form of the workload chart: a processing text, the button that refreshes the
 * grid step, and the tab control with the selections and the chart. The controls of the two tabs
 * are linked by their own dialogs, not here.
 */
#include "rizezudu/batchdocuments/CWCChartManagerView.h"

#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "rizezudu/batchdocuments/CTabberWCChartManager.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWCChartManagerView, CMasterFormView)

CWCChartManagerView::CWCChartManagerView() : CMasterFormView("WCChart", IDD_WCCHART_MANAGER) {}

void CWCChartManagerView::BuildDataControlLinks() {
    auto* d = GetDocumentAs<BDWCChartManager>();
    if (!d) return;
    AddLink(IDC_WCCHART_PROCESSING, "Processing", nullptr, &d->GetProcessing(),
            RUNTIME_CLASS(CStrStatic));
    // The button is linked to a document value of its own; the grid step it refers to is edited on
    // the chart tab.
    AddLink(IDC_WCCHART_REFRESH, "RefreshGridStep", nullptr, &d->GetRefreshGridStep(),
            RUNTIME_CLASS(CPushButton));
    AddTabManager(IDC_WCCHART_TABBER, RUNTIME_CLASS(CTabberWCChartManager), "WCChart");
}

}  // namespace lendbatches
