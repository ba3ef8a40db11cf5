/*
 * Declares the cost row, which carries its own period so that one technician can have different
 * costs over time.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Hourly costs of a technician from a starting date.
class TB_EXPORT TTechnicianCosts : public SqlRecord {
    DECLARE_DYNCREATE(TTechnicianCosts)
public:
    explicit TTechnicianCosts(bool init = true);
    TB_RECORD_COPY(TTechnicianCosts)
    static const char* GetStaticName() { return "QV_TechnicianCosts"; }
    void BindRecord() override;

    // Upper-case code, set so in the constructor to agree with TTechnicians.
    DataStr Technician;
    DataDate StartingDate;
    DataDate EndingDate;
    // Both costs are amounts of money per hour.
    DataMon OrdinaryCost;
    DataMon StraordinaryCost;
};

}  // namespace lendtables
