#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {
class DPurchaseDoc;
}
namespace tradetables {
class TPurchaseAdminDiscounts;
}

namespace tradepurchaseshooks {

class DBTPurchaseAdminDiscounts;

// The administrative-discount tab of a purchase document: how the supplier settles them and
// their total.
class TB_EXPORT CAdminDiscountTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CAdminDiscountTabDlg)
public:
    CAdminDiscountTabDlg();

    erp::DPurchaseDoc* GetPurchase() const;
    DBTPurchaseAdminDiscounts* GetDBT() const;
    tradetables::TPurchaseAdminDiscounts* GetAdminDiscounts() const;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace tradepurchaseshooks
