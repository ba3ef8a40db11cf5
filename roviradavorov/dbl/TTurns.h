/*
 * Declares the delivery turn record, which BindRecord ties to its table and HKLTurns gives as its
 * current row.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// Delivery turns, one delivery tour each ("CP_Turns").
class TB_EXPORT TTurns : public SqlRecord {
    DECLARE_DYNCREATE(TTurns)
public:
    // With `init` false the columns are bound but Init is not run.
    explicit TTurns(bool init = true);
    TB_RECORD_COPY(TTurns)
    static const char* GetStaticName() { return "CP_Turns"; }
    void BindRecord() override;

    DataStr VehicleTurn;
    DataStr Description;
    DataStr Notes;
};

}  // namespace haultables
