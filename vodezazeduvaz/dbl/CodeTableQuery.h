#pragma once
// The query the code-table lookups share: by code, or by description for a description
// search.
#include "tbges/HotKeyLink.h"

class DataObj;
class DataStr;
class SqlTable;

namespace cratestables {

void DefineCodeTableQuery(SqlTable& table, DataStr& code, DataStr& description,
                          HotKeyLink::SelectionType selectionType);
void PrepareCodeTableQuery(SqlTable& table, DataObj* value, HotKeyLink::SelectionType selectionType,
                           const char* method);

}  // namespace cratestables
