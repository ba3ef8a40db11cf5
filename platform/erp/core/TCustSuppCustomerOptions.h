#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Sales options of a customer: its category and salesperson.
class TCustSuppCustomerOptions : public SqlRecord {
    DECLARE_DYNCREATE(TCustSuppCustomerOptions)
public:
    explicit TCustSuppCustomerOptions(bool init = true);
    TB_RECORD_COPY(TCustSuppCustomerOptions)

    static const char* GetStaticName() { return "ERP_CustSuppCustomerOptions"; }
    void BindRecord() override;

    DataEnum CustSuppType{enums::CustSuppCustomer};
    DataStr CustSupp;
    DataStr Category;
    DataStr Salesperson;
    DataStr PriceList;
};

}  // namespace erp
