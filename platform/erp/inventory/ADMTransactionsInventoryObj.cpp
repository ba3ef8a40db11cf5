/*
 * Matches a class name to this interface regardless of case, then leaves other names to ADMObj.
 */
#include "erp/inventory/ADMTransactionsInventoryObj.h"

#include "tbgeneric/StrUtil.h"

namespace erp {

bool ADMTransactionsInventoryObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMTransactionsInventoryObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace erp
