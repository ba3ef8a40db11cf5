/*
 * Declares the tab manager that supplies the wizard's pages.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabManager.h"

namespace erp {

class TB_EXPORT CPriceListsWizardTabManager : public CTabManager {
    DECLARE_DYNCREATE(CPriceListsWizardTabManager)
public:
    void Customize() override;
};

}  // namespace erp
