#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlaveBuffered.h"

namespace erp {
class DCustomers;
}
namespace lendtables {
class TContracts;
}

namespace lendpartieshooks {

// The customer's loan contracts still in force, by date and number; shown, never changed.
class TB_EXPORT DBTContractList : public DBTSlaveBuffered {
    DECLARE_DYNAMIC(DBTContractList)
public:
    explicit DBTContractList(CAbstractFormDoc* document);

    lendtables::TContracts* GetCurrent() const;
    lendtables::TContracts* GetContract(int row) const;
    lendtables::TContracts* GetContract() const;
    erp::DCustomers* GetCustomers() const;

    void OnDefineQuery() override;
    void OnPrepareQuery() override;
};

}  // namespace lendpartieshooks
