/*
 * Extends the supplier document with its excise codes. OnAttachData creates the slave that holds
 * the supplier's own code, and Customize adds the tab whose field is bound to it.
 * CustomizeBodyEdit adds the branches' code as a grid column, which needs the master document
 * stored by OnAttachData.
 */
#include "qvteleaccise/custsuppaddons/CDCustSuppAccise.h"

#include "erp/core/DBTCustSuppBranches.h"
#include "erp/core/TCustSuppBranches.h"
#include "qvteleaccise/custsuppaddons/CCustSuppAcciseTabDlg.h"
#include "qvteleaccise/custsuppaddons/DBTCustSuppAccise.h"
#include "qvteleaccise/custsuppaddons/PartiesHooksIds.h"
#include "qvteleaccise/dbl/TAcciseBranchesAddOn.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CAbstractFormDoc.h"

namespace excisepartieshooks {

IMPLEMENT_DYNCREATE(CDCustSuppAccise, CClientDoc)

CDCustSuppAccise::CDCustSuppAccise() {
    SetMsgRoutingMode(true);
}

// Null until OnAttachData has created the slave, so callers must check the result.
excisetables::TCustSuppAccise* CDCustSuppAccise::GetCustSuppAccise() const {
    return m_pDBT ? m_pDBT->GetCustSuppAccise() : nullptr;
}

bool CDCustSuppAccise::OnAttachData() {
    m_pMasterDoc = GetMasterDocument();
    m_pDBT = new DBTCustSuppAccise(m_pMasterDoc);
    return AttachDBTSlave(m_pDBT);
}

void CDCustSuppAccise::Customize() {
    AddTabDialog(IDD_CUSTSUPP_ACCISE, RUNTIME_CLASS(CCustSuppAcciseTabDlg), "CTabberSuppliers", -1);
}

void CDCustSuppAccise::CustomizeBodyEdit(CBodyEdit* bodyEdit) {
    if (!bodyEdit || !m_pMasterDoc) return;
    // The grid is recognised by its class name, ignoring case; other grids are left as they are.
    if (CompareNoCase(bodyEdit->GetRuntimeClass()->m_lpszClassName, "CCustSuppBranchesEdit") != 0)
        return;
    const auto* branches = dynamic_cast<erp::DBTCustSuppBranches*>(
        m_pMasterDoc->GetDBTObject(RUNTIME_CLASS(erp::DBTCustSuppBranches)));
    // The column is bound to a field of the prototype record, not to the record of one branch.
    erp::TCustSuppBranches* branch = branches ? branches->GetPrototype() : nullptr;
    auto* codes = branch ? AddOnFieldsOf<excisetables::TAcciseBranchesAddOn>(branch) : nullptr;
    // No column is added when the branches or their extra fields are not found.
    if (!codes) return;
    bodyEdit->AddColumn("AccisaCode", _TB("Codice Accisa"), 0, IDC_BRANCH_ACCISA_CODE,
                        &codes->QV_AccisaCode, RUNTIME_CLASS(CStrEdit));
}

}  // namespace excisepartieshooks
