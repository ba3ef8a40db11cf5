#pragma once
#include "erp/purchases/TPurchaseOrder.h"
#include "tbges/DBTMaster.h"

namespace erp {

class DPurchaseOrder;

// The header of a purchase order, found by its id. A new order takes its id and, when none
// was typed, the next number of its fiscal year when it is stored.
class DBTPurchaseOrder : public DBTMaster {
    DECLARE_DYNAMIC(DBTPurchaseOrder)
public:
    explicit DBTPurchaseOrder(DPurchaseOrder* document);
    TPurchaseOrder* GetHeader() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The date, the supplier and a number no other order has in the year.
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsAlways() override;
};

}  // namespace erp
