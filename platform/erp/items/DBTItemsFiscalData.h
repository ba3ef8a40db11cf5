#pragma once
#include "erp/items/TItemsFiscalData.h"
#include "tbges/DBTSlave.h"

namespace erp {

// The item's fiscal data of the fiscal year and period of the application date, for every
// storage ("-"); stored only when it holds some.
class DBTItemsFiscalData : public DBTSlave {
    DECLARE_DYNAMIC(DBTItemsFiscalData)
public:
    explicit DBTItemsFiscalData(CAbstractFormDoc* document);
    TItemsFiscalData* GetFiscalData() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override;
};

}  // namespace erp
