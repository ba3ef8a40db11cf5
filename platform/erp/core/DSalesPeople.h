#pragma once
// The salesperson document ("ERP.SalesPeople.Documents.SalesPeople"), which the salespeople
// lookup opens: code, name and whether the salesperson is still active.
#include "erp/core/DBTSalesPeople.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace salespeople_ids {
constexpr UINT IDD_SALESPEOPLE = 10510;
constexpr UINT IDC_SALESPERSON = 10511, IDC_NAME = 10512, IDC_DISABLED = 10513;
}  // namespace salespeople_ids

inline constexpr const char* kSalesPeopleNamespace =
    "Document.ERP.SalesPeople.Documents.SalesPeople";

class DSalesPeople : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DSalesPeople)
public:
    DBTSalesPeople* GetSalesPeopleDBT() const { return dynamic_cast<DBTSalesPeople*>(GetMaster()); }
    TSalesPeople* GetSalesperson() const;

protected:
    bool OnAttachData() override;
};

}  // namespace erp
