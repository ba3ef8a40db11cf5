#pragma once
// How a form links a control to a column of a record: under the host's name of the column's
// control, the table name, "_" and the column name for a stored column, the column name alone
// for a local one.
#include <string>

#include "tbgenlib/WinDefs.h"

class CParsedCtrl;
class CParsedForm;
class CRuntimeClass;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

std::string ColumnLinkName(const SqlRecord& record, const DataObj& column);
CParsedCtrl* LinkColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                        const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink = nullptr);
