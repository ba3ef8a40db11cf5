#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Customers and suppliers.
class TCustSupp : public SqlRecord {
    DECLARE_DYNCREATE(TCustSupp)
public:
    explicit TCustSupp(bool init = true);
    TB_RECORD_COPY(TCustSupp)

    static const char* GetStaticName() { return "ERP_CustSupp"; }
    void BindRecord() override;

    DataEnum CustSuppType{enums::CustSuppCustomer};
    DataStr CustSupp;
    DataStr CompanyName;
    DataStr Notes;
    DataStr City;
    // When deliveries are received, as the customer tells them (free text).
    DataStr OpeningTimes;
    DataBool Disabled;
    // The two identification columns: the VAT number first, then the fiscal code.
    DataStr VATNumber;
    DataStr FiscalCode;
    // Tag 118: the supplier's nationality class (118:1 intra-EU).
    DataEnum NationalityClass{118, 0};
};

}  // namespace erp
