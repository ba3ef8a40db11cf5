#pragma once
// How the loan forms link their controls and grid columns.
#include <string>

#include "tbgenlib/WinDefs.h"

class CBodyEdit;
class CParsedCtrl;
class CParsedForm;
class CRuntimeClass;
class ColumnInfo;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

namespace lendforms {

// A control on a column of `record`, named as the host names column controls: table, "_",
// column.
CParsedCtrl* LinkColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                        const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink = nullptr);

// A grid column with its name, its caption (a string of this library), and the size and
// style the form gives it (0: the grid's own).
struct GridColumn {
    const char* name;
    const char* caption;
    UINT id;
    DataObj* column;
    const CRuntimeClass* controlClass;
    HotKeyLinkObj* hotLink = nullptr;
    int width = 0;
    int height = 0;
    int style = 0;
};
ColumnInfo* AddGridColumn(CBodyEdit& grid, const GridColumn& column);

}  // namespace lendforms
