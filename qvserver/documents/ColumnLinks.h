#pragma once
// Links of the parameters form's controls.
#include "tbgenlib/WinDefs.h"

class CParsedCtrl;
class CParsedForm;
class CRuntimeClass;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

namespace hubforms {

class DCalicoreDefault;

// A control on a stored column, named as the host names column controls: table, "_", column.
CParsedCtrl* LinkColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                        const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink = nullptr);
// The parameters document a form of it belongs to; null for any other.
DCalicoreDefault* GetCalicoreDefaultDoc(CParsedForm& form);

}  // namespace hubforms
