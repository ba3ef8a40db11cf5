/*
 * Titles the document and attaches a single master block, whose record callers obtain through a
 * null-checked accessor.
 */
#include "qvserver/documents/DWineCodes.h"

#include "tbgeneric/SourceStrings.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(DWineCodes, CAbstractFormDoc)

bool DWineCodes::OnAttachData() {
    SetFormTitle(_TB("Codice Vino"));
    Attach(new DBTWineCodes(this));
    return true;
}

hubtables::TWineCodes* DWineCodes::GetWineCodes() const {
    DBTWineCodes* master = GetDBTWineCodes();
    return master ? master->GetWineCodes() : nullptr;
}

}  // namespace hubforms
