/*
 * Starts the movement document through the command manager on construction and closes it on
 * destruction, so the run lasts as long as the object.
 */
#include "vuvaradezovovuzoviv/documents/AdvMovementRun.h"

#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "vuvaradezovovuzoviv/components/ADMAdvMovimentObj.h"

namespace pactforms {

using pactparts::ADMAdvMovimentObj;

AdvMovementRun::AdvMovementRun(CAbstractFormDoc* caller)
    : m_pAdm(dynamic_cast<ADMAdvMovimentObj*>(AfxGetTbCmdManager()->RunADMDocument(
          ADMAdvMovimentObj::admADMAdvMovimentObj, "BackGround",
          "Calicore.VuvaradEzovovuzoviv.Documents.MaterialePubblicitario", caller))) {
    // A failed run or cast leaves the pointer null, and then the destructor has nothing to close.
    if (m_pAdm && m_pAdm->GetDocument()) m_pAdm->GetDocument()->SetInUnattendedMode(true);
}

AdvMovementRun::~AdvMovementRun() {
    if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
}

}  // namespace pactforms
