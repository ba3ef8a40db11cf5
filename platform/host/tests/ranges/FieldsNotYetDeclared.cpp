#include "FieldsNotYetDeclared.h"

namespace declared_ranges {

// Walked first when the walk was written: each still to be given its range, or any value with
// why, by the library that owns its table. A field declared since is reported, to be taken off.
const std::set<std::string>& FieldsNotYetDeclared() {
    static const std::set<std::string> fields = {
    };
    return fields;
}

}  // namespace declared_ranges
