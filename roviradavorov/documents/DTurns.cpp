/*
 * Sets up the form for delivery turns on one master table, without lines or lookups, and returns
 * its record typed, or null without a master.
 */
#include "roviradavorov/documents/DTurns.h"

#include "roviradavorov/dbl/TTurns.h"
#include "tbgeneric/SourceStrings.h"

namespace haulforms {

IMPLEMENT_DYNCREATE(DTurns, CAbstractFormDoc)

bool DTurns::OnAttachData() {
    SetFormTitle(_TB("Giri"));
    Attach(new DBTTurns(this));
    return true;
}

haultables::TTurns* DTurns::GetTurns() const {
    DBTTurns* master = GetDBTTurns();
    return master ? master->GetTurns() : nullptr;
}

}  // namespace haulforms
