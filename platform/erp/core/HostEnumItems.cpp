// The items of the host's enumerations that its documents show in a combo, while the core
// library is loaded: what `calicore describe` lists and a user types by name. An empty text is
// an item the stand-in does not have (the sales document types 7 and 8).
#include "tbgenlib/EnumItems.h"

namespace erp {

namespace {
// Item 2 holds the balance-sheet accounts: a deposit's offset is one.
const EnumItemsRegistrar kAccountTypes(47, {"Profit and loss", "Memorandum", "Balance sheet"});
const EnumItemsRegistrar kSaleDocTypes(52, {"None", "Delivery note", "Sale invoice",
                                            "Accompanying invoice", "Credit note",
                                            "Return from customer", "Receipt", "", "",
                                            "Return to supplier"});
const EnumItemsRegistrar kLineTypes(54, {"Note", "Reference", "Service", "Goods", "Description"});
const EnumItemsRegistrar kSaleTypes(56, {"Taxable gift", "Total gift", "Other", "Discount in goods",
                                         "Sale"});
const EnumItemsRegistrar kAmountTypes(76, {"Ordinary", "Duty"});
const EnumItemsRegistrar kEntryCustSuppTypes(93, {"Customer", "Supplier"});
const EnumItemsRegistrar kInventoryActions(96, {"No action", "Increase", "Decrease", "Reset"});
const EnumItemsRegistrar kJournalLineTypes(97, {"Ledger", "Customer or supplier"});
const EnumItemsRegistrar kRoundingKinds(100, {"Round up", "Round down", "Round to nearest"});
const EnumItemsRegistrar kPriceListOperations(101, {"From cost", "From base price"});
const EnumItemsRegistrar kSpecificatorTypes(103, {"Customer", "Supplier"});
const EnumItemsRegistrar kNationalityClasses(118, {"Domestic", "Intra-EU", "Extra-EU"});
const EnumItemsRegistrar kReasonKinds(130, {"Ordinary", "", "", "Without salesperson or area"});
const EnumItemsRegistrar kPurchaseDocTypes(150, {"Bill of lading", "Purchase invoice",
                                                 "Purchase credit note"});
}  // namespace

}  // namespace erp
