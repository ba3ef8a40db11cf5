#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Header of a purchase container bill ("QV_PurchaseEmptyBOM"), keyed by bill and supplier.
class TB_EXPORT TDistinteVodezAzeduvaz : public SqlRecord {
    DECLARE_DYNCREATE(TDistinteVodezAzeduvaz)
public:
    explicit TDistinteVodezAzeduvaz(bool init = true);
    TB_RECORD_COPY(TDistinteVodezAzeduvaz)
    static const char* GetStaticName() { return "QV_PurchaseEmptyBOM"; }
    void BindRecord() override;

    DataStr EmptyBOM;
    DataStr Description;
    DataStr Supplier;
    DataMon MarketListValue;
    DataMon DepositValue;
};

}  // namespace cratestables
