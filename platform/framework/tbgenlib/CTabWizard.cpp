/*
 * Fills the wizard's tabs through its parent form when that is a wizard view, otherwise adds none.
 */
#include "tbgenlib/CTabWizard.h"

#include "tbgenlib/CTabDialog.h"

#include "tbgenlib/CWizardFormView.h"

IMPLEMENT_DYNCREATE(CTabWizard, CTabManager)

void CTabWizard::Customize() {
    if (auto* view = dynamic_cast<CWizardFormView*>(GetParentForm()))
        view->CustomizeTabWizard(this);
}
