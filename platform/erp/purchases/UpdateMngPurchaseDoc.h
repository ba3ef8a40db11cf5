#pragma once
// The purchase documents' own follow-up operation: posting their goods in their own inventory
// entry ("Movimenti di magazzino"), offered enabled and ticked at every save. Unticked, the save
// leaves that entry as it stands. Preparing a save in new or edit mode readies the document
// (`DPurchaseDoc::IsConfirming`): a purchase document is entered as received.
#include "tbges/CUpdateMngObject.h"

namespace erp {

class DPurchaseDoc;

inline constexpr const char* kPurchaseDocGoodsPostingTag = "Movimenti di magazzino";

class UpdateMngPurchaseDoc : public CUpdateMngObject {
    DECLARE_DYNAMIC(UpdateMngPurchaseDoc)
public:
    explicit UpdateMngPurchaseDoc(DPurchaseDoc* document) : m_pDocument(document) {}

    std::string GetDocumentTag() const override { return kPurchaseDocGoodsPostingTag; }
    void SetOperations() override;

private:
    DPurchaseDoc* m_pDocument;
};

}  // namespace erp
