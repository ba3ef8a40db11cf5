#pragma once
#include <string>

#include "tbgeneric/Export.h"

namespace hubparts {

// The value of `key` in the paths file `file` of the logistics folder
// (<Calicore folder>/LogisticaAcquisti/Files/<file>), a line "key = value"; the first line
// whose whole key is `key` counts. Spaces around the value and separators at its end are
// dropped; `addSeparator` ends a value with one. Empty, after a message box, when the file
// cannot be read, when `file` is not a plain file name, or when no line of the key holds
// "=".
TB_EXPORT std::string ParsePath(const std::string& key, bool addSeparator, const std::string& file);

}  // namespace hubparts
