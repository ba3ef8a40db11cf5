/*
 * Runs the document in which inventory reasons are maintained. On attach it creates the master and
 * the lookups for the general storage and for each phase's storage and specificator. Each
 * specificator lookup is switched between customers and suppliers by its phase's type, both when a
 * record is prepared and when the type is changed on the form.
 */
#include "erp/inventory/DInventoryReasons.h"

#include <string>

#include "erp/core/CDHostFind.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLStorages.h"

namespace erp {

using namespace reasons_ids;

IMPLEMENT_DYNCREATE(DInventoryReasons, CAbstractFormDoc)

DInventoryReasons::DInventoryReasons() {
    // These handlers cover edits of the type on the form; OnPrepareAuxData covers the types that
    // come with a record.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_SPECIFICATOR_TYPE_PHASE1,
                 [this] { FollowSpecificatorType(PHASE1); })
        .Control(EN_VALUE_CHANGED, IDC_SPECIFICATOR_TYPE_PHASE2,
                 [this] { FollowSpecificatorType(PHASE2); });
}

bool DInventoryReasons::OnAttachData() {
    SetFormTitle("Inventory reasons");
    Attach(new DBTInventoryReasons(this));
    m_pStorage = dynamic_cast<HKLStorages*>(AttachHotLink(new HKLStorages, "Storage"));
    // Phase serves as the index into both arrays, so its values must stay 0 and 1 while the arrays
    // hold two elements.
    for (const Phase phase : {PHASE1, PHASE2}) {
        const std::string suffix = phase == PHASE1 ? "Phase1" : "Phase2";
        m_PhaseStorage[phase] =
            dynamic_cast<HKLStorages*>(AttachHotLink(new HKLStorages, "Storage" + suffix));
        m_Specificator[phase] =
            dynamic_cast<HKLCustSupp*>(AttachHotLink(new HKLCustSupp, "Specificator" + suffix));
    }
    CDHostFind::AttachTo(*this, {"Reason", "Description"});
    return true;
}

bool DInventoryReasons::OnPrepareAuxData() {
    FollowSpecificatorType(PHASE1);
    FollowSpecificatorType(PHASE2);
    return true;
}

TInventoryReasons* DInventoryReasons::GetReason() const {
    DBTInventoryReasons* master = GetReasonsDBT();
    return master ? master->GetReason() : nullptr;
}

// Item 1 of the specificator type is a supplier, any other a customer (enumeration 49).
void DInventoryReasons::FollowSpecificatorType(Phase phase) {
    const TInventoryReasons* reason = GetReason();
    // Without a reason record or an attached lookup there is nothing to switch.
    if (!reason || !m_Specificator[phase]) return;
    const DataEnum& type =
        phase == PHASE1 ? reason->SpecificatorTypePhase1 : reason->SpecificatorTypePhase2;
    m_Specificator[phase]->SetSelCustSupp(type == enums::SpecificatorSupplier ? 1 : 0);
}

}  // namespace erp
