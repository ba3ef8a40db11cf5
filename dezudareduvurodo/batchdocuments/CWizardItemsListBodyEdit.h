#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace tradebatches {

// The plan wizard's item list: only the selection is typed; rows may be deleted.
class TB_EXPORT CWizardItemsListBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CWizardItemsListBodyEdit)
public:
    CWizardItemsListBodyEdit();
    void Customize() override;
};

}  // namespace tradebatches
