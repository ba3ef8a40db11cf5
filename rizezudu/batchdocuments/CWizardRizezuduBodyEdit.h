#pragma once
#include "tbgenlib/CBodyEdit.h"

namespace lendbatches {

// The lent goods of the branch; only the tick can be changed.
class CWizardRizezuduBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CWizardRizezuduBodyEdit)
public:
    CWizardRizezuduBodyEdit();
    void Customize() override;
};

}  // namespace lendbatches
