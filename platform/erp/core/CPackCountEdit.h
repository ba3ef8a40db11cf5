#pragma once
// A count of packs typed into a document line (purchases, sales, returns). The lines'
// arithmetic takes it as a whole number, so a count past what one holds (2,147,483,647 either
// way) is refused as it is typed rather than wrapped. A negative count stands where the column
// takes one: on a purchase line its sign moves the line to the other side.
#include "tbgenlib/ParsedControls.h"

namespace erp {

class CPackCountEdit : public CQuantityEdit {
    DECLARE_DYNCREATE(CPackCountEdit)
public:
    bool IsValidValue(const DataObj& value) override;
};

}  // namespace erp
