#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace lendsaleshooks {

// The lent goods' quantities of the loan storage tab, all read-only.
class CFreeLoanStorageBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CFreeLoanStorageBodyEdit)
public:
    CFreeLoanStorageBodyEdit() : CBodyEdit("FreeLoanStorage") {}

    void Customize() override;
};

}  // namespace lendsaleshooks
