/*
 * Gives an interactive delivery note or customer return a read-only slave with the customer's lent
 * goods, and a tab to show it. OnAttachData builds the slave, and its pointer stays null for
 * unattended documents. The customer change and both after-save hooks go through Refresh, which
 * tests that pointer before it reloads the data and redraws the document.
 */
#include "rizezudu/salesaddons/CDFreeLoanStorage.h"

#include "erp/sales/DDN.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "rizezudu/salesaddons/CFreeLoanStorageTabDlg.h"
#include "rizezudu/salesaddons/DBTFreeLoanStorage.h"
#include "rizezudu/salesaddons/LendSalesHooksIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CCommandMap.h"

namespace lendsaleshooks {

IMPLEMENT_DYNCREATE(CDFreeLoanStorage, CClientDoc)

CDFreeLoanStorage::CDFreeLoanStorage() {
    BeginMessageMap().Control(EN_VALUE_CHANGED, erp::ids::SaleDocCustomer,
                              [this] { OnCustomerChanged(); });
}

// Returns from customer carry the tab too, as delivery notes do.
bool CDFreeLoanStorage::OnAttachData() {
    CAbstractFormDoc* master = GetMasterDocument();
    if (master)
        TB_ASSERT(master->IsKindOf((erp::DDN::GetThisClass())) ||
                      master->IsKindOf((erp::DReturnsFromCustomer::GetThisClass())),
                  "CDFreeLoanStorage::OnAttachData");
    m_pServerDoc = dynamic_cast<erp::DSaleDoc*>(master);
    // Attaching still reports success for a missing or unsuitable master; there is just no slave
    // then.
    if (!TB_ASSERT(m_pServerDoc, "m_pMasterDoc")) return true;
    if (IsInUnattendedMode()) return true;
    auto* dbt = new DBTFreeLoanStorage(m_pServerDoc);
    // Only a slave the document accepted is remembered, since Refresh and GetFreeLoanStorage take
    // a non-null pointer as ready for use.
    if (AttachDBTSlave(dbt)) {
        dbt->SetReadOnly(true);
        m_pDBTFreeLoanStorage = dbt;
    }
    return true;
}

void CDFreeLoanStorage::Customize() {
    AddTabDialog(IDD_FREE_LOAN_STORAGE, RUNTIME_CLASS(CFreeLoanStorageTabDlg),
                 "CStorageVuotiTabber", -1, IDD_FREE_LOAN_STORAGE);
}

hubtables::VItemsStorageQty* CDFreeLoanStorage::GetFreeLoanStorage() const {
    return m_pDBTFreeLoanStorage ? m_pDBTFreeLoanStorage->GetFreeLoanStorage() : nullptr;
}

bool CDFreeLoanStorage::Refresh() {
    // Nothing to refresh counts as success, because the save hooks return this result.
    if (IsInUnattendedMode() || !m_pDBTFreeLoanStorage) return true;
    m_pDBTFreeLoanStorage->FindData(true);
    m_pServerDoc->UpdateDataView();
    return true;
}

void CDFreeLoanStorage::OnCustomerChanged() {
    Refresh();
}

bool CDFreeLoanStorage::OnExtraNewTransaction() {
    return Refresh();
}

bool CDFreeLoanStorage::OnExtraEditTransaction() {
    return Refresh();
}

}  // namespace lendsaleshooks
