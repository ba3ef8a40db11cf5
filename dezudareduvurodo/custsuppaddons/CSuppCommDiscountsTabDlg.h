#pragma once
#include "dezudareduvurodo/custsuppaddons/PartiesHooksIds.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabDialog.h"

namespace tradepartieshooks {

// "Piano Commerciale": the settlement flags and the supplier's commercial discount lines.
class CSuppCommDiscountsTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSuppCommDiscountsTabDlg)
public:
    CSuppCommDiscountsTabDlg() : CTabDialog("SuppCommDiscounts", IDD_SUPP_COMM_DISCOUNTS) {}
    void BuildDataControlLinks() override;
};

class CSuppCommDiscountsBodyEdit : public CBodyEdit {
    DECLARE_DYNCREATE(CSuppCommDiscountsBodyEdit)
public:
    void Customize() override;
};

}  // namespace tradepartieshooks
