#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// The excise behaviour of one host inventory reason ("QV_InlandDutyReason").
class TB_EXPORT TCausaliAccise : public SqlRecord {
    DECLARE_DYNCREATE(TCausaliAccise)
public:
    explicit TCausaliAccise(bool init = true);
    TB_RECORD_COPY(TCausaliAccise)
    static const char* GetStaticName() { return "QV_InlandDutyReason"; }
    void BindRecord() override;

    DataStr Reason;
    DataBool UseRegister;
    DataBool RegisterInventory;
    DataBool RegisterCharge;
    DataBool RegisterDischarge;
    DataBool CreateDebt;
    DataStr RegisterType;
    DataStr MovementReason;
    DataStr StripReason;
    DataStr VerbalDoc;
    DataStr DischargeDoc;
    DataStr DischargeReason;
};

}  // namespace excisetables
