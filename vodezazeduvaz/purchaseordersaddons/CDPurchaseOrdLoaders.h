#pragma once
// On the host's loaders into and from purchase orders: once the lines are loaded, the document
// they went into recalculates its empties.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace cratespurchaseordershooks {

class TB_EXPORT CDPurchaseOrdLoaders : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseOrdLoaders)
public:
    CDPurchaseOrdLoaders();
    void OnGoInBrowseMode() override;
};

}  // namespace cratespurchaseordershooks
