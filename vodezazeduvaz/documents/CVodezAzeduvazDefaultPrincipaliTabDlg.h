#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/documents/ParametersTab.h"

namespace cratesforms {

// Tab "Principale": the unit the empties move by, the postings made with the document, pallets,
// messages and the generic item of returned empties.
class TB_EXPORT CVodezAzeduvazDefaultPrincipaliTabDlg : public ParametersTab {
    DECLARE_DYNCREATE(CVodezAzeduvazDefaultPrincipaliTabDlg)
public:
    CVodezAzeduvazDefaultPrincipaliTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
