/*
 * Sets up the form for expiry types on a single master table with no lines or lookups, and returns
 * its record typed, or null without a master.
 */
#include "roviradavorov/documents/DExpirations.h"

#include "roviradavorov/dbl/TExpirations.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(DExpirations, CAbstractFormDoc)

bool DExpirations::OnAttachData() {
    SetFormTitle(_TB("Scadenze"));
    Attach(new DBTExpirations(this));
    return true;
}

haultables::TExpirations* DExpirations::GetExpirations() const {
    DBTExpirations* master = GetDBTExpirations();
    return master ? master->GetExpirations() : nullptr;
}

}  // namespace haulforms
