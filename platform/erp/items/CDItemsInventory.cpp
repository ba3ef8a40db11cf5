/*
 * Attaches the fiscal data slave to the master item document and adds its tab to the item tabs.
 */
#include "erp/items/CDItemsInventory.h"

#include "erp/items/CFiscalDataTabDialog.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDItemsInventory, CClientDoc)

bool CDItemsInventory::OnAttachData() {
    if (!GetMasterDocument()) return true;
    auto* dbt = new DBTItemsFiscalData(GetMasterDocument());
    // The member is set only after a successful attach, so GetFiscalData gives null if it fails.
    if (!AttachDBTSlave(dbt)) return false;
    m_pDBTFiscalData = dbt;
    return true;
}

void CDItemsInventory::Customize() {
    AddTabDialog(fiscal_data_ids::IDD_FISCAL_DATA, RUNTIME_CLASS(CFiscalDataTabDialog),
                 "CItemsTabManager");
}

}  // namespace erp
