// The items of a movement line's status (enumeration 7011) and of a category's type (7012),
// while the table library is loaded: the combos offer only these, so a category of a type
// the accrual does not know, or a line of a status nobody counts, cannot be typed.
#include "tbgenlib/EnumItems.h"

namespace pacttables {

namespace {
const EnumItemsRegistrar kAdvStatuses(7011,
                                      {"Matura credito", "Consuma credito", "Non classificato"});
const EnumItemsRegistrar kCategoryTypes(7012, {"Quantità", "Valore"});
}  // namespace

}  // namespace pacttables
