/*
 * Defines the bar code column of the purchase bar code grid.
 */
#include "erp/items/CPurchaseBarCodesBodyEdit.h"

#include "erp/items/DBTItemsPurchaseBarCode.h"
#include "erp/items/DItems.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseBarCodesBodyEdit, CBodyEdit)

void CPurchaseBarCodesBodyEdit::Customize() {
    auto* codes = dynamic_cast<DBTItemsPurchaseBarCode*>(GetRows());
    TItemsPurchaseBarCode* code = codes ? codes->GetPrototype() : nullptr;
    // The column needs the prototype record for its field address; without it, or with rows of
    // another type, no column is added.
    if (!code) return;
    AddColumn("BarCode", "Bar code", 0, items_ids::IDC_PURCHASE_BAR_CODE, &code->BarCode,
              RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
