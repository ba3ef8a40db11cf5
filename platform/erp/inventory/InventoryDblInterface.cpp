// The host's inventory tables: entered in the catalog when the host loads the library.
#include "erp/core/RegisterHostTables.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::inventory {

class AddOnInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        return RegisterHostTables<TInventoryEntries, TInventoryEntriesDetail, TInventoryReasons,
                                  TItemsStorageQty>(connection, text, library);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::inventory

TB_ADDON_INTERFACE(erp::inventory::AddOnInterface)
