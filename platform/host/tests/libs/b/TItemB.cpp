/*
 * Builds a TB_Item record whose single column, Code, is bound during construction.
 */
#include "TItemB.h"

namespace hosttest_b {

IMPLEMENT_DYNCREATE(TItemB, SqlRecord)

TItemB::TItemB() : SqlRecord(GetStaticName()) {
    // The base class already has its table name here, and the virtual call resolves to TItemB's
    // own version.
    BindRecord();
    Init();
}

void TItemB::BindRecord() {
    int i = GetBindPosition();
    BindDataObj(i++, "Code", Code);
    EndBindData(i);
}

}  // namespace hosttest_b
