#pragma once
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"

namespace tradetables {

// Administrative discounts a supplier grants on an item.
class TB_EXPORT TItemSuppAdminDiscounts : public TItemDiscountLines {
    DECLARE_DYNCREATE(TItemSuppAdminDiscounts)
public:
    explicit TItemSuppAdminDiscounts(bool init = true);
    TB_RECORD_COPY(TItemSuppAdminDiscounts)
    static const char* GetStaticName() { return "QV_ItemSuppAdminDiscounts"; }
};

}  // namespace tradetables
