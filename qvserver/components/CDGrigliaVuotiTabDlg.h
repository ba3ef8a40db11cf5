#pragma once
// The empties tab of a sales-side document: the grid, the three header totals and the
// buttons of the delivery and return movements and of the customer's deposit.
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace hubparts {

constexpr UINT IDD_GRIGLIA_VUOTI = 28132;
constexpr UINT IDC_MOVIMENTO_CONSEGNA = 28133;
constexpr UINT IDC_MOVIMENTO_RESO = 28134;
constexpr UINT IDC_TOTALE_CAUZIONI = 41197;
constexpr UINT IDC_IMPONIBILE_CAUZIONI = 41198;
constexpr UINT IDC_TOTALE_MERCURIALE = 41199;

class TB_EXPORT CDGrigliaVuotiTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDGrigliaVuotiTabDlg)
public:
    CDGrigliaVuotiTabDlg();

    void BuildDataControlLinks() override;
};

}  // namespace hubparts
