/*
 * Places the contracts grid on its tab, binding the contract list held by the CDContrattiRizezudu
 * client document to a CContrattiRizezuduBodyEdit.
 */
#include "rizezudu/custsuppaddons/CContrattiRizezuduTabDlg.h"

#include "rizezudu/custsuppaddons/CContrattiRizezuduBodyEdit.h"
#include "rizezudu/custsuppaddons/CDContrattiRizezudu.h"
#include "rizezudu/custsuppaddons/DBTContractList.h"
#include "rizezudu/custsuppaddons/LendPartiesHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendpartieshooks {

IMPLEMENT_DYNCREATE(CContrattiRizezuduTabDlg, CTabDialog)

CContrattiRizezuduTabDlg::CContrattiRizezuduTabDlg()
    : CTabDialog("ContrattiRizezudu", IDD_CONTRATTI_RIZEZUDU) {}

// The list is reached in two steps, from the dialog's document to its client document and from
// there to the list; a failed cast at either step ends in a null clientDoc.
void CContrattiRizezuduTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* clientDoc = document ? dynamic_cast<CDContrattiRizezudu*>(
                                     document->GetClientDoc(RUNTIME_CLASS(CDContrattiRizezudu)))
                               : nullptr;
    // Without the client document there is nothing to bind, so the assertion is raised and the tab
    // stays without a grid.
    if (!TB_ASSERT(clientDoc, "CContrattiRizezuduTabDlg::BuildDataControlLinks")) return;
    // The list is null until OnAttachData has created it; in that case no link is added.
    if (DBTContractList* list = clientDoc->GetDBTContractList())
        AddLink(IDC_CONTRATTI_RIZEZUDU, list, RUNTIME_CLASS(CContrattiRizezuduBodyEdit), nullptr,
                "ContrattiRizezudu", _TB("ContrattiRizezudu"));
}

}  // namespace lendpartieshooks
