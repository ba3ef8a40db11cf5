#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/documents/ParametersTab.h"

namespace cratesforms {

// Tab "Cauzioni/Accisa": deposits, their line and stamp charges, and the excise handling.
class TB_EXPORT CVodezAzeduvazDefaultCauzioniTabDlg : public ParametersTab {
    DECLARE_DYNCREATE(CVodezAzeduvazDefaultCauzioniTabDlg)
public:
    CVodezAzeduvazDefaultCauzioniTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
