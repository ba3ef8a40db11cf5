/*
 * Defines the columns of the price list grid. Each column is tied to a field of the record that
 * DBTItemsPriceLists supplies, so the grid must already have its rows object when Customize runs.
 */
#include "erp/items/CItemsPriceListsBodyEdit.h"

#include "erp/items/CDItemsPricesPolicies.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CItemsPriceListsBodyEdit, CBodyEdit)

void CItemsPriceListsBodyEdit::Customize() {
    auto* rows = dynamic_cast<DBTItemsPriceLists*>(GetRows());
    // This one record describes the columns for the whole grid; its field addresses are used, not
    // the values in them.
    TItemsPriceLists* price = rows ? rows->GetItemsPriceLists() : nullptr;
    // Rows of another type, or no record, leave the grid without these columns.
    if (!price) return;
    AddColumn("PriceList", "Price list", 0, price_lists_ids::IDC_PRICE_LIST, &price->PriceList,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("ValidFrom", "Valid from", 0, price_lists_ids::IDC_VALID_FROM, &price->ValidFrom,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("Qty", "From quantity", 0, price_lists_ids::IDC_PRICE_QTY, &price->Qty,
              RUNTIME_CLASS(CQuantityEdit));
    AddColumn("UoM", "Unit of measure", 0, price_lists_ids::IDC_PRICE_UOM, &price->UoM,
              RUNTIME_CLASS(CStrEdit));
    AddColumn("Price", "Price", 0, price_lists_ids::IDC_PRICE, &price->Price,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("DiscountFormula", "Discount", 0, price_lists_ids::IDC_PRICE_DISCOUNT,
              &price->DiscountFormula, RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
