#pragma once
// Query helpers shared by the pallet-label lookups.
#include <string>

#include "tbgeneric/DataDate.h"
#include "tboledb/SqlTable.h"

namespace hubtables::sscc {

// Selection types 1 to 4 search by code; any other lists without a code.
inline bool IsCodeSearch(int selectionType) {
    return selectionType >= 1 && selectionType <= 4;
}

// An open or closed selection on a date column: 0 only rows whose date is set, 1 only rows
// whose date is the empty date, any other value no condition.
inline void AddDateSelection(SqlTable& table, DataDate& column, int selection, const char* param) {
    if (selection != 0 && selection != 1) return;
    table.AddFilterColumn(column, selection == 0 ? "<>" : "=");
    table.AddParam(param, column);
}

inline void BindDateSelection(SqlTable& table, int selection, const char* param) {
    if (selection == 0 || selection == 1) table.SetParamValue(param, DataDate());
}

// "Class::method" of the lookup's own class, for the release assertions of the shared queries.
inline std::string MethodName(const CObject& lookup, const char* method) {
    return std::string(lookup.GetRuntimeClass()->m_lpszClassName) + "::" + method;
}

}  // namespace hubtables::sscc
