/*
 * Links the tab's grid to the stock list held by the document's CDStorageVuoti. The path runs from
 * the UI document to its client document and on to the list, so OnAttachData must have created the
 * list before the controls are linked.
 */
#include "qvserver/components/CStorageVuotiTabDlg.h"

#include "qvserver/components/CDStorageVuoti.h"
#include "qvserver/components/CStorageVuotiBodyEdit.h"
#include "qvserver/components/DBTStorageVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubparts {

IMPLEMENT_DYNCREATE(CStorageVuotiTabDlg, CTabDialog)

CStorageVuotiTabDlg::CStorageVuotiTabDlg() : CTabDialog("StorageVuoti", IDD_STORAGE_VUOTI_TAB) {}

void CStorageVuotiTabDlg::BuildDataControlLinks() {
    const auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    // A UI document of another class leaves this null, which fails the assertion below and ends
    // the method with no grid linked.
    CClientDoc* pClientDoc =
        document ? document->GetClientDoc(RUNTIME_CLASS(CDStorageVuoti)) : nullptr;
    if (!TB_ASSERT(pClientDoc && pClientDoc->IsKindOf((CDStorageVuoti::GetThisClass())),
                   "CStorageVuotiTabDlg::BuildDataControlLinks"))
        return;
    // A batch document has no list to show.
    DBTStorageVuoti* list = static_cast<CDStorageVuoti*>(pClientDoc)->GetDBTStorageVuoti();
    if (!list) return;
    AddLink(IDC_STORAGE_VUOTI_GRID, list, RUNTIME_CLASS(CStorageVuotiBodyEdit), nullptr,
            "StorageVuoti");
}

}  // namespace hubparts
