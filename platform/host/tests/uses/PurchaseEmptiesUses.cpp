#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> PurchaseEmptiesUses() {
    return {};
}

}  // namespace declared_uses
