#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubbatches {

// The balances of the customer's containers.
class TB_EXPORT CResoClientiVuotiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CResoClientiVuotiTabDlg)
public:
    CResoClientiVuotiTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace hubbatches
