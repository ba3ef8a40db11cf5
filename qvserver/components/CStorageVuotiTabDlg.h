#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubparts {

constexpr UINT IDD_STORAGE_VUOTI_TAB = 28149;
constexpr UINT IDC_STORAGE_VUOTI_GRID = 41226;

// The tab that shows the list of the document's CDStorageVuoti in a grid.
class TB_EXPORT CStorageVuotiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CStorageVuotiTabDlg)
public:
    CStorageVuotiTabDlg();

    void BuildDataControlLinks() override;
};

}  // namespace hubparts
