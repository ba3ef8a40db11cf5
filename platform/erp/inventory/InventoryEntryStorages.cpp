/*
 * Overwrites an entry's storages and specificators with its reason's, so a reason without a
 * phase-2 storage leaves the entry none and InventoryStockPosting moves nothing for that phase.
 */
#include "erp/inventory/InventoryEntryStorages.h"

#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryReasons.h"

namespace erp {

void TakeReasonStorages(TInventoryEntries& entry, const TInventoryReasons& reason,
                        const DataStr& documentStorage) {
    entry.Storage = reason.Storage.IsEmpty() ? documentStorage : reason.Storage;
    // Relies on entry.Storage being set just above: with both reason storages empty and the
    // document's "MAIN", both become "MAIN".
    entry.StoragePhase1 = reason.StoragePhase1.IsEmpty() ? entry.Storage : reason.StoragePhase1;
    entry.SpecificatorTypePhase1 = reason.SpecificatorTypePhase1;
    entry.SpecificatorPhase1 = reason.SpecificatorPhase1;
    entry.StoragePhase2 = reason.StoragePhase2;
    entry.SpecificatorTypePhase2 = reason.SpecificatorTypePhase2;
    entry.SpecificatorPhase2 = reason.SpecificatorPhase2;
}

}  // namespace erp
