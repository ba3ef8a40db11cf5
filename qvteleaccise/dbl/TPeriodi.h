/*
 * Holds one declaration period per row, as a code with its description, in a record that can be
 * created from its run-time class.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace excisetables {

// Periods of the excise declarations ("QV_Period").
class TB_EXPORT TPeriodi : public SqlRecord {
    DECLARE_DYNCREATE(TPeriodi)
public:
    explicit TPeriodi(bool init = true);
    TB_RECORD_COPY(TPeriodi)
    static const char* GetStaticName() { return "QV_Period"; }
    void BindRecord() override;

    DataStr Period;
    DataStr Description;
};

}  // namespace excisetables
