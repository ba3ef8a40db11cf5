#include "erp/sales/UpdateMngSaleDoc.h"

#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "tbges/CUpdateManager.h"

namespace erp {

IMPLEMENT_DYNAMIC(UpdateMngSaleDoc, CUpdateMngObject)

void UpdateMngSaleDoc::SetOperations() {
    CUpdateManager* manager = GetUpdateManager();
    const TSaleDoc* header = m_pDocument->GetHeader();
    const bool issued = header && header->Issued;
    manager->SetCaption(kSaleDocIssueTag, "Emissione");
    // A caller that drives the document chooses the ticks itself.
    const bool flags = m_pDocument->HasOperationFlags();
    manager->SetProperties(kSaleDocIssueTag, !issued,
                           !issued && (!flags || m_pDocument->GetIssueFlag()));
    manager->SetCaption(kSaleDocGoodsPostingTag, "Movimenti di magazzino");
    manager->SetProperties(kSaleDocGoodsPostingTag, true,
                           !flags || m_pDocument->GetGoodsPostingFlag());
    manager->SetCaption(kSaleDocPrintTag, "Stampa");
    manager->SetProperties(kSaleDocPrintTag, true, false);
    UpdateStatus();
}

// Goods are posted only for an issued document.
void UpdateMngSaleDoc::ChangeStatus() {
    CUpdateManager* manager = GetUpdateManager();
    const TSaleDoc* header = m_pDocument->GetHeader();
    const bool issued = (header && header->Issued) || manager->IsChecked(kSaleDocIssueTag);
    if (!issued) manager->SetProperties(kSaleDocGoodsPostingTag, false, false);
    UpdateStatus();
}

// Taken again at every step, so that the operations set after the document's own see it.
void UpdateMngSaleDoc::UpdateStatus() {
    CUpdateManager* manager = GetUpdateManager();
    const TSaleDoc* header = m_pDocument->GetHeader();
    const bool editing = m_pDocument->GetFormMode() == CUiDocument::NEW ||
                         m_pDocument->GetFormMode() == CUiDocument::EDIT;
    m_pDocument->SetIssuing(editing && header && !header->Issued &&
                            manager->IsChecked(kSaleDocIssueTag));
}

}  // namespace erp
