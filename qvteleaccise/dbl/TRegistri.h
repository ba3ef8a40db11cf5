/*
 * Maps one row of QV_Register to typed members that BindRecord ties to its columns; FiscalPosition
 * starts at value 0 of enumeration 7017 until a row or a caller sets another.
 */
#pragma once
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// Excise registers, one row per register code ("QV_Register").
class TB_EXPORT TRegistri : public SqlRecord {
    DECLARE_DYNCREATE(TRegistri)
public:
    explicit TRegistri(bool init = true);
    TB_RECORD_COPY(TRegistri)
    static const char* GetStaticName() { return "QV_Register"; }
    void BindRecord() override;

    DataStr RegisterType;
    DataStr Description;
    DataEnum FiscalPosition{7017, 0};
    DataPerc PercGuarantee;
    DataStr RegisterRef;
};

}  // namespace excisetables
