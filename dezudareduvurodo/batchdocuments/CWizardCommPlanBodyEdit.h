#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CBodyEdit.h"

namespace tradebatches {

// The plan wizard's editor: the plan's lines, added, inserted and deleted freely.
class TB_EXPORT CWizardCommPlanBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CWizardCommPlanBodyEdit)
public:
    CWizardCommPlanBodyEdit();
    void Customize() override;
};

}  // namespace tradebatches
