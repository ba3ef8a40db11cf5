#pragma once
#include "erp/items/TItemSuppliers.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The item-supplier document's master: one item bought from one supplier. The save refuses a
// missing item or supplier, and for a new record an item or supplier not stored or a pair
// already stored, before any write; item and supplier are fixed once stored.
class DBTItemSuppliers : public DBTMaster {
    DECLARE_DYNAMIC(DBTItemSuppliers)
public:
    explicit DBTItemSuppliers(CAbstractFormDoc* document);
    TItemSuppliers* GetItemSuppliers() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;

private:
    bool CheckNewPair();
};

}  // namespace erp
