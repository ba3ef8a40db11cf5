#pragma once
#include "erp/purchases/DPurchaseDoc.h"

namespace erp {

// A bill of lading: goods received from a supplier.
class DBillOfLading : public DPurchaseDoc {
    DECLARE_DYNCREATE(DBillOfLading)
public:
    DWORD GetDocumentType() const override;
};

}  // namespace erp
