#pragma once
#include "erp/sales/TCustQuotas.h"
#include "tbges/DBTMaster.h"

namespace erp {

class DCustQuota;

// The header of a customer quotation, found by its id (or, when the id is empty, by its number: the
// latest customer quotation of that number). A new customer quotation takes its id and number when
// it is stored.
class DBTCustQuotas : public DBTMaster {
    DECLARE_DYNAMIC(DBTCustQuotas)
public:
    explicit DBTCustQuotas(DCustQuota* document);
    TCustQuotas* GetHeader() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The date, the customer and a number no other customer quotation has in the year.
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsAlways() override;
};

}  // namespace erp
