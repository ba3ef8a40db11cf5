/*
 * Describes a row of QV_Tribute as two string members, a tribute and its description, which
 * BindRecord is overridden to tie to the table.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Tributes ("QV_Tribute").
class TB_EXPORT TTributi : public SqlRecord {
    DECLARE_DYNCREATE(TTributi)
public:
    explicit TTributi(bool init = true);
    TB_RECORD_COPY(TTributi)
    static const char* GetStaticName() { return "QV_Tribute"; }
    void BindRecord() override;

    DataStr Tribute;
    DataStr Description;
};

}  // namespace cratestables
