#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> SalesEmptiesUses() {
    return {};
}

}  // namespace declared_uses
