#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> LoanBranchAndAdvertisingUses() {
    return {};
}

}  // namespace declared_uses
