#pragma once
// The system's named number formats. Libraries look a name up in the format-style table
// (AfxGetFormatStyleTable()->GetFormatIdx) and attach the index to a control or column.
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgeneric/Export.h"

class CParsedCtrl;

namespace hubparts {

extern TB_EXPORT const char* const szCalicoreQtaFmt;
extern TB_EXPORT const char* const szCalicoreCapacitaFmt;
extern TB_EXPORT const char* const szCalicoreDoubleFmt;
extern TB_EXPORT const char* const szCalicoreDepositFmt;

// Enters the four formats, owned by the library and not editable, in the standard table
// and in the login context's.
void RegisterCalicoreFormats(const CTBNamespace& library);

// Shows the control's value through the named format when the login context's table knows
// the name; otherwise the control keeps its own.
TB_EXPORT void AttachNamedFormat(CParsedCtrl* control, const std::string& formatName);

}  // namespace hubparts
