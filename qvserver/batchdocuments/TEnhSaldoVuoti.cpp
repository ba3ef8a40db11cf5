/*
 * Adds three in-memory fields to the host's stock record, binding them after the columns of the
 * base.
 */
#include "qvserver/batchdocuments/TEnhSaldoVuoti.h"

#include "tbgeneric/ReleaseAssert.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(TEnhSaldoVuoti, erp::TItemsStorageQty)

TEnhSaldoVuoti::TEnhSaldoVuoti(bool init) : erp::TItemsStorageQty(false) {
    // The base is given false, so that Init is left to this constructor and runs once the local
    // fields are bound too.
    BindLocals();
    if (init) Init();
}

// The host columns are bound by the base; the local ones follow them.
void TEnhSaldoVuoti::BindLocals() {
    int i = GetBindPosition();
    TB_ASSERT(l_Description.GetDataType() == WORD(1), "TEnhSaldoVuoti::BindRecord");
    BindLocalDataObj(i++, "Description", l_Description, 64, true);
    TB_ASSERT(l_BalanceQty.GetDataType() != WORD(1), "TEnhSaldoVuoti::BindRecord");
    BindLocalDataObj(i++, "BalanceQty", l_BalanceQty, 0, true);
    TB_ASSERT(l_QtyReso.GetDataType() != WORD(1), "TEnhSaldoVuoti::BindRecord");
    BindLocalDataObj(i++, "QtyReso", l_QtyReso, 0, true);
    // If the base stopped at position 10, the fields take 10, 11 and 12, and 13 closes the
    // binding.
    EndBindData(i);
}

}  // namespace hubbatches
