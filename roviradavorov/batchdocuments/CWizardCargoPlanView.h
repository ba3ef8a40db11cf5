#pragma once
#include "tbgenlib/CWizardFormView.h"

namespace haulbatches {

// The wizard's window: selection, vehicle, orders, goods lines and loaded vehicles, one page
// each, with Back and Next between them.
class CWizardCargoPlanView : public CWizardFormView {
    DECLARE_DYNCREATE(CWizardCargoPlanView)
public:
    CWizardCargoPlanView();
    void CustomizeTabWizard(CTabManager* pages) override;
};

}  // namespace haulbatches
