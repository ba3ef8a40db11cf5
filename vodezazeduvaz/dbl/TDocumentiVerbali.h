/*
 * Declares a plain lookup record of a code and its description.
 */
#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

// Official record documents ("QV_VerbalDocument").
class TB_EXPORT TDocumentiVerbali : public SqlRecord {
    DECLARE_DYNCREATE(TDocumentiVerbali)
public:
    explicit TDocumentiVerbali(bool init = true);
    TB_RECORD_COPY(TDocumentiVerbali)
    static const char* GetStaticName() { return "QV_VerbalDocument"; }
    void BindRecord() override;

    // The constructor sets this code to upper case; Description keeps the case it is given.
    DataStr Doc;
    DataStr Description;
};

}  // namespace cratestables
