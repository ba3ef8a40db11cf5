#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The instalments of a purchase document: number, due date, amount and taxable amount, the
// last three typed by the user.
class TB_EXPORT CPurchaseDocPymtSchedBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseDocPymtSchedBodyEdit)
public:
    CPurchaseDocPymtSchedBodyEdit() : CBodyEdit("CPurchaseDocPymtSchedBodyEdit") {}
    void Customize() override;
};

}  // namespace erp
