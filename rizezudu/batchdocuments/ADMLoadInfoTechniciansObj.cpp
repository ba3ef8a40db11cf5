/*
 * Implements copying by handing it to the base class, and a class check that accepts this
 * interface's own name in any letter case before asking ADMObj, so that base names are still
 * recognised.
 */
#include "rizezudu/batchdocuments/ADMLoadInfoTechniciansObj.h"

#include "tbgeneric/StrUtil.h"

namespace lendbatches {

ADMLoadInfoTechniciansObj::ADMLoadInfoTechniciansObj(const ADMLoadInfoTechniciansObj& other)
    : ADMObj(other) {}

ADMLoadInfoTechniciansObj& ADMLoadInfoTechniciansObj::operator=(
    const ADMLoadInfoTechniciansObj& other) {
    ADMObj::operator=(other);
    return *this;
}

ADMLoadInfoTechniciansObj::~ADMLoadInfoTechniciansObj() = default;

bool ADMLoadInfoTechniciansObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMLoadInfoTechniciansObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace lendbatches
