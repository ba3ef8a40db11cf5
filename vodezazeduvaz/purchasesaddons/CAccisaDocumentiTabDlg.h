#pragma once
// The "Accisa" tab of the purchase documents: the excise lines grid, the excise payment and
// the official documents of the telematic excise service the document refers to.
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace cratespurchaseshooks {

class TB_EXPORT CAccisaDocumentiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAccisaDocumentiTabDlg)
public:
    CAccisaDocumentiTabDlg();
    void BuildDataControlLinks() override;
};

}  // namespace cratespurchaseshooks
