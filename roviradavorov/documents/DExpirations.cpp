#include "roviradavorov/documents/DExpirations.h"

#include "erp/core/RecordsInUse.h"
#include "roviradavorov/dbl/TExpirations.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(DExpirations, CAbstractFormDoc)

bool DExpirations::OnAttachData() {
    SetFormTitle(_TB("Scadenze"));
    Attach(new DBTExpirations(this));
    return true;
}

bool DExpirations::OnOkDelete() {
    const haultables::TExpirations* expiration = GetExpirations();
    if (!expiration) return true;
    return erp::RecordsInUse::IsFree(
        *this, "expiry type " + expiration->Expiration.GetString(),
        expiration->Expiration.GetDbValue(),
        {{"VE_VehicleExpirations", "ExpirationType", "expiry rows of vehicles"}});
}

haultables::TExpirations* DExpirations::GetExpirations() const {
    DBTExpirations* master = GetDBTExpirations();
    return master ? master->GetExpirations() : nullptr;
}

}  // namespace haulforms
