#pragma once
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"

namespace tradetables {

// Commercial discounts a supplier grants on an item.
class TB_EXPORT TItemSuppCommDiscounts : public TItemDiscountLines {
    DECLARE_DYNCREATE(TItemSuppCommDiscounts)
public:
    explicit TItemSuppCommDiscounts(bool init = true);
    TB_RECORD_COPY(TItemSuppCommDiscounts)
    static const char* GetStaticName() { return "QV_ItemSuppCommDiscounts"; }
};

}  // namespace tradetables
