#pragma once
// Enters a host area's records in the SQL catalog, each under its table's namespace.
#include "tbgeneric/CTBNamespace.h"
#include "tboledb/SqlConnection.h"

namespace erp {

// Every record is entered even after a failure, so one bad entry hides no other table.
// Without the library namespace no entry could be named, hence false.
template <class... Records>
bool RegisterHostTables(SqlConnection* connection, const char* text, const CTBNamespace* library) {
    if (!connection || !connection->IsValid() || !library) return false;
    CTBNamespace ns(*library);
    bool ok = true;
    const auto enter = [&](const char* table, const CRuntimeClass* recordClass) {
        ns.SetObjectName(CTBNamespace::TABLE, table, true, false);
        const bool entered =
            connection->RegisterCatalogEntry(text ? text : "", ns, recordClass, SqlCatalog::TABLE);
        ok = ok && entered;
    };
    (enter(Records::GetStaticName(), RUNTIME_CLASS(Records)), ...);
    return ok;
}

}  // namespace erp
