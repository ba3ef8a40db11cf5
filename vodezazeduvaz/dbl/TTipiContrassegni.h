/*
 * Declares a lookup record for strip types, holding a code and a text.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Tax-stamp strip types ("QV_StripType").
class TB_EXPORT TTipiContrassegni : public SqlRecord {
    DECLARE_DYNCREATE(TTipiContrassegni)
public:
    explicit TTipiContrassegni(bool init = true);
    TB_RECORD_COPY(TTipiContrassegni)
    static const char* GetStaticName() { return "QV_StripType"; }
    void BindRecord() override;

    // Set to upper case by the constructor. Unlike a cut, a type carries no price.
    DataStr TypeCode;
    DataStr Description;
};

}  // namespace cratestables
