#pragma once
// Enters a host area's records in the SQL catalog, each under its table's namespace, with
// the registration every table library uses, and declares what its tables name and what
// their fields may hold.
#include "tbges/AddOnRegistration.h"

namespace erp {

template <class... Records>
bool RegisterHostTables(SqlConnection* connection, const char* text, const CTBNamespace* library,
                        const ReferencesDecl& references,
                        const std::vector<FieldRange>& ranges = {}) {
    const bool ok = RegisterCatalogEntries(connection, text, library, {CatalogTable<Records>()...});
    if (ok) DeclareRecordReferences(connection, library, references);
    if (ok) DeclareFieldRanges(connection, ranges);
    return ok;
}

}  // namespace erp
