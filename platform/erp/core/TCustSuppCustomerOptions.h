#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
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
    // Deferred invoicing gives each of the customer's documents an invoice of its own.
    DataBool InvoicePerDocument;
};

}  // namespace erp
