// The host's sales tables: entered in the catalog when the host loads the library.
#include "erp/core/RegisterHostTables.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "tbges/TbLibrary.h"

TB_LIBRARY_ENTRY()

namespace erp::sales {

class AddOnInterface : public AddOnInterfaceObj {
public:
    bool AOI_RegisterTables(SqlConnection* connection, const char* text,
                            CTBNamespace* library) override {
        return RegisterHostTables<TSaleDocDetail, TSaleOrdDetails, TCustQuotasDetail,
                                  TSaleDocPymtSched>(connection, text, library);
    }
    // The release of the host schema; fixes to its keys raise the revision of the sql/ files.
    int AOI_DatabaseRelease() override { return 1; }
};

}  // namespace erp::sales

TB_ADDON_INTERFACE(erp::sales::AddOnInterface)
