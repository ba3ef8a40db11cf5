#pragma once
// The second toolbar of the library's list windows: one button, `command`, with the host's
// select/deselect images and no text, that selects or deselects every row of the list.
#include <memory>

#include "tbgenlib/WinDefs.h"

class CBaseFrame;
class CTBToolBar;

namespace pactbatches {

// Null when the toolbar cannot be created.
std::unique_ptr<CTBToolBar> CreateSelectDeselectToolBar(CBaseFrame* frame, UINT command);
// The button shows its second image while `alternative` holds; nothing without a window.
void ShowSelectDeselectImage(CBaseFrame* frame, UINT command, bool alternative);

}  // namespace pactbatches
