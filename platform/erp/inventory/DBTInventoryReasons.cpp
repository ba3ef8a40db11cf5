/*
 * Gives the inventory-reason document typed access to its master record and tells the code-master
 * base class whether a reason code is already stored.
 */
#include "erp/inventory/DBTInventoryReasons.h"

#include "erp/inventory/TRInventoryReasons.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CAbstractFormDoc.h"

namespace erp {

IMPLEMENT_DYNAMIC(DBTInventoryReasons, DBTCodeMaster)

DBTInventoryReasons::DBTInventoryReasons(CAbstractFormDoc* document)
    : DBTCodeMaster(RUNTIME_CLASS(TInventoryReasons), document, "InventoryReasons",
                    "inventory reason") {}

TInventoryReasons* DBTInventoryReasons::GetReason() const {
    TB_ASSERT(GetRecord() && GetRecord()->IsKindOf(RUNTIME_CLASS(TInventoryReasons)),
              "DBTInventoryReasons::GetReason");
    return dynamic_cast<TInventoryReasons*>(GetRecord());
}

// Looks the code up with a reader made for this call, not through the record that the document is
// editing.
bool DBTInventoryReasons::IsCodeStored(const DataStr& code) {
    TRInventoryReasons reader(GetDocument());
    return reader.FindRecord(code) == TableReader::FOUND;
}

}  // namespace erp
