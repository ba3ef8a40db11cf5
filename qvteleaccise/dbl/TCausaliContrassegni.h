/*
 * Declares the record for one row of the stamp reason table: a reason code, its description and
 * three flags. The members stand for columns only once BindRecord has attached them.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// Reasons for tax-stamp movements ("QV_StripReason").
class TB_EXPORT TCausaliContrassegni : public SqlRecord {
    DECLARE_DYNCREATE(TCausaliContrassegni)
public:
    explicit TCausaliContrassegni(bool init = true);
    TB_RECORD_COPY(TCausaliContrassegni)
    static const char* GetStaticName() { return "QV_StripReason"; }
    void BindRecord() override;

    DataStr Reason;
    DataStr Description;
    DataBool Discharge;
    DataBool IsInternal;
    DataBool IsExternal;
};

}  // namespace excisetables
