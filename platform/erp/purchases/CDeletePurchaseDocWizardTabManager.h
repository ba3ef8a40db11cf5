/*
 * Declares the tab manager that supplies the pages of the wizard for deleting purchase documents.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

class TB_EXPORT CDeletePurchaseDocWizardTabManager : public CTabManager {
    DECLARE_DYNCREATE(CDeletePurchaseDocWizardTabManager)
public:
    void Customize() override;
};

}  // namespace erp
