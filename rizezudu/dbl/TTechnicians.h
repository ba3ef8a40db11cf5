/*
 * Declares the technician master row, which TRTechnicians reads by code.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// A technician who carries out the interventions.
class TB_EXPORT TTechnicians : public SqlRecord {
    DECLARE_DYNCREATE(TTechnicians)
public:
    explicit TTechnicians(bool init = true);
    TB_RECORD_COPY(TTechnicians)
    static const char* GetStaticName() { return "QV_Technicians"; }
    void BindRecord() override;

    // The key other tables use; upper case here, while TSimHoursTechnicians keeps its technician
    // as typed, so the two can differ in case.
    DataStr Technician;
    DataStr Name;
    DataStr Address;
    DataStr City;
    DataStr County;
    DataStr ZIPCode;
    DataStr Country;
    DataStr Telephone1;
    DataStr Telephone2;
    DataStr Fax;
    DataStr Notes;
};

}  // namespace lendtables
