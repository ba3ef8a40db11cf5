/*
 * Declares the tab that links the customer's fields to controls, with the loading plan as a
 * private step of its own.
 */
#pragma once
#include "tbgenlib/CTabDialog.h"

namespace hubpartieshooks {

// The customer's tab of CDDocumentiAttivi.
class CDocumentiAttiviTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDocumentiAttiviTabDlg)
public:
    CDocumentiAttiviTabDlg();

    void BuildDataControlLinks() override;

private:
    void LinkLoadingPlan(class CDDocumentiAttivi& clientDoc);
};

}  // namespace hubpartieshooks
