/*
 * Copies the extra values of one quotation line to another through CopyLineValues, and does
 * nothing if the source is another kind of record.
 */
#include "qvserver/dbl/TCustQuotasDetailAddOn.h"

#include "erp/sales/TCustQuotasDetail.h"
#include "tboledb/SqlRecord.h"

namespace hubtables {

IMPLEMENT_DYNCREATE(TCustQuotasDetailAddOn, TSaleLineAddOn)

void TCustQuotasDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (!source.IsKindOf(RUNTIME_CLASS(erp::TCustQuotasDetail))) return;
    if (const auto* from = AddOnFieldsOf<TCustQuotasDetailAddOn>(&source)) CopyLineValues(*from);
}

}  // namespace hubtables
