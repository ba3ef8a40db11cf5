#pragma once
#include "dezudareduvurodo/dbl/TDiscountLines.h"

namespace tradetables {

// Commercial discounts a supplier grants on everything it supplies: they hold for an item
// that has no commercial discount of its own.
class TB_EXPORT TSuppCommDiscounts : public TDiscountLines {
    DECLARE_DYNCREATE(TSuppCommDiscounts)
public:
    explicit TSuppCommDiscounts(bool init = true);
    TB_RECORD_COPY(TSuppCommDiscounts)
    static const char* GetStaticName() { return "QV_SuppCommDiscounts"; }
    void BindRecord() override;
};

}  // namespace tradetables
