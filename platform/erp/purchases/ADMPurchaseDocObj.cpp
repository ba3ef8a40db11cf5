/*
 * Recognises its own class name in any case and leaves other names to ADMObj.
 */
#include "erp/purchases/ADMPurchaseDocObj.h"

#include "tbgeneric/StrUtil.h"

namespace erp {

bool ADMPurchaseDocObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMPurchaseDocObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace erp
