/*
 * Picks the target of a document's command, its master frame or else the document itself, then
 * posts or sends it. With a null document nothing is dispatched and the send returns false.
 */
#include "tbges/FrameCommand.h"

#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"

namespace {
CCmdTarget* FrameOrDocument(CAbstractFormDoc* document) {
    CBaseFrame* frame = document->GetMasterFrame();
    return frame ? static_cast<CCmdTarget*>(frame) : document;
}
}  // namespace

void AfxPostFrameCommand(CAbstractFormDoc* document, UINT id) {
    if (document) AfxPostCommand(FrameOrDocument(document), id);
}

bool AfxSendFrameCommand(CAbstractFormDoc* document, UINT id) {
    return document && AfxSendCommand(FrameOrDocument(document), id);
}
