#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Header of a customer quotation.
class TCustQuotas : public SqlRecord {
    DECLARE_DYNCREATE(TCustQuotas)
public:
    explicit TCustQuotas(bool init = true);
    TB_RECORD_COPY(TCustQuotas)

    static const char* GetStaticName() { return "ERP_CustQuotas"; }
    void BindRecord() override;

    DataLng CustQuotaId;
    DataStr QuotationNo;
    DataDate QuotationDate;
    DataEnum CustSuppType{enums::CustSuppCustomer};
    DataStr CustSupp;
    DataMon TaxableAmount;
};

}  // namespace erp
