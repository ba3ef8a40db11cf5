/*
 * Copies the installed-plants automation interface with the action and branch it carries, and
 * answers class-id queries for itself and its base.
 */
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"

#include "tbgeneric/StrUtil.h"

namespace lendparts {

ADMMovimentiRizezuduObj::ADMMovimentiRizezuduObj() = default;

// The members are listed by hand here and in operator=, so a new member has to be added to both or
// copies will lose it.
ADMMovimentiRizezuduObj::ADMMovimentiRizezuduObj(const ADMMovimentiRizezuduObj& other)
    : ADMObj(other), AzioneRizezudu(other.AzioneRizezudu), SedeRizezudu(other.SedeRizezudu) {}

ADMMovimentiRizezuduObj& ADMMovimentiRizezuduObj::operator=(const ADMMovimentiRizezuduObj& other) {
    if (this == &other) return *this;
    ADMObj::operator=(other);
    AzioneRizezudu = other.AzioneRizezudu;
    SedeRizezudu = other.SedeRizezudu;
    return *this;
}

ADMMovimentiRizezuduObj::~ADMMovimentiRizezuduObj() = default;

bool ADMMovimentiRizezuduObj::IsADMClass(const std::string& admClass) const {
    // Falls back to ADMObj, so the base's id is accepted as well.
    return EqualNoCase(admClass, admADMMovimentiRizezuduObj) || ADMObj::IsADMClass(admClass);
}

}  // namespace lendparts
