#pragma once
#include "tbgeneric/Export.h"
#include "tbgenlib/CTabDialog.h"

namespace erp {
class DReturnToSupplier;
}
namespace tradetables {
class TSaleAdminDiscounts;
}

namespace tradesaleshooks {

class DBTSaleAdminDiscounts;

// The administrative-discount tab of a return to supplier: how the supplier settles them and
// their total.
class TB_EXPORT CSaleDocAdminDiscountTabDlg : public CTabDialog {
    DECLARE_DYNCREATE(CSaleDocAdminDiscountTabDlg)
public:
    CSaleDocAdminDiscountTabDlg();

    erp::DReturnToSupplier* GetReturnToSupplier() const;
    DBTSaleAdminDiscounts* GetDBT() const;
    tradetables::TSaleAdminDiscounts* GetAdminDiscounts() const;

protected:
    void BuildDataControlLinks() override;
};

}  // namespace tradesaleshooks
