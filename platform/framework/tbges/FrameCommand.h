#pragma once
// A command posted to a document's master frame, as rules post their messages. A document
// without a window has no frame: the command goes to the document itself, whose command map
// handles it the same way once the current operation ends.
#include "tbgenlib/WinDefs.h"

class CAbstractFormDoc;

void AfxPostFrameCommand(CAbstractFormDoc* document, UINT id);
