/*
 * Announces a changed inventory reason as if its field had been edited; the fromUser flag makes no
 * difference to what is sent.
 */
#include "erp/sales/DReturnsFromCustomer.h"

#include "erp/sales/SalesControlIds.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/WinDefs.h"

namespace erp {

IMPLEMENT_DYNCREATE(DReturnsFromCustomer, DSaleDoc)

void DReturnsFromCustomer::DoEntryRsnChanged(bool /*fromUser*/) {
    AfxSendCommand(this, ids::SaleDocInventoryReason, EN_VALUE_CHANGED);
}

}  // namespace erp
