#pragma once
#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// The customer branch that the loan movements of one host inventory entry belong to.
class TB_EXPORT TFreeLoanMovBranch : public SqlRecord {
    DECLARE_DYNCREATE(TFreeLoanMovBranch)
public:
    explicit TFreeLoanMovBranch(bool init = true);
    TB_RECORD_COPY(TFreeLoanMovBranch)
    static const char* GetStaticName() { return "QV_FreeLoanMovBranch"; }
    void BindRecord() override;

    DataLng Document_Id;
    DataStr MovimenBranch;
};

}  // namespace lendtables
