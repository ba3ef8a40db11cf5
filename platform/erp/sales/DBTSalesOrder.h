#pragma once
#include "erp/sales/TSalesOrder.h"
#include "tbges/DBTMaster.h"

namespace erp {

class DSalesOrder;

// The header of a sale order, found by its id (or, when the id is empty, by its number: the
// latest sale order of that number). A new sale order takes its id and number when it is stored.
class DBTSalesOrder : public DBTMaster {
    DECLARE_DYNAMIC(DBTSalesOrder)
public:
    explicit DBTSalesOrder(DSalesOrder* document);
    TSalesOrder* GetHeader() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The date, the customer and a number no other sale order has in the year.
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsAlways() override;
};

}  // namespace erp
