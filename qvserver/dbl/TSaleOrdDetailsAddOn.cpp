/*
 * Carries the shared line values into a sale order line, from another order line or from a
 * customer quotation line. Other sources leave the target as it is.
 */
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"

#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TSaleOrdDetailsAddOn, TSaleLineAddOn)

void TSaleOrdDetailsAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleOrdDetails))) {
        // A null result means there is nothing to copy, so the target stays unchanged.
        if (const auto* from = AddOnFieldsOf<TSaleOrdDetailsAddOn>(&source)) CopyLineValues(*from);
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TCustQuotasDetail))) {
        if (const auto* from = AddOnFieldsOf<TCustQuotasDetailAddOn>(&source))
            CopyLineValues(*from);
    }
}

}  // namespace hubtables
