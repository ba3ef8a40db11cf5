#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Deposit settings, closing weekdays, budget exclusion and sales channel of a customer
// ("QV_CustomerInfo"). Item 0 of a weekday (enumeration 7003) means open.
class TB_EXPORT TCustomerInfo : public SqlRecord {
    DECLARE_DYNCREATE(TCustomerInfo)
public:
    explicit TCustomerInfo(bool init = true);
    TB_RECORD_COPY(TCustomerInfo)
    static const char* GetStaticName() { return "QV_CustomerInfo"; }
    void BindRecord() override;

    DataEnum CustSuppType{erp::enums::CustSuppCustomer};
    DataStr Customer;
    DataStr DepositOffset;
    DataBool DisableDeposit;
    DataEnum Sunday{7003, 0};
    DataEnum Monday{7003, 0};
    DataEnum Tuesday{7003, 0};
    DataEnum Wednesday{7003, 0};
    DataEnum Thursday{7003, 0};
    DataEnum Friday{7003, 0};
    DataEnum Saturday{7003, 0};
    DataBool DisableBudget;
    DataBool IsBands;
    DataEnum MacroCanale{7018, 0};
    DataEnum Canale{7019, 0};
    DataEnum SubCanale{7020, 0};
};

}  // namespace hubtables
