/*
 * Registers the path box with the framework's runtime class system, so it can be created
 * dynamically.
 */
#include "qvserver/documents/CPathEdit.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CPathEdit, CParsedCtrl)

}  // namespace hubforms
