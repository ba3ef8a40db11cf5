/*
 * Declares a record that binds its own columns while it is constructed and can leave the
 * initialising step to its caller.
 */
#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace haultables {

// The turns a vehicle serves, numbered within it ("CP_VehicleTurns").
class TB_EXPORT TVehicleTurns : public SqlRecord {
    DECLARE_DYNCREATE(TVehicleTurns)
public:
    // With false, Init is skipped and is left for the caller to run.
    explicit TVehicleTurns(bool init = true);
    TB_RECORD_COPY(TVehicleTurns)
    static const char* GetStaticName() { return "CP_VehicleTurns"; }
    void BindRecord() override;

    DataInt Line;
    DataStr Vehicle;
    DataStr VehicleTurn;
    DataStr Description;
    DataStr Notes;
};

}  // namespace haultables
