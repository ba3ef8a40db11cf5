#pragma once
#include "tbgeneric/DataDbl.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Shipping data of a sales document: one row per document.
class TSaleDocShipping : public SqlRecord {
    DECLARE_DYNCREATE(TSaleDocShipping)
public:
    explicit TSaleDocShipping(bool init = true);
    TB_RECORD_COPY(TSaleDocShipping)

    static const char* GetStaticName() { return "ERP_SaleDocShipping"; }
    void BindRecord() override;

    DataLng SaleDocId;
    DataStr Branch;
    DataStr Carrier;
    // The goods' weights (kg) and volume: the sums of the goods lines'.
    DataDbl NetWeight;
    DataDbl GrossWeight;
    DataDbl GrossVolume;
    // The number of packages shipped.
    DataInt NoOfPackages;
};

}  // namespace erp
