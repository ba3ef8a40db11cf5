#pragma once
#include "erp/core/TCustSuppCustomerOptions.h"
#include "tbges/DBTSlave.h"

namespace erp {

// The sales options of the document's customer; stored only when they hold some (their
// extra columns included).
class DBTCustomerOptions : public DBTSlave {
    DECLARE_DYNAMIC(DBTCustomerOptions)
public:
    explicit DBTCustomerOptions(CAbstractFormDoc* document);
    TCustSuppCustomerOptions* GetOptions() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    // The key alone is no data.
    bool IsEmptyData() override;
};

}  // namespace erp
