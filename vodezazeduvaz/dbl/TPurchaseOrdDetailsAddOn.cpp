/*
 * Decides what a purchase order line takes over from its source: all ten shared values from
 * another purchase order line, four pallet and pack values from a sale order line, and nothing
 * from other records.
 */
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TSaleOrdDetailsAddOn.h"
#include "tboledb/SqlRecord.h"

namespace cratestables {

IMPLEMENT_DYNCREATE(TPurchaseOrdDetailsAddOn, TPurchaseLineAddOn)

void TPurchaseOrdDetailsAddOn::ModifyAddOnFieldsValue(const SqlRecord& source) {
    if (source.IsKindOf(RUNTIME_CLASS(erp::TPurchaseOrdDetails))) {
        if (const auto* from = AddOnFieldsOf<TPurchaseOrdDetailsAddOn>(&source))
            CopyLineValues(*from);
    } else if (source.IsKindOf(RUNTIME_CLASS(erp::TSaleOrdDetails))) {
        // The purchase values of the line are its own: only the pallets come from the sale.
        const auto* from = AddOnFieldsOf<hubtables::TSaleOrdDetailsAddOn>(&source);
        // A sale line without its add-on leaves the pallet values and both flags as they were.
        if (!from) return;
        Pallet = from->Pallet;
        PalletNo = from->PalletNo;
        IsPalletAuto = from->IsPalletAuto;
        IsPacksAuto = from->IsPacksAuto;
    }
}

}  // namespace cratestables
