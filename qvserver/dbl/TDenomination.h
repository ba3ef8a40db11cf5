/*
 * Holds one denomination as three text fields that its constructor binds to the table.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Wine denominations ("QV_Denomination").
class TB_EXPORT TDenomination : public SqlRecord {
    DECLARE_DYNCREATE(TDenomination)
public:
    // With init false the columns are still bound; only Init is skipped.
    explicit TDenomination(bool init = true);
    TB_RECORD_COPY(TDenomination)
    static const char* GetStaticName() { return "QV_Denomination"; }
    void BindRecord() override;

    DataStr Denomination;
    DataStr Description;
    DataStr Notes;
};

}  // namespace hubtables
