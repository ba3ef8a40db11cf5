#pragma once
#include "dezudareduvurodo/dbl/TItemDiscountLines.h"

namespace tradetables {

// Commercial discounts a supplier grants on everything it supplies: they hold for an item
// that has no commercial discount of its own. Same meanings as the item's lines.
class TB_EXPORT TSuppCommDiscounts : public SqlRecord {
    DECLARE_DYNCREATE(TSuppCommDiscounts)
public:
    explicit TSuppCommDiscounts(bool init = true);
    TB_RECORD_COPY(TSuppCommDiscounts)
    static const char* GetStaticName() { return "QV_SuppCommDiscounts"; }
    void BindRecord() override;

    DataStr Supplier;
    DataInt FiscalYear;
    DataInt Line;
    DataStr Description;
    DataEnum DiscountType{DiscountTypePercentage};
    DataDbl DiscountValue;
    DataDate Startingdate;
    DataDate Endingdate;
    DataBool IsDisabled;
};

}  // namespace tradetables
