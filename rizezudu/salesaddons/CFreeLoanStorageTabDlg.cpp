/*
 * Connects the loan storage tab to its data: from the open document it finds the CDFreeLoanStorage
 * attached to it, takes that object's rows and links them to the grid class that shows them.
 */
#include "rizezudu/salesaddons/CFreeLoanStorageTabDlg.h"

#include "rizezudu/salesaddons/CDFreeLoanStorage.h"
#include "rizezudu/salesaddons/CFreeLoanStorageBodyEdit.h"
#include "rizezudu/salesaddons/DBTFreeLoanStorage.h"
#include "rizezudu/salesaddons/LendSalesHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendsaleshooks {

IMPLEMENT_DYNCREATE(CFreeLoanStorageTabDlg, CTabDialog)

CFreeLoanStorageTabDlg::CFreeLoanStorageTabDlg()
    : CTabDialog("FreeLoanStorage", IDD_FREE_LOAN_STORAGE) {}

void CFreeLoanStorageTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* clientDoc = document ? dynamic_cast<CDFreeLoanStorage*>(
                                     document->GetClientDoc(RUNTIME_CLASS(CDFreeLoanStorage)))
                               : nullptr;
    // A window whose document is of another type, or has no such client document, gets no link at
    // all.
    if (!TB_ASSERT(clientDoc && clientDoc->IsKindOf((CDFreeLoanStorage::GetThisClass())),
                   "CFreeLoanStorageTabDlg::BuildDataControlLinks"))
        return;
    // The rows may be missing even then; the tab then stays without its grid link.
    if (DBTFreeLoanStorage* rows = clientDoc->GetDBTFreeLoanStorage())
        AddLink(IDC_FREE_LOAN_STORAGE, rows, RUNTIME_CLASS(CFreeLoanStorageBodyEdit), nullptr,
                "FreeLoanStorage");
}

}  // namespace lendsaleshooks
