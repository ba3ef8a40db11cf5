#pragma once
#include "erp/purchases/TPurchaseOrder.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The header of a purchase order, found by its id. A new one takes the next id inside the
// save's transaction; no supplier refuses the save.
class DBTPurchaseOrder : public DBTMaster {
    DECLARE_DYNAMIC(DBTPurchaseOrder)
public:
    explicit DBTPurchaseOrder(CAbstractFormDoc* document);
    TPurchaseOrder* GetPurchaseOrder() const;

protected:
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForAddNew() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace erp
