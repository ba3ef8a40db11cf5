#pragma once
// The sales-area document ("ERP.Sales.Documents.SaleAreas"), which the sales-area lookup
// opens: code and description.
#include "erp/sales/DBTSaleAreas.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace saleareas_ids {
constexpr UINT IDD_SALEAREAS = 14660;
constexpr UINT IDC_AREA = 14661, IDC_DESCRIPTION = 14662;
}  // namespace saleareas_ids

inline constexpr const char* kSaleAreasNamespace = "Document.ERP.Sales.Documents.SaleAreas";

class DSaleAreas : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DSaleAreas)
public:
    DBTSaleAreas* GetSaleAreasDBT() const { return dynamic_cast<DBTSaleAreas*>(GetMaster()); }
    TSaleAreas* GetArea() const;

protected:
    bool OnAttachData() override;
};

}  // namespace erp
