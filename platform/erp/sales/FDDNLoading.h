#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads delivery notes into a sale invoice, a return from customer or a credit note.
class TB_EXPORT FDDNLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDDNLoading)
public:
    FDDNLoading();
};

}  // namespace erp
