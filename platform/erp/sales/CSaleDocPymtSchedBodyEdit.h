#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The instalments of a sales document's payment schedule: number, due date 16632 and amount
// 16640, the two a user changes by hand.
class CSaleDocPymtSchedBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CSaleDocPymtSchedBodyEdit)
public:
    CSaleDocPymtSchedBodyEdit() : CBodyEdit("CSaleDocPymtSchedBodyEdit") {}
    void Customize() override;
};

}  // namespace erp
