/*
 * Defines once the runtime class data that the header's two classes declare.
 */
#include "TestClientDocs.h"

namespace salestest {

IMPLEMENT_DYNCREATE(CEmptiesTab, CTabDialog)
IMPLEMENT_DYNCREATE(CDEmpties, CClientDoc)

}  // namespace salestest
