#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardFormView.h"

namespace haulbatches {

// The wizard's window: selection, vehicle, orders, goods lines and loaded vehicles, one page
// each, with Back and Next between them.
class TB_EXPORT CWizardCargoPlanView : public CWizardFormView {
    DECLARE_DYNCREATE(CWizardCargoPlanView)
public:
    CWizardCargoPlanView();
    void CustomizeTabWizard(CTabManager* pages) override;
    // "Genera Piano di Carico - " and the caption of the page shown.
    std::string GetTitle() const;
    // The caption of a page; empty for an id that is no page of the wizard.
    static std::string PageCaption(UINT pageId);
};

}  // namespace haulbatches
