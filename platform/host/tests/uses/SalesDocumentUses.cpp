#include "DeclaredUse.h"

namespace declared_uses {

std::vector<UseCase> SalesDocumentUses() {
    return {};
}

}  // namespace declared_uses
