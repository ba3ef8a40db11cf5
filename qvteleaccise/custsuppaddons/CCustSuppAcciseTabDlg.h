#pragma once
#include "qvteleaccise/custsuppaddons/PartiesHooksIds.h"
#include "tbgenlib/CTabDialog.h"

namespace excisepartieshooks {

// "&Tele Accise": the supplier's excise code ("Codice Accisa Assolta").
class CCustSuppAcciseTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CCustSuppAcciseTabDlg)
public:
    CCustSuppAcciseTabDlg() : CTabDialog("CustomersDataBarriqueTabDlg", IDD_CUSTSUPP_ACCISE) {}
    void BuildDataControlLinks() override;
};

}  // namespace excisepartieshooks
