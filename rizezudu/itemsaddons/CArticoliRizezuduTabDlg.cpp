/*
 * Shows an item's loan record and its intervention plan on a tab of the host document's window.
 * The tab keeps no data of its own: it finds the client document attached to the host and binds
 * its controls to that one's DBTs.
 */
#include "rizezudu/itemsaddons/CArticoliRizezuduTabDlg.h"

#include "rizezudu/dbl/TFreeLoanItems.h"
#include "rizezudu/itemsaddons/CDArticoliRizezudu.h"
#include "rizezudu/itemsaddons/CInterventiArticoliBodyEdit.h"
#include "rizezudu/itemsaddons/DBTFreeLoanItems.h"
#include "rizezudu/itemsaddons/DBTInterventionItems.h"
#include "rizezudu/itemsaddons/LendItemsHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace lenditemshooks {

// Lets the framework create the tab from its runtime class, which needs the constructor without
// arguments.
IMPLEMENT_DYNCREATE(CArticoliRizezuduTabDlg, CTabDialog)

CArticoliRizezuduTabDlg::CArticoliRizezuduTabDlg()
    : CTabDialog("ArticoliRizezudu", IDD_ARTICOLI_RIZEZUDU) {}

std::string CArticoliRizezuduTabDlg::GetTitle() const {
    return _TB("Rizezudu");
}

void CArticoliRizezuduTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    auto* clientDoc = document ? dynamic_cast<CDArticoliRizezudu*>(
                                     document->GetClientDoc(RUNTIME_CLASS(CDArticoliRizezudu)))
                               : nullptr;
    // A missing host document and a missing client document both end here, and the tab is left
    // without links.
    if (!TB_ASSERT(clientDoc, "CArticoliRizezuduTabDlg::BuildDataControlLinks")) return;
    // The two DBTs are tested separately, so one that is absent does not keep the other's controls
    // from being linked.
    if (DBTFreeLoanItems* loan = clientDoc->GetDBTFreeLoanItems()) {
        lendtables::TFreeLoanItems* row = loan->GetFreeLoanItems();
        const std::string table = lendtables::TFreeLoanItems::GetStaticName();
        // The control is bound to the address of the row's own field, so the row must stay in
        // place while the link is used.
        AddLink(IDC_IN_RIZEZUDU, table + "_IsFreeLoan", row, &row->IsFreeLoan,
                RUNTIME_CLASS(CBoolButton));
        AddLink(IDC_AMMORTAMENTO, table + "_Amortization", row, &row->Amortization,
                RUNTIME_CLASS(CMoneyEdit));
    }
    if (DBTInterventionItems* plan = clientDoc->GetDBTInterventionItems())
        AddLink(IDC_INTERVENTI_ARTICOLI, plan, RUNTIME_CLASS(CInterventiArticoliBodyEdit), nullptr,
                "DocVuoti", _TB("InterventiArticoli"));
}

}  // namespace lenditemshooks
