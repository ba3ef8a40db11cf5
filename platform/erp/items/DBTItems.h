#pragma once
#include "erp/items/TItem.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The item document's master: the item of the code its record holds. The code is typed
// by the user; it is required and fixed once stored.
class DBTItems : public DBTMaster {
    DECLARE_DYNAMIC(DBTItems)
public:
    explicit DBTItems(CAbstractFormDoc* document);
    TItem* GetItem() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace erp
