#pragma once
#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"

namespace tradetables {

// Administrative-discount totals of a return to supplier (a host sales document).
class TB_EXPORT TSaleAdminDiscounts : public TAdminDiscountTotals {
    DECLARE_DYNCREATE(TSaleAdminDiscounts)
public:
    explicit TSaleAdminDiscounts(bool init = true);
    TB_RECORD_COPY(TSaleAdminDiscounts)
    static const char* GetStaticName() { return "QV_SaleAdminDiscounts"; }
};

}  // namespace tradetables
