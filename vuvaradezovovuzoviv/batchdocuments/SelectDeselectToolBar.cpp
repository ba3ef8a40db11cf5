/*
 * Builds the one-button toolbar of a list window and later switches its image; both calls must be
 * given the same command, since that is what identifies the button.
 */
#include "vuvaradezovovuzoviv/batchdocuments/SelectDeselectToolBar.h"

#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CTaskBuilderToolBar.h"
#include "tbgenlib/HostImageSets.h"

namespace pactbatches {

namespace {
// The host's style of a tabbed toolbar.
constexpr DWORD kAuxToolBarStyle = 0x50402934;
}  // namespace

std::unique_ptr<CTBToolBar> CreateSelectDeselectToolBar(CBaseFrame* frame, UINT command) {
    auto toolBar = std::make_unique<CTaskBuilderToolBar>(frame);
    if (!toolBar->CreateEmptyTabbedToolbar(kAuxToolBarStyle)) return nullptr;
    toolBar->AddButton(command, IMGSET_SELECT_DESELECT, "");
    return toolBar;
}

// Reaches only the frame's auxiliary toolbar, so the created one must be installed there first.
void ShowSelectDeselectImage(CBaseFrame* frame, UINT command, bool alternative) {
    if (CTBToolBar* toolBar = frame ? frame->GetAuxToolBar() : nullptr)
        toolBar->SetAlternativeImage(command, alternative, true);
}

}  // namespace pactbatches
