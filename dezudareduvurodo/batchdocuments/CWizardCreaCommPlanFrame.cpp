/*
 * Builds the wizard frame's second toolbar, which holds the single button that sends ID_SEL_DESEL.
 */
#include "dezudareduvurodo/batchdocuments/CWizardCreaCommPlanFrame.h"

#include <memory>

#include "dezudareduvurodo/batchdocuments/TradeBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CTaskBuilderToolBar.h"
#include "tbgenlib/HostImageSets.h"

namespace tradebatches {

IMPLEMENT_DYNCREATE(CWizardCreaCommPlanFrame, CBatchFrame)

bool CWizardCreaCommPlanFrame::CreateAuxToolBar() {
    // The toolbar is expected to be created once per frame.
    TB_ASSERT(m_pAuxToolBar == 0, "CWizardCreaCommPlanFrame::CreateAuxToolBar");
    auto toolBar = std::make_unique<CTaskBuilderToolBar>(this);
    // The host's style of a tabbed toolbar.
    if (!toolBar->CreateEmptyTabbedToolbar(0x50402934)) return false;
    toolBar->AddButton(ID_SEL_DESEL, IMGSET_SELECT_DESELECT, _TB("Seleziona/Deseleziona Articoli"));
    // Ownership passes to the frame only now; on the failed creation above, the local pointer
    // frees the toolbar and the member is left unchanged.
    m_pAuxToolBar = std::move(toolBar);
    return true;
}

}  // namespace tradebatches
