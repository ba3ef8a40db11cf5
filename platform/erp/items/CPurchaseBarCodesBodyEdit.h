#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The grid of the bar codes an item is bought under.
class CPurchaseBarCodesBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseBarCodesBodyEdit)
public:
    void Customize() override;
};

}  // namespace erp
