// CratesTables: purchase empties tables, excise data of items and documents, extra columns
// on host purchase tables.
#include "tbges/TbLibrary.h"

namespace cratestables {

class AddOnInterface : public AddOnInterfaceObj {
    DECLARE_DYNCREATE(AddOnInterface)
public:
    int AOI_DatabaseRelease() override { return 16; }
};

IMPLEMENT_DYNCREATE(AddOnInterface, AddOnInterfaceObj)

}  // namespace cratestables

TB_LIBRARY_ENTRY()
TB_ADDON_INTERFACE(cratestables::AddOnInterface)
