/*
 * Gives the item-customer document a tab with the customer's own container values, open only when
 * the item is found among the containers. OnAttachData creates the slave DBT, Customize registers
 * the tab, and EnableTab opens or closes it each time the auxiliary data is prepared or the item
 * of a new record changes. In unattended mode there is neither DBT nor tab, so these methods have
 * to agree on that test.
 */
#include "qvserver/itemsaddons/CDVuotiCustomer.h"

#include "erp/items/TItemCustomers.h"
#include "erp/sales/DItemsCustomers.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/itemsaddons/CDVuotiCustomerTabDlg.h"
#include "qvserver/itemsaddons/DBTVuotiCustomer.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/WinDefs.h"

namespace hubitemshooks {

using hubtables::TVuotiCustomer;

IMPLEMENT_DYNCREATE(CDVuotiCustomer, CClientDoc)

CDVuotiCustomer::CDVuotiCustomer() {
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_CUST_IS_ACTIVE_INFO, [this] { OnActiveInfoChanged(); })
        .Control(EN_VALUE_CHANGED, erp::items_customers_ids::IDC_ITEM, [this] { OnItemChanged(); });
}

// Returns null when OnAttachData created no DBT, that is, in unattended mode or without a master
// document.
TVuotiCustomer* CDVuotiCustomer::GetVuotiCustomer() const {
    return m_pDBTVuotiCustomer ? m_pDBTVuotiCustomer->GetVuotiCustomer() : nullptr;
}

bool CDVuotiCustomer::OnAttachData() {
    m_pMasterDoc = dynamic_cast<erp::DItemsCustomers*>(GetMasterDocument());
    if (!TB_ASSERT(m_pMasterDoc, "CDVuotiCustomer::OnAttachData")) return true;
    if (IsInUnattendedMode()) return true;
    m_pDBTVuotiCustomer = new DBTVuotiCustomer(RUNTIME_CLASS(TVuotiCustomer), m_pMasterDoc);
    return AttachDBTSlave(m_pDBTVuotiCustomer);
}

void CDVuotiCustomer::Customize() {
    if (IsInUnattendedMode()) return;
    AddTabDialog(IDD_VUOTI_CUSTOMER, RUNTIME_CLASS(CDVuotiCustomerTabDlg),
                 "CItemCustomersTabManager", -1, 5144);
}

void CDVuotiCustomer::EnableTab() {
    const erp::TItemCustomers* master = m_pMasterDoc->GetItemCustomers();
    hubtables::TRVuoti container(m_pMasterDoc);
    // Any result other than FOUND, or a missing master record, closes the tab.
    if (master && container.FindRecord(master->Item) == TableReader::FOUND) {
        m_pMasterDoc->TabDialogEnable(IDC_ITEM_CUSTOMERS_TABS, IDD_VUOTI_CUSTOMER, true);
        // Opening the tab also brings it to the front, so each successful lookup moves the user to
        // it.
        m_pMasterDoc->TabDialogActivate(IDC_ITEM_CUSTOMERS_TABS, IDD_VUOTI_CUSTOMER);
    } else {
        m_pMasterDoc->TabDialogEnable(IDC_ITEM_CUSTOMERS_TABS, IDD_VUOTI_CUSTOMER, false);
    }
    // Refreshes the view in both cases, so callers need no refresh of their own.
    m_pMasterDoc->UpdateDataView();
}

bool CDVuotiCustomer::OnPrepareAuxData() {
    if (!m_pMasterDoc || IsInUnattendedMode()) return true;
    EnableTab();
    return true;
}

void CDVuotiCustomer::OnActiveInfoChanged() {
    TVuotiCustomer* data = GetVuotiCustomer();
    if (!data) return;
    DBTVuotiCustomer::LockCustomerData(*data);
    m_pMasterDoc->UpdateDataView();
}

// A new record learns its item only when the user types it: the container's values and the
// tab follow it then.
void CDVuotiCustomer::OnItemChanged() {
    // In other form modes the record keeps the values it was stored with.
    if (!m_pDBTVuotiCustomer || m_pMasterDoc->GetFormMode() != CUiDocument::NEW) return;
    // The defaults are taken before EnableTab, whose closing refresh then shows them.
    m_pDBTVuotiCustomer->TakeContainerDefaults();
    EnableTab();
}

}  // namespace hubitemshooks
