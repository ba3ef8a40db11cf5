/*
 * Sets up the shared code-table master for the expiry types' records, with "Expiration" as the
 * code column it searches and sorts by.
 */
#include "roviradavorov/documents/DBTExpirations.h"

namespace haulforms {

IMPLEMENT_DYNAMIC(DBTExpirations, DBTFleetMaster)

DBTExpirations::DBTExpirations(CAbstractFormDoc* document)
    : DBTFleetMaster(RUNTIME_CLASS(haultables::TExpirations), document, "Scadenze", "expiry type",
                     "Expiration") {}

haultables::TExpirations* DBTExpirations::GetExpirations() const {
    return dynamic_cast<haultables::TExpirations*>(GetRecord());
}

}  // namespace haulforms
