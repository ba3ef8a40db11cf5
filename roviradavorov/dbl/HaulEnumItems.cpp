// The items of the loading plans' enumerations, while the table library is loaded: vehicle
// type (7007), driving licence (7008), delivery day (7009: 1 to 7 are Sunday to Saturday, with
// the weekday names the cargo-plan wizard compares) and part of the day (7010). The combos of
// vehicles, drivers, branches, plans and the wizard offer and accept only these.
#include "tbgenlib/EnumItems.h"

namespace haultables {

namespace {
const EnumItemsRegistrar kVehicleTypes(7007,
                                       {"Furgone", "Autocarro", "Autotreno", "Autoarticolato"});
const EnumItemsRegistrar kLicenceTypes(7008, {"A", "B", "C", "D", "E"});
const EnumItemsRegistrar kDeliveryDays(7009, {"Nessuno", "Domenica", "Lunedi", "Martedi",
                                              "Mercoledi", "Giovedi", "Venerdi", "Sabato"});
const EnumItemsRegistrar kPartsOfDay(7010, {"Mattina", "Pomeriggio"});
}  // namespace

}  // namespace haultables
