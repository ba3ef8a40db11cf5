#pragma once
// The host's sale-order loading procedure, seen for the document it fills.
#include "erp/sales/FDSaleOrderLoading.h"
#include "tbgeneric/Export.h"

namespace hubsaleordershooks {

class TB_EXPORT MyFDSaleOrderLoading : public erp::FDSaleOrderLoading {
    DECLARE_DYNCREATE(MyFDSaleOrderLoading)
public:
    // The document the procedure fills; null until it is known.
    CAbstractFormDoc* GetAttachedDocument() const {
        return erp::FDSaleOrderLoading::GetAttachedDocument();
    }
};

}  // namespace hubsaleordershooks
