#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratespartieshooks {

// Tab "Informazioni tipiche" of the supplier: the deposit settings and the Indicod code.
class TB_EXPORT CDSuppliersVuotiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDSuppliersVuotiTabDlg)
public:
    CDSuppliersVuotiTabDlg();
    void BuildDataControlLinks() override;

private:
    void LinkIndicodCode();
};

}  // namespace cratespartieshooks
