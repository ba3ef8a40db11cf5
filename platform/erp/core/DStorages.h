#pragma once
// The storage document ("ERP.Inventory.Documents.Storages"), which the storage lookup opens:
// code, description and whether the storage is still in use.
#include "erp/core/DBTStorages.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

namespace storages_ids {
constexpr UINT IDD_STORAGES = 10500;
constexpr UINT IDC_STORAGE = 10501, IDC_DESCRIPTION = 10502, IDC_DISABLED = 10503;
// The tab manager to which libraries add their tabs.
constexpr UINT IDC_STORAGES_TABS = 10504;
}  // namespace storages_ids

inline constexpr const char* kStoragesNamespace = "Document.ERP.Inventory.Documents.Storages";

class DStorages : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DStorages)
public:
    DBTStorages* GetStoragesDBT() const { return dynamic_cast<DBTStorages*>(GetMaster()); }
    TStorages* GetStorage() const;

protected:
    bool OnAttachData() override;
};

}  // namespace erp
