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

// Header of a sale order.
class TSalesOrder : public SqlRecord {
    DECLARE_DYNCREATE(TSalesOrder)
public:
    explicit TSalesOrder(bool init = true);
    TB_RECORD_COPY(TSalesOrder)

    static const char* GetStaticName() { return "ERP_SalesOrder"; }
    void BindRecord() override;

    DataLng SaleOrdId;
    DataStr OrderNo;
    DataDate OrderDate;
    DataEnum CustSuppType{enums::CustSuppCustomer};
    DataStr CustSupp;
    DataMon TaxableAmount;
    DataStr PriceList;
    // The order has moved on in the sales cycle: delivered, invoiced.
    DataBool Delivered;
    DataBool Invoiced;
    // Where the goods go (a branch of the customer) and the sales area of the order.
    DataStr ShipToBranch;
    DataStr Area;
    // The lines' weights and volume (CalculateTotalsGoods).
    DataQty TotalNetWeight;
    DataQty TotalGrossWeight;
    DataQty TotalGrossVolume;
};

}  // namespace erp
