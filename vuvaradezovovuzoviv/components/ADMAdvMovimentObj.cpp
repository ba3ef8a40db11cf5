/*
 * Gives the abstract movement interface its copying and its class-name test, which accepts its own
 * name in any case and otherwise asks ADMObj.
 */
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"

#include "tbgeneric/StrUtil.h"

namespace pactparts {

ADMAdvMovimentObj::ADMAdvMovimentObj() = default;

ADMAdvMovimentObj::ADMAdvMovimentObj(const ADMAdvMovimentObj& other)
    : ADMObj(other), m_Value(other.m_Value) {}

ADMAdvMovimentObj& ADMAdvMovimentObj::operator=(const ADMAdvMovimentObj& other) {
    if (this == &other) return *this;
    ADMObj::operator=(other);
    // Copied by hand here and in the copy constructor: a new member must be added to both.
    m_Value = other.m_Value;
    return *this;
}

ADMAdvMovimentObj::~ADMAdvMovimentObj() = default;

bool ADMAdvMovimentObj::IsADMClass(const std::string& admClass) const {
    return EqualNoCase(admClass, admADMAdvMovimentObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace pactparts
