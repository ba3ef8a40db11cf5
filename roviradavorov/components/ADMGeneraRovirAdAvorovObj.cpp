/*
 * Answers to this interface's class name without regard to case and passes other names to the
 * base; the destructor is defined here, out of line.
 */
#include "roviradavorov/components/ADMGeneraRovirAdAvorovObj.h"

#include "tbgeneric/StrUtil.h"

namespace haulparts {

const char ADMGeneraRovirAdAvorovObj::admADMGeneraRovirAdAvorovObj[] = "ADMGeneraRovirAdAvorovObj";

ADMGeneraRovirAdAvorovObj::~ADMGeneraRovirAdAvorovObj() = default;

bool ADMGeneraRovirAdAvorovObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMGeneraRovirAdAvorovObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace haulparts
