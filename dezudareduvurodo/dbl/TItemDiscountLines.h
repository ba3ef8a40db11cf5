#pragma once
#include "dezudareduvurodo/dbl/TDiscountLines.h"

namespace tradetables {

// The layout the three kinds of discount lines that a supplier grants on an item share: the
// item, then the line.
class TB_EXPORT TItemDiscountLines : public TDiscountLines {
    DECLARE_DYNAMIC(TItemDiscountLines)
public:
    void BindRecord() override;

    DataStr Item;

protected:
    explicit TItemDiscountLines(const char* table);
};

}  // namespace tradetables
