#pragma once
#include "erp/core/TCustSupp.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The customer document's master: the customer of the code its record holds. Only
// customers: a supplier of the same code is another row and never found here.
class DBTCustomers : public DBTMaster {
    DECLARE_DYNAMIC(DBTCustomers)
public:
    explicit DBTCustomers(CAbstractFormDoc* document);
    TCustSupp* GetCustomer() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool OnCheckPrimaryKey() override;
    void OnDisableControlsForEdit() override;
};

}  // namespace erp
