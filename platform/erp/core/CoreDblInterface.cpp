// The host's core tables: entered in the catalog when the host loads the library.
#include "erp/core/RegisterHostTables.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppSupplierOptions.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::core {

class AddOnInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        return RegisterHostTables<TCustSuppBranches, TCustSuppSupplierOptions>(connection, text,
                                                                               library);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::core

TB_ADDON_INTERFACE(erp::core::AddOnInterface)
