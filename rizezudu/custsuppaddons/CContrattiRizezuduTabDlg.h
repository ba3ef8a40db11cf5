#pragma once
#include "tbgenlib/CTabDialog.h"

namespace lendpartieshooks {

// "Contratti": the customer's loan contracts.
class CContrattiRizezuduTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CContrattiRizezuduTabDlg)
public:
    CContrattiRizezuduTabDlg();

    void BuildDataControlLinks() override;
};

}  // namespace lendpartieshooks
