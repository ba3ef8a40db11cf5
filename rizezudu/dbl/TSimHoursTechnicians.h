#pragma once
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Planned working time of a technician in one month, per day in seconds: the source of the
// technicians' workload chart. The technician is kept as typed.
class TB_EXPORT TSimHoursTechnicians : public SqlRecord {
    DECLARE_DYNCREATE(TSimHoursTechnicians)
public:
    explicit TSimHoursTechnicians(bool init = true);
    TB_RECORD_COPY(TSimHoursTechnicians)
    static const char* GetStaticName() { return "QV_SimHoursTechnicians"; }
    void BindRecord() override;

    // Day1Hours to Day31Hours by day of the month; null outside 1..31.
    DataLng* GetDayHours(int day);

    DataStr Technician;
    DataInt Month;
    DataInt Year;
    DataLng Day1Hours;
    DataLng Day2Hours;
    DataLng Day3Hours;
    DataLng Day4Hours;
    DataLng Day5Hours;
    DataLng Day6Hours;
    DataLng Day7Hours;
    DataLng Day8Hours;
    DataLng Day9Hours;
    DataLng Day10Hours;
    DataLng Day11Hours;
    DataLng Day12Hours;
    DataLng Day13Hours;
    DataLng Day14Hours;
    DataLng Day15Hours;
    DataLng Day16Hours;
    DataLng Day17Hours;
    DataLng Day18Hours;
    DataLng Day19Hours;
    DataLng Day20Hours;
    DataLng Day21Hours;
    DataLng Day22Hours;
    DataLng Day23Hours;
    DataLng Day24Hours;
    DataLng Day25Hours;
    DataLng Day26Hours;
    DataLng Day27Hours;
    DataLng Day28Hours;
    DataLng Day29Hours;
    DataLng Day30Hours;
    DataLng Day31Hours;
};

}  // namespace lendtables
