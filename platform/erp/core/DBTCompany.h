#pragma once
#include "erp/core/TCompany.h"
#include "tbges/DBTMaster.h"

namespace erp {

// The company document's master: the one row of the company's data, whatever it holds.
class DBTCompany : public DBTMaster {
    DECLARE_DYNAMIC(DBTCompany)
public:
    explicit DBTCompany(CAbstractFormDoc* document);
    TCompany* GetCompany() const { return dynamic_cast<TCompany*>(GetRecord()); }

    void OnDefineQuery() override;
};

}  // namespace erp
