/*
 * Row type for a branch's closed days, held as a first and a last day with notes.
 */
#pragma once
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tboledb/SqlRecord.h"

namespace lendtables {

// A period in which a customer branch is closed.
class TB_EXPORT TBranchAvailability : public SqlRecord {
    DECLARE_DYNCREATE(TBranchAvailability)
public:
    // With init false the fields are bound but Init is not called.
    explicit TBranchAvailability(bool init = true);
    TB_RECORD_COPY(TBranchAvailability)
    static const char* GetStaticName() { return "QV_BranchAvailability"; }
    void BindRecord() override;

    DataInt Line;
    DataStr CustomerBranch;
    DataStr Customer;
    DataStr Branch;
    // Nothing in this type checks that StartingDay comes before EndingDay.
    DataDate StartingDay;
    DataDate EndingDay;
    DataStr Notes;
};

}  // namespace lendtables
