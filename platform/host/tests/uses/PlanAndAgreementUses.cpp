#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> PlanAndAgreementUses() {
    return {};
}

}  // namespace declared_uses
