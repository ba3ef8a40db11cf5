/*
 * Names the document and attaches its one master block, through which the current denomination
 * record is reached; the accessor yields null while that master is missing.
 */
#include "qvserver/documents/DDenomination.h"

#include "tbgeneric/SourceStrings.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(DDenomination, CAbstractFormDoc)

bool DDenomination::OnAttachData() {
    SetFormTitle(_TB("Denominazione"));
    Attach(new DBTDenomination(this));
    return true;
}

hubtables::TDenomination* DDenomination::GetDenomination() const {
    DBTDenomination* master = GetDBTDenomination();
    return master ? master->GetDenomination() : nullptr;
}

}  // namespace hubforms
