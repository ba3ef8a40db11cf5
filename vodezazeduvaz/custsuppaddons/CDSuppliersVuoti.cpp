/*
 * Adds the deposit settings to the suppliers document. Attaching creates the settings block and
 * the account lookup, which the tab dialog later fetches from here. When a supplier is loaded the
 * lookup follows its stored account, and the exemption flag decides whether that account may be
 * edited. Attaching has to come first: the later steps do nothing while the settings block is
 * null.
 */
#include "vodezazeduvaz/custsuppaddons/CDSuppliersVuoti.h"

#include "erp/core/DSuppliers.h"
#include "erp/core/HKLChartOfAccountsByAccountType.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CCommandMap.h"
#include "vodezazeduvaz/custsuppaddons/CDSuppliersVuotiTabDlg.h"
#include "vodezazeduvaz/custsuppaddons/DBTSupplierInformation.h"
#include "vodezazeduvaz/custsuppaddons/PartiesHooksIds.h"

namespace cratespartieshooks {

using cratestables::TSupplierInformation;

IMPLEMENT_DYNCREATE(CDSuppliersVuoti, CClientDoc)

namespace {
// The account type of the offset accounts of deposits.
constexpr int kDepositOffsetAccountType = 2;
}  // namespace

CDSuppliersVuoti::CDSuppliersVuoti() {
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_DISABLE_DEPOSIT,
                              [this] { OnDisableDepositChanged(); });
}

bool CDSuppliersVuoti::OnAttachData() {
    m_pServerDoc = dynamic_cast<erp::DSuppliers*>(GetMasterDocument());
    // Attaching still succeeds for another kind of document; the block stays null, and the other
    // methods test for that before they touch the document or the lookup.
    if (!TB_ASSERT(m_pServerDoc, "CDSuppliersVuoti::OnAttachData")) return true;
    m_pSupplierInformation = new DBTSupplierInformation(m_pServerDoc);
    m_pOffsetAccount = dynamic_cast<erp::HKLChartOfAccountsByAccountType*>(
        AttachHotLink(new erp::HKLChartOfAccountsByAccountType));
    m_pOffsetAccount->SetSelAccountType(kDepositOffsetAccountType);
    // A typed account must exist: 9999, which is not in the chart of accounts, makes the save
    // fail.
    m_pOffsetAccount->MustExistData(true);
    return AttachDBTSlave(m_pSupplierInformation);
}

bool CDSuppliersVuoti::OnPrepareAuxData() {
    if (!m_pSupplierInformation) return true;
    TSupplierInformation* info = m_pSupplierInformation->GetSupplierInformation();
    // Loads the account's record into the lookup, from which the tab shows the description next to
    // the code.
    m_pOffsetAccount->FindRecord(&info->DepositOffset);
    m_pServerDoc->UpdateDataView();
    return true;
}

// An exempt supplier's offset account stays locked whenever its data are open to changes.
void CDSuppliersVuoti::OnDisableControlsAlways() {
    if (!m_pSupplierInformation) return;
    TSupplierInformation* info = m_pSupplierInformation->GetSupplierInformation();
    // The change handler runs only when the flag is changed, so a supplier loaded with the flag
    // already set gets its lock here.
    info->DepositOffset.SetReadOnly(info->DisableDeposit);
}

void CDSuppliersVuoti::Customize() {
    AddTabDialog(IDD_SUPPLIERS_VUOTI, RUNTIME_CLASS(CDSuppliersVuotiTabDlg), "CTabberSuppliers", -1,
                 kSuppliersTabOption);
}

// A supplier exempt from deposits has no offset account for them.
void CDSuppliersVuoti::OnDisableDepositChanged() {
    if (!m_pSupplierInformation) return;
    TSupplierInformation* info = m_pSupplierInformation->GetSupplierInformation();
    // The account is cleared, not remembered: removing the exemption unlocks an empty field.
    if (info->DisableDeposit) info->DepositOffset.Clear();
    info->DepositOffset.SetReadOnly(info->DisableDeposit);
    m_pServerDoc->UpdateDataView();
}

}  // namespace cratespartieshooks
