/*
 * Recognises a class name, in any letter case, as this interface or one its base knows.
 */
#include "erp/accounting/ADMPayablesReceivablesObj.h"

#include "tbgeneric/StrUtil.h"

namespace erp {

bool ADMPayablesReceivablesObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMPayablesReceivablesObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace erp
