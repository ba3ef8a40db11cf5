#pragma once
#include "tbgenlib/WinDefs.h"

namespace pactsaleshooks {

// The sales documents' toolbar button that opens the document's advertising movement.
inline constexpr UINT ID_MATERIALE_PUBBLICITARIO = 28116;

}  // namespace pactsaleshooks
