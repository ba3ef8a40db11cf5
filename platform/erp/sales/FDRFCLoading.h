#pragma once
#include "erp/sales/FDDocumentsLoading.h"

namespace erp {

// Loads returns from customer into a credit note.
class TB_EXPORT FDRFCLoading : public FDDocumentsLoading {
    DECLARE_DYNCREATE(FDRFCLoading)
public:
    FDRFCLoading();
};

}  // namespace erp
