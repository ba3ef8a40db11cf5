/*
 * Sets up the header row of a branch's plants, binding its fields before Init can run.
 */
#include "rizezudu/dbl/TBranchPlants.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TBranchPlants, SqlRecord)

TBranchPlants::TBranchPlants(bool init) : SqlRecord(GetStaticName()) {
    Customer.SetUpperCase();
    Branch.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TBranchPlants::BindRecord() {
    int i = GetBindPosition();
    // The joined key is bound as a field of its own; nothing here builds it from Customer and
    // Branch.
    BindDataObj(i++, "CustomerBranch", CustomerBranch);
    BindDataObj(i++, "Customer", Customer);
    BindDataObj(i++, "Branch", Branch);
    BindDataObj(i++, "Notes", Notes);
    BindDataObj(i++, "NotesSigned", NotesSigned);
    EndBindData(i);
}

}  // namespace lendtables
