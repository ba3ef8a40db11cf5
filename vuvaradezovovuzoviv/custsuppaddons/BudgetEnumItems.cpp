// The items of a budget row's scope (enumeration 7014) and kind of target (7013) that the
// budget grid's combos offer, while the library is loaded: a scope the budget computation
// does not know cannot be typed.
#include "tbgenlib/EnumItems.h"

namespace pactpartieshooks {

namespace {
const EnumItemsRegistrar kBudgetScopes(7014, {"Tutte le vendite", "Articolo",
                                              "Categoria merceologica", "Produttore"});
const EnumItemsRegistrar kBudgetTypes(7013, {"Quantità", "Valore"});
}  // namespace

}  // namespace pactpartieshooks
