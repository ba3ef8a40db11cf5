/*
 * Holds the header of a container bill: its code, a description and two money values.
 */
#pragma once
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Header of a container bill ("QV_SaleEmptyBOM").
class TB_EXPORT TDistinteVuoti : public SqlRecord {
    DECLARE_DYNCREATE(TDistinteVuoti)
public:
    explicit TDistinteVuoti(bool init = true);
    TB_RECORD_COPY(TDistinteVuoti)
    static const char* GetStaticName() { return "QV_SaleEmptyBOM"; }
    // Column positions come from the order of the binds in the body, not from the order of the
    // fields below.
    void BindRecord() override;

    DataStr EmptyBOM;
    DataStr Description;
    DataMon MarketListValue;
    DataMon DepositValue;
};

}  // namespace hubtables
