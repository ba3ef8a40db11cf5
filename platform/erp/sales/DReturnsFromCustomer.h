#pragma once
#include "erp/core/HostEnums.h"
#include "erp/sales/DSaleDoc.h"

namespace erp {

// The goods a customer returns.
class DReturnsFromCustomer : public DSaleDoc {
    DECLARE_DYNCREATE(DReturnsFromCustomer)
public:
    DataEnum GetDocTypeFromParam() const override {
        return DataEnum(enums::SaleDocReturnFromCustomer);
    }
    std::string GetIDSDocumentName() const override { return "Return from customer"; }

    // The reaction to a changed inventory reason in the header: the document and its client
    // documents hear of it as of the user's change of the reason field, whether the user typed
    // it or code proposed it.
    void DoEntryRsnChanged(bool fromUser = true);
};

}  // namespace erp
