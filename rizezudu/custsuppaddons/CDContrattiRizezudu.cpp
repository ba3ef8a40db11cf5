/*
 * Adds the contracts tab to the customer document and keeps the contract lookup in step with the
 * grid. OnAttachData creates the hot link and the contract list, Customize adds the tab whose
 * dialog shows that list, and a row change in the grid runs OnRigaBodyChanged, which looks up the
 * current contract through the hot link.
 */
#include "rizezudu/custsuppaddons/CDContrattiRizezudu.h"

#include "erp/core/DCustomers.h"
#include "rizezudu/custsuppaddons/CContrattiRizezuduTabDlg.h"
#include "rizezudu/custsuppaddons/DBTContractList.h"
#include "rizezudu/custsuppaddons/LendPartiesHooksIds.h"
#include "rizezudu/dbl/HKLContratti.h"
#include "rizezudu/dbl/TContracts.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CCommandMap.h"

namespace lendpartieshooks {

IMPLEMENT_DYNCREATE(CDContrattiRizezudu, CClientDoc)

CDContrattiRizezudu::CDContrattiRizezudu() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
    BeginMessageMap().Control(BEN_ROW_CHANGED, IDC_CONTRATTI_RIZEZUDU,
                              [this] { OnRigaBodyChanged(); });
}

bool CDContrattiRizezudu::OnAttachData() {
    if (GetMasterDocument())
        TB_ASSERT(GetMasterDocument()->IsKindOf((erp::DCustomers::GetThisClass())),
                  "GetMasterDocument()->IsKindOf((DCustomers::GetThisClass()))");
    m_pCustomers = dynamic_cast<erp::DCustomers*>(GetMasterDocument());
    // On a document that is not a customer the method still returns true, and the list and hot
    // link stay null.
    if (!TB_ASSERT(m_pCustomers, "m_pMasterDoc")) return true;
    // Created before the list, so whenever the list is set the hot link is too; OnRigaBodyChanged
    // relies on this and tests the list alone.
    m_pHKLContratti = new lendtables::HKLContratti;
    AttachHotLink(m_pHKLContratti);
    m_pDBTContractList = new DBTContractList(m_pCustomers);
    return AttachDBTSlave(m_pDBTContractList);
}

void CDContrattiRizezudu::Customize() {
    AddTabDialog(IDD_CONTRATTI_RIZEZUDU, RUNTIME_CLASS(CContrattiRizezuduTabDlg),
                 "CTabberCustomers", -1, kCustomersTabReference);
}

void CDContrattiRizezudu::OnRigaBodyChanged() {
    const lendtables::TContracts* row =
        m_pDBTContractList ? m_pDBTContractList->GetCurrent() : nullptr;
    // No current row, for instance in an empty list: the hot link keeps its last record.
    if (!row) return;
    // The date goes in before FindRecord so that the link already holds it when the search runs.
    m_pHKLContratti->SetContractDate(row->ContractDate);
    // A local copy, because the row is const here and FindRecord takes a pointer to a modifiable
    // value.
    DataStr number = row->ContractNo;
    m_pHKLContratti->FindRecord(&number);
}

}  // namespace lendpartieshooks
