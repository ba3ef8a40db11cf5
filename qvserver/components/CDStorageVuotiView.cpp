/*
 * Builds the stock window from a single tab manager and leaves the tabs themselves to the tabber
 * class it names.
 */
#include "qvserver/components/CDStorageVuotiView.h"

#include "qvserver/components/CStorageVuotiTabber.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CDStorageVuotiView, CSlaveFormView)

CDStorageVuotiView::CDStorageVuotiView() : CSlaveFormView("StorageVuoti", IDD_STORAGE_VUOTI_VIEW) {}

void CDStorageVuotiView::BuildDataControlLinks() {
    AddTabManager(IDC_STORAGE_VUOTI_TABBER, RUNTIME_CLASS(CStorageVuotiTabber), "StorageVuoti");
}

}  // namespace hubparts
