/*
 * Declares the record of a supplier's purchase options, which holds no more than the supplier's
 * type and code.
 */
#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Purchase options of a supplier.
class TCustSuppSupplierOptions : public SqlRecord {
    DECLARE_DYNCREATE(TCustSuppSupplierOptions)
public:
    explicit TCustSuppSupplierOptions(bool init = true);
    TB_RECORD_COPY(TCustSuppSupplierOptions)

    static const char* GetStaticName() { return "ERP_CustSuppSupplierOptions"; }
    void BindRecord() override;

    // A record is constructed as a supplier's, where TCustSuppCustomerOptions starts as a
    // customer's.
    DataEnum CustSuppType{enums::CustSuppSupplier};
    DataStr CustSupp;
};

}  // namespace erp
