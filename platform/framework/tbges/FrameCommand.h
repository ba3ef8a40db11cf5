#pragma once
// A command posted (or sent) to a document's master frame, as rules post their messages. A
// document without a window has no frame: the command goes to the document itself, whose
// command map handles it the same way (a posted one once the current operation ends).
#include "tbgenlib/WinDefs.h"

class CAbstractFormDoc;

void AfxPostFrameCommand(CAbstractFormDoc* document, UINT id);
// The same, sent: the handlers run now. True when one ran.
bool AfxSendFrameCommand(CAbstractFormDoc* document, UINT id);
