/*
 * Gives the batch window its second toolbar, delegating the building to the shared select/deselect
 * helper under this wizard's command id.
 */
#include "vuvaradezovovuzoviv/batchdocuments/BDEndYearBudgetFrame.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CTBToolBar.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"
#include "vuvaradezovovuzoviv/batchdocuments/SelectDeselectToolBar.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(BDEndYearBudgetFrame, CBatchFrame)

bool BDEndYearBudgetFrame::CreateAuxToolBar() {
    // The pointer must still be empty, or a second call would replace the toolbar already held.
    TB_ASSERT(m_pAuxToolBar == 0, "BDEndYearBudgetFrame::CreateAuxToolBar");
    m_pAuxToolBar = CreateSelectDeselectToolBar(this, ID_SELEZIONA_DESELEZIONA);
    return m_pAuxToolBar != nullptr;
}

}  // namespace pactbatches
