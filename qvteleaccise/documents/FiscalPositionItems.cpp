// The items of a register's fiscal position (enumeration 7017) that its combo offers, while the
// library is loaded. The customs export writes them as "001" to "004"; item 1 is the register
// under guarantee.
#include "tbgenlib/EnumItems.h"

namespace exciseforms {

namespace {
const EnumItemsRegistrar kFiscalPositionItems(7017,
                                              {"001 - Deposito fiscale",
                                               "002 - Deposito sotto garanzia",
                                               "003 - Destinatario registrato", "004 - Altro"});
}  // namespace

}  // namespace exciseforms
