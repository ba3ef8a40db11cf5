/*
 * Maps a branch's row to its fields: the type and code of its customer or supplier come first,
 * then the branch's own code.
 */
#include "erp/core/TCustSuppBranches.h"

namespace erp {

IMPLEMENT_DYNCREATE(TCustSuppBranches, SqlRecord)

TCustSuppBranches::TCustSuppBranches(bool init)
    : SqlRecord(GetStaticName(), nullptr, TABLE_TYPE, false) {
    // The owner's code is set to upper case as in TCustSupp, so that both records write it alike.
    CustSupp.SetUpperCase();
    Branch.SetUpperCase();
    BindRecord();
    if (init) Init();
}

void TCustSuppBranches::BindRecord() {
    int index = GetBindPosition();
    BindDataObj(index++, "CustSuppType", CustSuppType);
    BindDataObj(index++, "CustSupp", CustSupp);
    BindDataObj(index++, "Branch", Branch);
    BindDataObj(index++, "CompanyName", CompanyName);
    BindDataObj(index++, "Description", Description);
    BindDataObj(index++, "City", City);
    BindDataObj(index++, "OpeningTimes", OpeningTimes);
    EndBindData(index);
}

}  // namespace erp
