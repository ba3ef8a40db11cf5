#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardFormView.h"

namespace pactbatches {

// The budget wizard's window: the selections, the list of reached rows, the credit notes.
class TB_EXPORT CEndYearBudgetView : public CWizardFormView {
    DECLARE_DYNCREATE(CEndYearBudgetView)
public:
    CEndYearBudgetView();
    void CustomizeTabWizard(CTabManager* pages) override;
    // "Genera Budget di fine anno - " and the caption of the page shown.
    std::string GetTitle() const;
    static std::string PageCaption(UINT pageId);
};

}  // namespace pactbatches
