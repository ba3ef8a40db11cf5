#pragma once
// A change of a line's automatic pallets passed on as a change of its pallet count, so that
// the count's own handlers work the packs out again.
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"

class CAbstractFormDoc;

namespace hubparts {

// Sends the value-changed notification of the column `targetId` of the lines grid `bodyEditId`,
// when that grid is on the active tab of `tabManagerId` in the document's window and has the
// column; otherwise nothing. Sent, not posted: the column's handlers have run on return.
TB_EXPORT void NotifyPalletsChanged(CAbstractFormDoc* document, UINT tabManagerId, UINT bodyEditId,
                                    UINT targetId);

}  // namespace hubparts
