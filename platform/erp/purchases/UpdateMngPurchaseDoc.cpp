#include "erp/purchases/UpdateMngPurchaseDoc.h"

#include "erp/purchases/DPurchaseDoc.h"
#include "tbges/CUpdateManager.h"

namespace erp {

IMPLEMENT_DYNAMIC(UpdateMngPurchaseDoc, CUpdateMngObject)

// The document object goes first, so the operations set after it see the document readied.
void UpdateMngPurchaseDoc::SetOperations() {
    CUpdateManager* manager = GetUpdateManager();
    manager->SetCaption(kPurchaseDocGoodsPostingTag, "Movimenti di magazzino");
    manager->SetProperties(kPurchaseDocGoodsPostingTag, true, true);
    const int mode = m_pDocument->GetFormMode();
    m_pDocument->SetConfirming(mode == CUiDocument::NEW || mode == CUiDocument::EDIT);
}

}  // namespace erp
