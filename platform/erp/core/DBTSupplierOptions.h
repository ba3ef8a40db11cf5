#pragma once
#include "erp/core/TCustSuppSupplierOptions.h"
#include "tbges/DBTSlave.h"

namespace erp {

// The purchase options of the document's supplier, through which the libraries' extra columns
// of the options reach the supplier's tabs; stored only when they hold some.
class DBTSupplierOptions : public DBTSlave {
    DECLARE_DYNAMIC(DBTSupplierOptions)
public:
    explicit DBTSupplierOptions(CAbstractFormDoc* document);
    TCustSuppSupplierOptions* GetOptions() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The key alone is no data.
    bool IsEmptyData() override;
};

}  // namespace erp
