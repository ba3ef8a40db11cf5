// The items of an item's excise data, while the table library is loaded: its excise kind
// (7004; item 1 is computed from degrees Plato and hectolitres) and its store type (7006,
// written "S", "N", "C" in the customs file).
#include "tbgenlib/EnumItems.h"

namespace cratestables {

namespace {
const EnumItemsRegistrar kExciseKinds(7004, {"Importo", "Grado Plato per ettolitro", "Altro"});
const EnumItemsRegistrar kStoreTypes(7006, {"S", "N", "C"});
}  // namespace

}  // namespace cratestables
