#pragma once
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgenlib/CTabDialog.h"

namespace hubitemshooks {

// "Informazioni tipiche": the customer's own values for the container.
class CDVuotiCustomerTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CDVuotiCustomerTabDlg)
public:
    CDVuotiCustomerTabDlg() : CTabDialog("VuotiCustomerTabDlg", IDD_VUOTI_CUSTOMER) {}
    void BuildDataControlLinks() override;
};

}  // namespace hubitemshooks
