#pragma once
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// Plants header of a customer branch that holds lent goods. CustomerBranch is the customer
// code immediately followed by the branch code.
class TB_EXPORT TBranchPlants : public SqlRecord {
    DECLARE_DYNCREATE(TBranchPlants)
public:
    explicit TBranchPlants(bool init = true);
    TB_RECORD_COPY(TBranchPlants)
    static const char* GetStaticName() { return "QV_BranchPlants"; }
    void BindRecord() override;

    DataStr CustomerBranch;
    DataStr Customer;
    DataStr Branch;
    DataStr Notes;
};

}  // namespace lendtables
