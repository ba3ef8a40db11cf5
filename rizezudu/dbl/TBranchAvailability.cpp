/*
 * Sets up a row of a branch's closing periods: customer and branch are marked upper case, the
 * fields are bound to their columns, and Init runs last if asked.
 */
#include "rizezudu/dbl/TBranchAvailability.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TBranchAvailability, SqlRecord)

TBranchAvailability::TBranchAvailability(bool init) : SqlRecord(GetStaticName()) {
    Customer.SetUpperCase();
    Branch.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TBranchAvailability::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Line", Line);
    // Unlike Customer and Branch, this key is not marked upper case here.
    BindDataObj(i++, "CustomerBranch", CustomerBranch);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Branch", Branch);
    BindDataObj(i++, "StartingDay", StartingDay);
    BindDataObj(i++, "EndingDay", EndingDay);
    BindDataObj(i++, "Notes", Notes);
    EndBindData(i);
}

}  // namespace lendtables
