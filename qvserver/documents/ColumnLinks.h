#pragma once
// Links of the parameters form's controls.
#include "tbgenlib/WinDefs.h"
#include "tbges/ColumnLink.h"

class CParsedCtrl;
class CParsedForm;
class CRuntimeClass;
class DataObj;
class HotKeyLinkObj;
class SqlRecord;

namespace hubforms {

class DCalicoreDefault;

// The parameters document a form of it belongs to; null for any other.
DCalicoreDefault* GetCalicoreDefaultDoc(CParsedForm& form);

}  // namespace hubforms
