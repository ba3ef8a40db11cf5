/*
 * Binds the tab's two controls to data held by the CDMovimentiMagazzino client document attached
 * to the host entry. The edit field writes the branch code into the slave row through the branch
 * link, and the static shows the company name from that link's own record, so the tab itself keeps
 * no state.
 */
#include "rizezudu/inventoryaddons/CMovimentiMagazzinoTabDlg.h"

#include <string>

#include "erp/core/HKLCustSuppBranches.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/inventoryaddons/CDMovimentiMagazzino.h"
#include "rizezudu/inventoryaddons/LendStockHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace lendstockhooks {

IMPLEMENT_DYNCREATE(CMovimentiMagazzinoTabDlg, CTabDialog)

CMovimentiMagazzinoTabDlg::CMovimentiMagazzinoTabDlg()
    : CTabDialog("SediMagazzino", IDD_SEDI_MAGAZZINO) {}

void CMovimentiMagazzinoTabDlg::BuildDataControlLinks() {
    auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument());
    // A missing document and a missing client document both end as null here, so one assert covers
    // the two cases.
    auto* clientDoc = document ? dynamic_cast<CDMovimentiMagazzino*>(
                                     document->GetClientDoc(RUNTIME_CLASS(CDMovimentiMagazzino)))
                               : nullptr;
    if (!TB_ASSERT(clientDoc, "CMovimentiMagazzinoTabDlg::BuildDataControlLinks")) return;
    lendtables::TFreeLoanMovBranch* row = clientDoc->GetFreeLoanMovBranch();
    if (!row) return;
    erp::HKLCustSuppBranches* branches = clientDoc->GetBranchLink();
    AddLink(IDC_MOVIMEN_BRANCH,
            std::string(lendtables::TFreeLoanMovBranch::GetStaticName()) + "_MovimenBranch", row,
            &row->MovimenBranch, RUNTIME_CLASS(CStrEdit), branches);
    // The name belongs to the link's record and not to the stored row, so no row is passed with
    // it.
    if (branches && branches->GetRecord())
        AddLink(IDC_SEDI_RIZEZUDU, "SediRizezudu", nullptr, &branches->GetRecord()->CompanyName,
                RUNTIME_CLASS(CStrStatic));
}

}  // namespace lendstockhooks
