#pragma once
#include "erp/purchases/DPurchaseDoc.h"

namespace erp {

// A supplier's credit note.
class DCreditNotes : public DPurchaseDoc {
    DECLARE_DYNCREATE(DCreditNotes)
public:
    DWORD GetDocumentType() const override;
};

}  // namespace erp
