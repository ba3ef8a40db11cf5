#pragma once
#include "erp/core/HostEnums.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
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
    DataStr PriceList;
    // The order the quotation was carried into; empty while it was not.
    DataStr SaleOrdNo;
    // A quotation made out to a contact not yet a customer names it here.
    DataStr Contact;
    DataBool ToContact;
    // The customer's branch the goods would go to.
    DataStr ShipToBranch;
    // The lines' weights and volume.
    DataQty TotalNetWeight;
    DataQty TotalGrossWeight;
    DataQty TotalGrossVolume;
};

}  // namespace erp
