/*
 * Sets up the row that ties an inventory entry's number to a customer branch, binding both fields
 * before Init can run.
 */
#include "rizezudu/dbl/TFreeLoanMovBranch.h"

namespace lendtables {

IMPLEMENT_DYNCREATE(TFreeLoanMovBranch, SqlRecord)

TFreeLoanMovBranch::TFreeLoanMovBranch(bool init) : SqlRecord(GetStaticName()) {
    BindRecord();
    if (init) Init();
}

void TFreeLoanMovBranch::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Document_Id", Document_Id);
    BindDataObj(i++, "MovimenBranch", MovimenBranch);
    EndBindData(i);
}

}  // namespace lendtables
