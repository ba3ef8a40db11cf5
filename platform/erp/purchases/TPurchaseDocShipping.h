#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Shipping data of a purchase document: one row per document, naming the supplier's branch
// the goods came from.
class TPurchaseDocShipping : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDocShipping)
public:
    explicit TPurchaseDocShipping(bool init = true);
    TB_RECORD_COPY(TPurchaseDocShipping)

    static const char* GetStaticName() { return "ERP_PurchaseDocShipping"; }
    void BindRecord() override;

    DataLng PurchaseDocId;
    DataStr Branch;
    // The goods lines' weights and volume, summed.
    DataQty NetWeight;
    DataQty GrossWeight;
    DataQty GrossVolume;
};

}  // namespace erp
