#pragma once
// Links of the excise forms' controls.
#include "tbgenlib/WinDefs.h"

class CParsedCtrl;
class CParsedForm;
class CRuntimeClass;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

namespace exciseforms {

// A control on a stored column, named as the host names column controls: table, "_", column.
CParsedCtrl* LinkRecordColumn(CParsedForm& form, UINT id, SqlRecord* record, DataObj& column,
                              const CRuntimeClass* controlClass, HotKeyLinkObj* hotLink = nullptr);

}  // namespace exciseforms
