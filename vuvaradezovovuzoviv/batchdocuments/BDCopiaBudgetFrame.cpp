/*
 * Gives the budget copy's window its second toolbar, built by the shared helper around the command
 * that BDCopiaBudget maps to ticking or unticking the whole list.
 */
#include "vuvaradezovovuzoviv/batchdocuments/BDCopiaBudgetFrame.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/CTBToolBar.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"
#include "vuvaradezovovuzoviv/batchdocuments/SelectDeselectToolBar.h"

namespace pactbatches {

IMPLEMENT_DYNCREATE(BDCopiaBudgetFrame, CBatchFrame)

bool BDCopiaBudgetFrame::CreateAuxToolBar() {
    TB_ASSERT(m_pAuxToolBar == 0, "BDCopiaBudgetFrame::CreateAuxToolBar");
    // A null result is passed on as false, so the caller learns that the toolbar is lacking.
    m_pAuxToolBar = CreateSelectDeselectToolBar(this, ID_COPIA_SELEZIONA_DESELEZIONA);
    return m_pAuxToolBar != nullptr;
}

}  // namespace pactbatches
