/*
 * Matches a class name against this interface's own, in any letter case, and leaves other names to
 * the base.
 */
#include "roviradavorov/components/ADMCargoPlanObj.h"

#include "tbgeneric/StrUtil.h"

namespace haulparts {

const char ADMCargoPlanObj::admADMCargoPlanObj[] = "ADMCargoPlanObj";

bool ADMCargoPlanObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMCargoPlanObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace haulparts
