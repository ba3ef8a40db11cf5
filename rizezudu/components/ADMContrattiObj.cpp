/*
 * Copies the contract automation interface and answers class-id queries, leaving both to ADMObj
 * beyond its own id because the class adds no data members.
 */
#include "rizezudu/components/ADMContrattiObj.h"

#include "tbgeneric/StrUtil.h"

namespace lendparts {

ADMContrattiObj::ADMContrattiObj(const ADMContrattiObj& other) : ADMObj(other) {}

ADMContrattiObj& ADMContrattiObj::operator=(const ADMContrattiObj& other) {
    ADMObj::operator=(other);
    return *this;
}

ADMContrattiObj::~ADMContrattiObj() = default;

bool ADMContrattiObj::IsADMClass(const std::string& admClass) const {
    // The comparison ignores case, and an id that does not match goes on to ADMObj, so the object
    // answers to its base's ids too.
    return EqualNoCase(admClass, admADMContrattiObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace lendparts
