#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "tboledb/SqlRecord.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TPurchaseDocDetailAddOn, TPurchaseLineAddOn)

int TPurchaseDocDetailAddOn::BindAddOnFields(int index) {
    index = TPurchaseLineAddOn::BindAddOnFields(index);
    BindDataObj(index++, "SaveAdded", SaveAdded);
    return index;
}

// A document line takes over all ten values of the line, or order line, it is loaded from.
void TPurchaseDocDetailAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseDocDetail))) {
        if (const auto* from = AddOnFieldsOf<TPurchaseDocDetailAddOn>(&source))
            CopyLineValues(*from);
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseOrdDetails))) {
        if (const auto* from = AddOnFieldsOf<TPurchaseOrdDetailsAddOn>(&source))
            CopyLineValues(*from);
    }
}

}  // namespace cratestables
