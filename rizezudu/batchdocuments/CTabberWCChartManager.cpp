/*
 * Adds the selection page and the chart page to the chart's tab control, then disables the chart
 * page, so that the user starts from the selections.
 */
#include "rizezudu/batchdocuments/CTabberWCChartManager.h"

#include "rizezudu/batchdocuments/CWCChartManagerDlg.h"
#include "rizezudu/batchdocuments/CWCChartManagerSelectionCriteria.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CTabberWCChartManager, CTabManager)

void CTabberWCChartManager::Customize() {
    AddDialog(RUNTIME_CLASS(CWCChartManagerSelectionCriteria), IDD_WCCHART_SELECTION);
    AddDialog(RUNTIME_CLASS(CWCChartManagerDlg), IDD_WCCHART_CHART);
    EnableDialog(IDD_WCCHART_CHART, false);
}

}  // namespace lendbatches
