#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {
class DPurchaseOrder;
}
namespace tradetables {
class TPurchaseOrdAdminDiscounts;
}

namespace tradepurchaseordershooks {

class DBTPurchaseOrdAdminDiscounts;

// The administrative-discount tab of a purchase order: how the supplier settles them and
// their total.
class TB_EXPORT CPurchaseOrdAdminDiscountTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CPurchaseOrdAdminDiscountTabDlg)
public:
    CPurchaseOrdAdminDiscountTabDlg();

    erp::DPurchaseOrder* GetPurchaseOrder() const;
    DBTPurchaseOrdAdminDiscounts* GetDBT() const;
    tradetables::TPurchaseOrdAdminDiscounts* GetAdminDiscounts() const;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace tradepurchaseordershooks
