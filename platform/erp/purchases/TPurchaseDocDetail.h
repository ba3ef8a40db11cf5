#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Lines of a purchase document.
class TPurchaseDocDetail : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDocDetail)
public:
    explicit TPurchaseDocDetail(bool init = true);
    TB_RECORD_COPY(TPurchaseDocDetail)

    static const char* GetStaticName() { return "ERP_PurchaseDocDetail"; }
    void BindRecord() override;

    DataLng PurchaseDocId;
    DataInt Line;
};

}  // namespace erp
