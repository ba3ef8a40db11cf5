#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace erp {

// The lines grid of the purchase documents.
class CPurchaseDocDetailBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CPurchaseDocDetailBodyEdit)
public:
    CPurchaseDocDetailBodyEdit();
    void Customize() override;
};

}  // namespace erp
