// The items of a plan line's discount type (7016: an amount or a percentage), while the table
// library is loaded.
#include "tbgenlib/EnumItems.h"

namespace tradetables {

namespace {
const EnumItemsRegistrar kDiscountTypes(7016, {"Importo", "Percentuale"});
}  // namespace

}  // namespace tradetables
