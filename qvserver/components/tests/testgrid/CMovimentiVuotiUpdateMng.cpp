/*
 * Puts one entry in the update manager, under the same string as key and caption, and reads its
 * state back to tell whether the movements are posted.
 */
#include "qvserver/components/tests/testgrid/CMovimentiVuotiUpdateMng.h"

#include "tbges/CUpdateManager.h"

namespace hubparts::testgrid {

IMPLEMENT_DYNAMIC(CMovimentiVuotiUpdateMng, CUpdateMngObject)

void CMovimentiVuotiUpdateMng::SetOperations() {
    if (CUpdateManager* manager = GetUpdateManager())
        manager->SetCaption(kMovimentiVuoti, kMovimentiVuoti);
}

// Without an update manager the answer is false.
bool CMovimentiVuotiUpdateMng::IsToPost() const {
    const CUpdateManager* manager = GetUpdateManager();
    return manager && manager->IsEnabled(kMovimentiVuoti) && manager->IsChecked(kMovimentiVuoti);
}

}  // namespace hubparts::testgrid
