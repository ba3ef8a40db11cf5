#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Data of an item for one customer: its usual price and discount.
class TItemCustomers : public SqlRecord {
    DECLARE_DYNCREATE(TItemCustomers)
public:
    explicit TItemCustomers(bool init = true);
    TB_RECORD_COPY(TItemCustomers)

    static const char* GetStaticName() { return "ERP_ItemCustomers"; }
    void BindRecord() override;

    DataStr Item;
    DataStr Customer;
    DataMon Price;
    DataStr DiscountFormula;
};

}  // namespace erp
