#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CWizardFormView.h"

namespace lendbatches {

// The sale wizard's window: customer and branch, the lent goods, the note's operations.
class TB_EXPORT CWizardRizezuduView : public CWizardFormView {
    DECLARE_DYNCREATE(CWizardRizezuduView)
public:
    CWizardRizezuduView();
    void CustomizeTabWizard(CTabManager* pages) override;
    // "Genera DDT - " and the caption of the page shown.
    std::string GetTitle() const;
    static std::string PageCaption(UINT pageId);
};

}  // namespace lendbatches
