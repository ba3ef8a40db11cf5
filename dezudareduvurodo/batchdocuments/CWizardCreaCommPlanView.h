#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardFormView.h"

namespace tradebatches {

// The plan wizard's window: selections, item choice, item list and plan editor, one page
// each, with Back and Next between them.
class TB_EXPORT CWizardCreaCommPlanView : public CWizardFormView {
    DECLARE_DYNCREATE(CWizardCreaCommPlanView)
public:
    CWizardCreaCommPlanView();
    void CustomizeTabWizard(CTabManager* pages) override;
    // "Generazione Piano Commerciale - " and the caption of the page shown.
    std::string GetTitle() const;
    static std::string PageCaption(UINT pageId);
};

}  // namespace tradebatches
