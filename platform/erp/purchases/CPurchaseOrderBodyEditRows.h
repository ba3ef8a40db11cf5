#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The lines grid of the purchase orders; libraries add columns by its name
// "CPurchaseOrderBodyEditRows".
class CPurchaseOrderBodyEditRows : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseOrderBodyEditRows)
public:
    CPurchaseOrderBodyEditRows() : CBodyEdit("CPurchaseOrderBodyEditRows") {}
    void Customize() override;
};

}  // namespace erp
