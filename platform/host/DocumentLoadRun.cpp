// The "load" road of DocumentRun: a loading form opened from the document being entered, as the
// user opens it from the document's menu, its fields typed, the documents ticked in its list,
// and Start.
#include "host/DocumentRun.h"
#include "host/FormControls.h"
#include "host/HostError.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTBToolBar.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"

void DocumentRun::EnterPageAndLoads(const DocumentDescription& description) {
    if (description.GetLoads().empty()) {
        EnterPage(description.GetPage());
        return;
    }
    // The header first: a loading form lists the documents of the party typed there.
    EnterHeader(description.GetHeader());
    for (const DocumentDescription::Load& load : description.GetLoads()) RunLoad(load);
    EnterLines(description.GetPage());
}

void DocumentRun::RunLoad(const DocumentDescription::Load& load) {
    const std::string where = "\"load\" of " + load.finder;
    CAbstractFormDoc* const target = m_pDocument;
    FormControls* const targetControls = m_pControls;
    CAbstractFormDoc* finder = m_Manager.RunDocument(load.finder, "Default", target);
    if (!finder) throw HostError(where + ": cannot open the loading form");
    // The form's own window is typed into while it is open; the document's again after.
    struct Back {
        DocumentRun& run;
        CAbstractFormDoc* target;
        FormControls* controls;
        CAbstractFormDoc* finder;
        ~Back() {
            run.m_pDocument = target;
            run.m_pControls = controls;
            for (const auto& open : run.m_Manager.GetOpenDocuments())
                if (open.get() == finder) {
                    run.m_Manager.CloseDocument(finder);
                    break;
                }
        }
    } back{*this, target, targetControls, finder};
    CAbstractFormView* view = finder->GetFirstView();
    CBaseFrame* frame = finder->GetMasterFrame();
    if (!view || !frame || !frame->GetToolBar()->HasButton(ID_EXTDOC_BATCH_START))
        throw HostError(where + ": it is no loading form");
    FormControls controls(*view);
    m_pDocument = finder;
    m_pControls = &controls;
    // The form's own fields, as the user fills them before ticking (a customer to list).
    EnterHeader(load.header);
    CBodyEdit* grid = controls.FirstGrid();
    if (!grid) throw HostError(where + ": the form lists no documents");
    for (const DocumentDescription::Load::Document& document : load.documents) {
        const std::string name = document.number.empty() ? std::to_string(document.id)
                                                         : "number \"" + document.number + "\"";
        const int row = FindListedDocument(*grid, document);
        if (row < 0)
            throw HostError(where + ": the form does not offer the document " + name +
                            " for this document");
        TypeCell(*grid, row, "Selected", {"true", true}, where + ", document " + name);
    }
    // What the load reports on the document it fills counts as much as the form's own.
    const Mark mark = GetMark();
    m_pDocument = target;
    const Mark targetMark = GetMark();
    m_pDocument = finder;
    const bool pressed = frame->GetToolBar()->Press(ID_EXTDOC_BATCH_START);
    CCommandBus::Get().Pump();
    if (!pressed || finder->WasBatchRefused() || ErrorsSince(mark))
        throw HostError(where + ": the documents were not loaded" + ReasonsSince(mark));
    m_pDocument = target;
    if (ErrorsSince(targetMark))
        throw HostError(where + ": the documents were not loaded" + ReasonsSince(targetMark));
}

// The row of the form's list that shows the document: by its id, or by its number.
int DocumentRun::FindListedDocument(const CBodyEdit& grid,
                                    const DocumentDescription::Load::Document& document) {
    const ColumnInfo* column =
        FormControls::FindColumn(grid, document.number.empty() ? "DocId" : "DocNo");
    if (!column) return -1;
    for (int row = 0; row < grid.GetRowCount(); ++row) {
        const DataObj* cell = grid.GetCellData(row, *column);
        if (!cell) continue;
        const nlohmann::ordered_json value = ToJson(*cell);
        if (document.number.empty() ? value == document.id : value == document.number) return row;
    }
    return -1;
}
