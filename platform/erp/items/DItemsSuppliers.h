#pragma once
// The item-supplier document ("ERP.Items.Documents.ItemsSuppliers"): one item bought from one
// supplier. Its view holds the tab manager "CSuppItemDataTabManager", whose tab
// "CLastSuppOperationTabDialog" (the last operation with the supplier) libraries extend, and
// to which they add their own tabs. Storing a pair marks its item as bought from suppliers. The
// command kItemSuppliersNotice posted on an item document reaches the open item-supplier documents
// of that item.
#include "erp/items/DBTItemSuppliers.h"
#include "tbgenlib/CMasterFormView.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

class HKLCustSupp;
class HKLItems;

namespace items_suppliers_ids {
constexpr UINT IDD_ITEMS_SUPPLIERS = 10490;
constexpr UINT IDC_ITEM = 10491, IDC_SUPPLIER = 10422, IDC_DISABLED = 10493;
constexpr UINT IDC_ITEMS_SUPPLIERS_TABS = 10462;
constexpr UINT IDD_LAST_SUPP_OPERATION = 10495;
}  // namespace items_suppliers_ids

inline constexpr const char* kItemsSuppliersNamespace =
    "Document.ERP.Items.Documents.ItemsSuppliers";

class DItemsSuppliers : public CAbstractFormDoc {
    DECLARE_DYNCREATE(DItemsSuppliers)
public:
    DBTItemSuppliers* GetItemSuppliersDBT() const {
        return dynamic_cast<DBTItemSuppliers*>(GetMaster());
    }
    TItemSuppliers* GetItemSuppliers() const;
    HKLItems* GetItemLink() const { return m_pHKLItems; }
    HKLCustSupp* GetSupplierLink() const { return m_pHKLSuppliers; }

protected:
    bool OnAttachData() override;
    // The pair stored, its item is bought from suppliers: the item's "has suppliers" flag is
    // set with it, in the save.
    bool OnOkTransaction() override;

private:
    HKLItems* m_pHKLItems = nullptr;
    HKLCustSupp* m_pHKLSuppliers = nullptr;
};

class DItemsSuppliersView : public CMasterFormView {
    DECLARE_DYNCREATE(DItemsSuppliersView)
public:
    DItemsSuppliersView()
        : CMasterFormView("ItemsSuppliers", items_suppliers_ids::IDD_ITEMS_SUPPLIERS) {}
    void BuildDataControlLinks() override;
};

class CSuppItemDataTabManager : public CTabManager {
    DECLARE_DYNCREATE(CSuppItemDataTabManager)
public:
    void Customize() override;
};

// The last operation with the supplier: the host shows nothing of its own here yet.
class CLastSuppOperationTabDialog : public CTabDialog {
    DECLARE_DYNCREATE(CLastSuppOperationTabDialog)
public:
    CLastSuppOperationTabDialog()
        : CTabDialog("LastSuppOperation", items_suppliers_ids::IDD_LAST_SUPP_OPERATION) {}
};

}  // namespace erp
