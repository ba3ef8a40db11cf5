// The items of a register's fiscal position (enumeration 7017) that its combo offers, while the
// library is loaded. The customs export writes them as "001" to "004"; item 1 is the register
// under guarantee.
#include "tbgenlib/EnumItems.h"

namespace exciseforms {

namespace {
const EnumItemsRegistrar kFiscalPositionItems(7017,
                                              {"Posizione 001", "Posizione 002 (sotto garanzia)",
                                               "Posizione 003", "Posizione 004"});
}  // namespace

}  // namespace exciseforms
