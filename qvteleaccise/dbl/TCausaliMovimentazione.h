/*
 * Declares the record for one goods movement reason, with the same members as TCausaliContrassegni
 * but a table of its own, so that the two sets of reason codes stay apart.
 */
#pragma once
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// Reasons for goods movements ("QV_MovementReason").
class TB_EXPORT TCausaliMovimentazione : public SqlRecord {
    DECLARE_DYNCREATE(TCausaliMovimentazione)
public:
    explicit TCausaliMovimentazione(bool init = true);
    TB_RECORD_COPY(TCausaliMovimentazione)
    static const char* GetStaticName() { return "QV_MovementReason"; }
    void BindRecord() override;

    DataStr Reason;
    DataStr Description;
    DataBool Discharge;
    DataBool IsInternal;
    DataBool IsExternal;
};

}  // namespace excisetables
