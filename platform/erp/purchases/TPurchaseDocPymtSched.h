#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tboledb/SqlRecord.h"

namespace erp {

// Payment schedule (instalments) of a purchase document.
class TPurchaseDocPymtSched : public SqlRecord {
    DECLARE_DYNCREATE(TPurchaseDocPymtSched)
public:
    explicit TPurchaseDocPymtSched(bool init = true);
    TB_RECORD_COPY(TPurchaseDocPymtSched)

    static const char* GetStaticName() { return "ERP_PurchaseDocPymtSched"; }
    void BindRecord() override;

    DataLng PurchaseDocId;
    DataInt InstalmentNo;
};

}  // namespace erp
