#pragma once
#include "erp/purchases/CPurchaseDocDetailBodyEdit.h"

namespace erp {

// The lines of a bill of lading: the purchase lines' grid under a class of its own, which
// libraries tell apart from the invoices' and credit notes'.
class CBoLDetailBodyEdit : public CPurchaseDocDetailBodyEdit {
    DECLARE_DYNCREATE(CBoLDetailBodyEdit)
public:
    CBoLDetailBodyEdit();
};

}  // namespace erp
