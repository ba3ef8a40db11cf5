/*
 * The wizard page where the user ticks which types of sales document the deleting batch takes.
 */
#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {

// The selection.
class TB_EXPORT CDeleteSaleDocWizard1TabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CDeleteSaleDocWizard1TabDialog)
public:
    CDeleteSaleDocWizard1TabDialog();
    void BuildDataControlLinks() override;
};

}  // namespace erp
