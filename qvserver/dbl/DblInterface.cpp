// HubTables: the base module's tables, lookups and extra columns on host tables.
#include "tbges/TbLibrary.h"

namespace hubtables {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    int AOI_DatabaseRelease() override { return 28; }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace hubtables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(hubtables::AddOnInterface)
