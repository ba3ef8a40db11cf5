/*
 * Declares the record of the wine code table, which pairs a code with descriptive text.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

// Wine codes ("QV_WineCodes").
class TB_EXPORT TWineCodes : public SqlRecord {
    DECLARE_DYNCREATE(TWineCodes)
public:
    explicit TWineCodes(bool init = true);
    TB_RECORD_COPY(TWineCodes)
    static const char* GetStaticName() { return "QV_WineCodes"; }
    void BindRecord() override;

    // TWines has a WineCode field too, also set to upper case, so the two compare alike.
    DataStr WineCode;
    DataStr Description;
    DataStr Notes;
};

}  // namespace hubtables
