// The host's items tables: entered in the catalog when the host loads the library.
#include "erp/core/RegisterHostTables.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TItemsPurchaseBarCode.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::items {

class AddOnInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        return RegisterHostTables<TItem, TItemsComparableUoM, TItemsGoodsData, TItemsPriceLists,
                                  TItemsPurchaseBarCode>(connection, text, library);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::items

TB_ADDON_INTERFACE(erp::items::AddOnInterface)
