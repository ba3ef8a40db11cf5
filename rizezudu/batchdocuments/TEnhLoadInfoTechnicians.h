#pragma once
// A row of the technician load detail: one intervention, in ten columns of its own that are
// never stored, on the work-table record (whose columns it leaves empty).
#include "rizezudu/dbl/TSimHoursTechnicians.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

namespace lendbatches {

class TB_EXPORT TEnhLoadInfoTechnicians : public lendtables::TSimHoursTechnicians {
    DECLARE_DYNCREATE(TEnhLoadInfoTechnicians)
public:
    explicit TEnhLoadInfoTechnicians(bool init = true);
    TB_RECORD_COPY(TEnhLoadInfoTechnicians)

    DataDate l_Date;
    DataLng l_StartingHour;
    DataLng l_EndingHour;
    DataStr l_Intervention;
    DataStr l_DescriIntervention;
    DataStr l_Customer;
    DataStr l_CompName;
    DataStr l_Branch;
    DataStr l_Item;
    DataStr l_Description;

private:
    void BindLocals();
};

}  // namespace lendbatches
