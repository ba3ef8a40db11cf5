#pragma once
// Enters a host area's records in the SQL catalog, each under its table's namespace, with
// the registration every table library uses.
#include "tbges/AddOnRegistration.h"

namespace erp {

template <class... Records>
bool RegisterHostTables(SqlConnection* connection, const char* text, const CTBNamespace* library) {
    return RegisterCatalogEntries(connection, text, library, {CatalogTable<Records>()...});
}

}  // namespace erp
