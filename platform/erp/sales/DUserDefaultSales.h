#pragma once
// The user sales defaults document ("ERP.Sales.Documents.UserDefaultSales"): a user's own
// defaults for the sales documents he enters, by his login name.
#include "erp/sales/DBTUserDefaultSales.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class HKLInventoryReasons;

namespace userdefaultsales_ids {
constexpr UINT IDD_USERDEFAULTSALES = 14990;
constexpr UINT IDC_USER = 14991, IDC_RETURN_INVENTORY_REASON = 14992;
}  // namespace userdefaultsales_ids

inline constexpr const char* kUserDefaultSalesNamespace =
    "Document.ERP.Sales.Documents.UserDefaultSales";

class DUserDefaultSales : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DUserDefaultSales)
public:
    DBTUserDefaultSales* GetDefaultsDBT() const {
        return dynamic_cast<DBTUserDefaultSales*>(GetMaster());
    }
    TUserDefaultSales* GetDefaults() const;
    HKLInventoryReasons* GetHKLInventoryReasons() const { return m_pHKLInventoryReasons; }

protected:
    bool OnAttachData() override;

private:
    HKLInventoryReasons* m_pHKLInventoryReasons = nullptr;
};

}  // namespace erp
