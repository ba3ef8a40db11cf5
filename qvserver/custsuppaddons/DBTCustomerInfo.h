#pragma once
#include "tbgeneric/Export.h"
#include "tbges/DBTSlave.h"

namespace erp {
class TCustSupp;
}
namespace hubtables {
class TCustomerInfo;
}

namespace hubpartieshooks {

// The customer's deposits, closing days, budget flags and sales channels
// ("QV_CustomerInfo"): stored with every customer saved.
class TB_EXPORT DBTCustomerInfo : public DBTSlave {
    DECLARE_DYNAMIC(DBTCustomerInfo)
public:
    DBTCustomerInfo(const CRuntimeClass* recordClass, CAbstractFormDoc* document);

    hubtables::TCustomerInfo* GetCustomerInfo() const;
    erp::TCustSupp* GetCustSupp() const;

    // A customer without deposits has no deposit offset account, and none can be typed.
    void ApplyDepositRule();

    void OnDisableControlsForEdit() override;
    void OnDefineQuery() override;
    void OnPrepareQuery() override;
    bool OnCheckPrimaryKey() override { return true; }
    void OnPreparePrimaryKey() override;
    bool IsEmptyData() override { return false; }
};

}  // namespace hubpartieshooks
