#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> ExciseAndVehicleUses() {
    return {};
}

}  // namespace declared_uses
