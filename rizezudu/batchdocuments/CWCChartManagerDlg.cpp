/*
 * Runs the chart's tab. The constructor declares the chart control and routes its mouse
 * notifications to OnChartClick; BuildDataControlLinks later attaches the control and keeps a
 * pointer to it. Activating the tab has the document draw the chart, and each handled click is
 * passed to the document as a selection. The tab itself stores no selection.
 */
#include "rizezudu/batchdocuments/CWCChartManagerDlg.h"

#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "rizezudu/batchdocuments/CManagerResizableMultiChartControl.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMenu.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWCChartManagerDlg, CTabDialog)

CWCChartManagerDlg::CWCChartManagerDlg() : CTabDialog("WCChart", IDD_WCCHART_CHART) {
    DeclareTemplateControl(IDC_WCCHART_CHART, "Chart",
                           RUNTIME_CLASS(CManagerResizableMultiChartControl));
    CCommandMap& map = BeginMessageMap();
    // Registers every code between the two constants, so it relies on their numeric order. The
    // code is captured by value, since the loop variable is gone by the time a handler runs.
    for (int code = MCN_LBUTTONDOWN; code <= MCN_CORNERHEADERCLICK; ++code)
        map.Control(code, IDC_WCCHART_CHART, [this, code] { OnChartClick(code); });
}

BDWCChartManager* CWCChartManagerDlg::GetDocument() {
    return GetDocumentAs<BDWCChartManager>();
}

void CWCChartManagerDlg::BuildDataControlLinks() {
    BDWCChartManager* d = GetDocument();
    if (!d) return;
    AddLink(IDC_WCCHART_GRID_STEP, "GridStep", nullptr, &d->GetGridStep(),
            RUNTIME_CLASS(CDoubleEdit));
    // Null if the control isn't of the expected class; OnChartClick then ignores the clicks.
    m_pChart = dynamic_cast<CManagerResizableMultiChartControl*>(
        SubclassTemplateControl(IDC_WCCHART_CHART));
}

void CWCChartManagerDlg::OnActivate() {
    BDWCChartManager* d = GetDocument();
    if (!d) return;
    // The status is set before drawing, so the document already knows that the chart tab is
    // showing when it fills the chart.
    d->SetStatusChart(STATUS_CHART_TAB);
    d->FillBarChart();
}

void CWCChartManagerDlg::OnChartClick(int code) {
    BDWCChartManager* d = GetDocument();
    // Notifications are registered in the constructor, before the chart pointer is set, so both
    // pointers are tested.
    if (!d || !m_pChart) return;
    const MultiChartEventArguments& event = m_pChart->GetEventArguments();
    switch (code) {
        case MCN_LBUTTONDOWN:
            d->SetSelection(event.row, event.col, event.bar);
            break;
        case MCN_RBUTTONDOWN: {
            // The right button selects too, before the menu opens, so the detail command refers to
            // the bar under the mouse and not to an earlier selection.
            d->SetSelection(event.row, event.col, event.bar);
            CMenu menu;
            menu.CreatePopupMenu();
            menu.AppendMenu(MF_STRING, ID_WCCHART_SHOW_DETAIL, _TB("Visualizza Impegni Tecnico"));
            // The tab's window lies at the top left of the screen the model has.
            const CPoint at = m_pChart->GetPosLastClick();
            // The command chosen goes to the notify target, not to a handler in this class.
            menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, at.x, at.y, GetNotifyTarget());
            break;
        }
        case MCN_ROWHEADERCLICK:
            // A click on a header names only a row or a column, so only that part is passed on.
            d->SetSelectedRow(event.row);
            break;
        case MCN_COLHEADERCLICK:
            d->SetSelectedCol(event.col);
            break;
        case MCN_CORNERHEADERCLICK:
            // Row, column and bar are counted from 0, so -1 in all three points at no bar.
            d->SetSelection(-1, -1, -1);
            break;
        // The loop in the constructor may register codes that have no case here; they change
        // nothing.
        default:
            break;
    }
}

}  // namespace lendbatches
