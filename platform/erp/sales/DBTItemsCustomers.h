#pragma once
#include "erp/items/TItemCustomers.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The item-customer document's master: the data of the item and the customer its record
// holds. The save refuses a missing, unknown or (new) already used pair and a discount formula
// that is not valid, before any write; item and customer are fixed once stored.
class DBTItemsCustomers : public DBTMaster {
    DECLARE_DYNAMIC(DBTItemsCustomers)
public:
    explicit DBTItemsCustomers(CAbstractFormDoc* document);
    TItemCustomers* GetItemCustomers() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;

private:
    // A new pair names a stored item and customer that have no data yet.
    bool CheckNewPair();
    bool IsPairStored();
};

}  // namespace erp
