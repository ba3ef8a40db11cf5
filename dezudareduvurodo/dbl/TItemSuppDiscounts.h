#pragma once
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"

namespace tradetables {

// Invoice discounts a supplier grants on an item.
class TB_EXPORT TItemSuppDiscounts : public TItemDiscountLines {
    DECLARE_DYNCREATE(TItemSuppDiscounts)
public:
    explicit TItemSuppDiscounts(bool init = true);
    TB_RECORD_COPY(TItemSuppDiscounts)
    static const char* GetStaticName() { return "QV_ItemSuppDiscounts"; }
};

}  // namespace tradetables
