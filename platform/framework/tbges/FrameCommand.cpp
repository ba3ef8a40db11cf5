#include "tbges/FrameCommand.h"

#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CAbstractFormDoc.h"

void AfxPostFrameCommand(CAbstractFormDoc* document, UINT id) {
    if (!document) return;
    CBaseFrame* frame = document->GetMasterFrame();
    AfxPostCommand(frame ? static_cast<CCmdTarget*>(frame) : document, id);
}
