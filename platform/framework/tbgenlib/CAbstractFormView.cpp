/*
 * Passes a view's commands on and tells the document when the view's links are built. A command
 * goes to the view's own map, the tab dialogs built so far and the document, and no stage stops
 * the next.
 */
#include "tbgenlib/CAbstractFormView.h"

#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/CUiDocument.h"

IMPLEMENT_DYNAMIC(CAbstractFormView, CParsedForm)

namespace {
// The maps of the tab dialogs built so far, in tab order, nested managers included.
bool DispatchToTabDialogs(const CParsedForm& form, UINT id, int code) {
    bool handled = false;
    for (const auto& control : form.GetControls()) {
        const auto* manager = dynamic_cast<const CTabManager*>(control.get());
        if (!manager) continue;
        for (CTabDialog* dialog : manager->GetBuiltDialogs()) {
            // The call stands left of the || so that it is made even when an earlier dialog has
            // handled the command.
            handled = dialog->OnCmdMsg(id, code) || handled;
            handled = DispatchToTabDialogs(*dialog, id, code) || handled;
        }
    }
    return handled;
}
}  // namespace

bool CAbstractFormView::OnCmdMsg(UINT id, int code) {
    bool own = DispatchOwnMap(id, code);
    own = DispatchToTabDialogs(*this, id, code) || own;
    CUiDocument* document = GetUiDocument();
    // Kept apart from `own`, so the document is asked even after the view handled the command.
    const bool routed = document && document->OnCmdMsg(id, code);
    return own || routed;
}

void CAbstractFormView::OnLinksBuilt() {
    if (CUiDocument* document = GetUiDocument()) document->OnBuildDataControlLinks(this);
}
