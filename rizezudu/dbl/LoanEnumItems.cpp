// The items of the loan movement's action (7015), while the table library is loaded: what the
// plants' and the sale wizard's grids show and a user types by name.
#include "tbgenlib/EnumItems.h"

namespace lendtables {

namespace {
const EnumItemsRegistrar kLoanActions(7015, {"Consegna", "Reso", "Inventario", "Vendita"});
}  // namespace

}  // namespace lendtables
