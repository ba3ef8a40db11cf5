/*
 * Adds the CStorageVuotiTabDlg page to the tab manager, by runtime class and resource id, when
 * Customize runs.
 */
#include "qvserver/components/CStorageVuotiTabber.h"

#include "qvserver/components/CStorageVuotiTabDlg.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CStorageVuotiTabber, CTabManager)

void CStorageVuotiTabber::Customize() {
    AddDialog(RUNTIME_CLASS(CStorageVuotiTabDlg), IDD_STORAGE_VUOTI_TAB);
}

}  // namespace hubparts
