#pragma once
// The host's procedures that load documents into a sale order: once a customer quotation
// has been loaded, the order takes over the quotation's empties.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace hubsaleordershooks {

class TB_EXPORT CDSaleOrdLoaders : public CClientDoc {
    DECLARE_DYNCREATE(CDSaleOrdLoaders)
public:
    CDSaleOrdLoaders();

    void OnGoInBrowseMode() override;
};

}  // namespace hubsaleordershooks
