/*
 * The tab manager that holds the deleting wizard's pages, attached by the wizard's view.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

class TB_EXPORT CDeleteSaleDocWizardTabManager : public CTabManager {
    DECLARE_DYNCREATE(CDeleteSaleDocWizardTabManager)
public:
    void Customize() override;
};

}  // namespace erp
