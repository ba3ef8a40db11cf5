#pragma once
#include <string>

#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratesitemshooks {

// Tab "Vuoti Acquisti": the item as a purchase empty of the supplier.
class TB_EXPORT CAnagraficaVuotiAcquistoTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAnagraficaVuotiAcquistoTabDlg)
public:
    CAnagraficaVuotiAcquistoTabDlg();
    std::string GetTitle() const;
    void BuildDataControlLinks() override;
};

}  // namespace cratesitemshooks
