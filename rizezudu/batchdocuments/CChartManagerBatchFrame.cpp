/*
 * Builds the second toolbar of the chart's window, with two buttons that send the zoom commands.
 * The bar is assembled in a local owner and reaches the frame's member only once it is complete.
 */
#include "rizezudu/batchdocuments/CChartManagerBatchFrame.h"

#include <memory>

#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CTaskBuilderToolBar.h"
#include "tbgenlib/HostImageSets.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(CChartManagerBatchFrame, CBatchFrame)

bool CChartManagerBatchFrame::CreateAuxToolBar() {
    TB_ASSERT(m_pAuxToolBar == 0, "CChartManagerBatchFrame::CreateAuxToolBar");
    // Held locally until both buttons are in: if the creation below fails, the toolbar is
    // destroyed on return and m_pAuxToolBar is left as it was.
    auto toolBar = std::make_unique<CTaskBuilderToolBar>(this);
    if (!toolBar->CreateEmptyTabbedToolbar(1346382132)) return false;
    toolBar->AddButton(ID_WCCHART_ZOOM_PLUS, IMGSET_FIND, _TB("Zoom +"), "ZoomPlus");
    toolBar->AddButton(ID_WCCHART_ZOOM_MINUS, IMGSET_FIND2, _TB("Zoom -"), "ZoomMinus");
    m_pAuxToolBar = std::move(toolBar);
    return true;
}

}  // namespace lendbatches
