/*
 * Builds a TA_Item record whose single column, Code, is bound during construction.
 */
#include "TItemA.h"

namespace hosttest_a {

IMPLEMENT_DYNCREATE(TItemA, SqlRecord)

TItemA::TItemA() : SqlRecord(GetStaticName()) {
    // During construction this virtual call runs TItemA's own version, even when a derived class
    // overrides it.
    BindRecord();
    Init();
}

void TItemA::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Code", Code);
    EndBindData(i);
}

}  // namespace hosttest_a
