/*
 * Runs the tab where the user chooses the dates and the technicians of a run. The controls write
 * straight into the document's values, and the change handlers then bring the related values into
 * line. A new technician mode, or dates in the right order, ends in DisableChart, because the
 * chart drawn earlier no longer matches the selections. Each handler fetches the document anew and
 * does nothing without one.
 */
#include "rizezudu/batchdocuments/CWCChartManagerSelectionCriteria.h"

#include "rizezudu/batchdocuments/BDWCChartManager.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/ParsedControls.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CWCChartManagerSelectionCriteria, CTabDialog)

CWCChartManagerSelectionCriteria::CWCChartManagerSelectionCriteria()
    : CTabDialog("WCChartManagerSelectionCriteria", IDD_WCCHART_SELECTION) {
    // The handlers are bound by control id, so these ids must match those linked in
    // BuildDataControlLinks. Both dates share one handler, while the two mode buttons pass a flag
    // that tells which of them changed.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_WCCHART_FROM_DATE, [this] { OnDateChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_WCCHART_TO_DATE, [this] { OnDateChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_WCCHART_ALL_TECHNICIAN,
                 [this] { OnTechnicianModeChanged(false); })
        .Control(EN_VALUE_CHANGED, IDC_WCCHART_SELECTION_TECHNICIAN,
                 [this] { OnTechnicianModeChanged(true); })
        .Control(EN_VALUE_CHANGED, IDC_WCCHART_FROM_TECHNICIAN,
                 [this] { OnFromTechnicianChanged(); });
}

BDWCChartManager* CWCChartManagerSelectionCriteria::GetDocument() {
    return GetDocumentAs<BDWCChartManager>();
}

void CWCChartManagerSelectionCriteria::BuildDataControlLinks() {
    BDWCChartManager* d = GetDocument();
    if (!d) return;
    AddLink(IDC_WCCHART_FROM_DATE, "FromDate", nullptr, &d->GetFromDate(),
            RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_WCCHART_TO_DATE, "ToDate", nullptr, &d->GetToDate(), RUNTIME_CLASS(CDateEdit));
    AddLink(IDC_WCCHART_ALL_TECHNICIAN, "AllTechnician", nullptr, &d->GetAllTechnician(),
            RUNTIME_CLASS(CBoolButton));
    AddLink(IDC_WCCHART_SELECTION_TECHNICIAN, "SelectionTechnician", nullptr,
            &d->GetSelectionTechnician(), RUNTIME_CLASS(CBoolButton));
    // Each end of the range has its own hot link, so the two codes are looked up independently.
    AddLink(IDC_WCCHART_FROM_TECHNICIAN, "FromTechnician", nullptr, &d->GetFromTechnician(),
            RUNTIME_CLASS(CStrEdit), d->GetHKLFromTechnician(), 0);
    AddLink(IDC_WCCHART_TO_TECHNICIAN, "ToTechnician", nullptr, &d->GetToTechnician(),
            RUNTIME_CLASS(CStrEdit), d->GetHKLToTechnician(), 0);
}

void CWCChartManagerSelectionCriteria::OnActivate() {
    if (BDWCChartManager* d = GetDocument()) {
        d->SetStatusChart(STATUS_SELECTION);
        // The grid step is edited on the chart tab, so it is locked while the selections are
        // showing.
        d->GetGridStep().SetReadOnly(true);
    }
}

void CWCChartManagerSelectionCriteria::OnDateChanged() {
    BDWCChartManager* d = GetDocument();
    if (!d) return;
    // An empty end date takes the start date, so filling in only the start selects a single day.
    if (d->GetToDate().IsEmpty()) d->GetToDate() = d->GetFromDate();
    // Tested after the end date has been filled in, so entering the start date first doesn't raise
    // the message.
    if (d->GetFromDate() > d->GetToDate() && !d->GetToDate().IsEmpty()) {
        AfxTBMessageBox(_TB("Date incorrette (data di fine maggione della data di inizio)"), MB_OK);
        return;
    }
    d->DisableChart();
}

// The two buttons of the technicians' mode answer each other as radio buttons do.
void CWCChartManagerSelectionCriteria::OnTechnicianModeChanged(bool selection) {
    BDWCChartManager* d = GetDocument();
    if (!d) return;
    // Only the button that changed is read, since the other still holds its old value. Ticking
    // "all" gives range = false, and so does unticking "selection"; unticking "all" gives true.
    const bool range = selection ? static_cast<bool>(d->GetSelectionTechnician())
                                 : !static_cast<bool>(d->GetAllTechnician());
    // Both values are written from the one result, so exactly one of them is set, even when the
    // user unticks the active button.
    d->GetSelectionTechnician() = range;
    d->GetAllTechnician() = !range;
    // With all technicians chosen the range has no meaning, so its codes are emptied and don't
    // come back when the mode returns to the selection.
    if (!range) {
        d->GetFromTechnician().Clear();
        d->GetToTechnician().Clear();
    }
    // Called once the mode and the codes are settled, so the document works on the new values.
    d->DisableControlsForBatch();
    d->DisableChart();
}

void CWCChartManagerSelectionCriteria::OnFromTechnicianChanged() {
    // The end follows every change of the start, which selects a single technician by default. It
    // also overwrites an end already entered, so a wider range is made by setting the end last.
    if (BDWCChartManager* d = GetDocument()) d->GetToTechnician() = d->GetFromTechnician();
}

}  // namespace lendbatches
