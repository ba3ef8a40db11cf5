#include "roviradavorov/documents/DTurns.h"

#include "erp/core/RecordsInUse.h"
#include "roviradavorov/dbl/TTurns.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(DTurns, CAbstractFormDoc)

bool DTurns::OnAttachData() {
    SetFormTitle(_TB("Giri"));
    Attach(new DBTTurns(this));
    return true;
}

bool DTurns::OnOkDelete() {
    const haultables::TTurns* turn = GetTurns();
    if (!turn) return true;
    return erp::RecordsInUse::IsFree(*this, "turn " + turn->VehicleTurn.GetString(),
                                     turn->VehicleTurn.GetDbValue(),
                                     {{"ERP_CustSuppCustomerOptions", "VehicleTurn", "customers"},
                                      {"ERP_CustSuppBranches", "VehicleTurn", "customer branches"},
                                      {"CP_VehicleTurns", "VehicleTurn", "vehicles"}});
}

haultables::TTurns* DTurns::GetTurns() const {
    DBTTurns* master = GetDBTTurns();
    return master ? master->GetTurns() : nullptr;
}

}  // namespace haulforms
