/*
 * Attaches client documents by the library's own table, which is fetched by calling m_AttachTable
 * at each attach instead of being stored.
 */
#include "tbges/HookLibraryInterface.h"

IMPLEMENT_DYNAMIC(HookLibraryInterface, AddOnInterfaceObj)

void HookLibraryInterface::AOI_AttachClientDocs(CAbstractFormDoc* document,
                                                CClientDocArray* clientDocs,
                                                const CTBNamespace& library) {
    AttachClientDocsByTable(document, clientDocs, library, m_AttachTable());
}
