/*
 * Goes from the document's first view through the tab manager and its active tab down to the lines
 * grid, and sends the notification only when each step and the column are found.
 */
#include "qvserver/components/PalletsNotice.h"

#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubparts {

void NotifyPalletsChanged(CAbstractFormDoc* document, UINT tabManagerId, UINT bodyEditId,
                          UINT targetId) {
    CAbstractFormView* view = document ? document->GetFirstView() : nullptr;
    if (!view) return;
    // A dynamic_cast of null gives null, so a missing control needs no test of its own.
    auto* tabManager = dynamic_cast<CTabManager*>(view->FindControl(tabManagerId));
    CTabDialog* dialog = tabManager ? tabManager->GetActiveDlg() : nullptr;
    const auto* grid = dialog ? dynamic_cast<CBodyEdit*>(dialog->GetDlgItem(bodyEditId)) : nullptr;
    if (!grid || !grid->GetColumn(targetId)) return;
    AfxSendCommand(view, targetId, EN_VALUE_CHANGED);
}

}  // namespace hubparts
