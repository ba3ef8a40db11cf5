/*
 * Registers the namespace box with the framework's runtime class system, so it can be created by
 * class.
 */
#include "qvserver/documents/CNamespaceEdit.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CNamespaceEdit, CParsedCtrl)

}  // namespace hubforms
