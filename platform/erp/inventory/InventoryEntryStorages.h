#pragma once
// The storages and specificators of a document's inventory entry, as its reason gives them:
// the reason's storage, else the document's own; phase 1 in the reason's phase-1 storage, else
// in that one; phase 2 and the specificators as the reason has them.
class DataStr;

namespace erp {

class TInventoryEntries;
class TInventoryReasons;

void TakeReasonStorages(TInventoryEntries& entry, const TInventoryReasons& reason,
                        const DataStr& documentStorage);

}  // namespace erp
