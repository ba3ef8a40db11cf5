/*
 * Declares a concrete totals record that adds only a table name and construction; its columns and
 * their binding come from the base.
 */
#pragma once
#include "dezudareduvurodo/dbl/TAdminDiscountTotals.h"

namespace tradetables {

// Administrative-discount totals of a purchase order.
class TB_EXPORT TPurchaseOrdAdminDiscounts : public TAdminDiscountTotals {
    DECLARE_DYNCREATE(TPurchaseOrdAdminDiscounts)
public:
    // Passing false still binds the columns but skips Init().
    explicit TPurchaseOrdAdminDiscounts(bool init = true);
    TB_RECORD_COPY(TPurchaseOrdAdminDiscounts)
    static const char* GetStaticName() { return "QV_PurchaseOrdAdminDiscounts"; }
};

}  // namespace tradetables
