#pragma once
#include "tbgeneric/Export.h"
#include "vodezazeduvaz/documents/ParametersTab.h"

namespace cratesforms {

// Tab "Magazzino": the inventory reasons and storage of the empties and the value they are
// posted at.
class TB_EXPORT CVodezAzeduvazDefaultMagazzinoTabDlg : public ParametersTab {
    DECLARE_DYNCREATE(CVodezAzeduvazDefaultMagazzinoTabDlg)
public:
    CVodezAzeduvazDefaultMagazzinoTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace cratesforms
