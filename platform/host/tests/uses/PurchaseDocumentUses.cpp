#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> PurchaseDocumentUses() {
    return {};
}

}  // namespace declared_uses
