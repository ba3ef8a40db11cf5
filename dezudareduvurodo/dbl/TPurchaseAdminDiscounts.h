#pragma once
#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"

namespace tradetables {

// Administrative-discount totals of a purchase document (bill of lading, invoice, credit note).
class TB_EXPORT TPurchaseAdminDiscounts : public TAdminDiscountTotals {
    DECLARE_DYNCREATE(TPurchaseAdminDiscounts)
public:
    explicit TPurchaseAdminDiscounts(bool init = true);
    TB_RECORD_COPY(TPurchaseAdminDiscounts)
    static const char* GetStaticName() { return "QV_PurchaseAdminDiscounts"; }
};

}  // namespace tradetables
