/*
 * Finds the parameters document behind a form by a checked cast, so callers must test for null.
 */
#include "qvserver/documents/ColumnLinks.h"

#include "qvserver/documents/DCalicoreDefault.h"
#include "tbgenlib/CParsedForm.h"

namespace hubforms {

DCalicoreDefault* GetCalicoreDefaultDoc(CParsedForm& form) {
    return dynamic_cast<DCalicoreDefault*>(form.GetUiDocument());
}

}  // namespace hubforms
