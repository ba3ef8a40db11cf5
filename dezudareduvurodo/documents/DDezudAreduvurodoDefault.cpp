/*
 * Opens the parameters as a one-record document: attaching creates the master that owns the row,
 * and the view reaches the row through GetPianoDefault. Toolbar buttons listed by the host for
 * parameter documents are then removed.
 */
#include "dezudareduvurodo/documents/DDezudAreduvurodoDefault.h"

#include "dezudareduvurodo/documents/DBTPianoDefault.h"
#include "erp/core/CHostMasterFrame.h"
#include "tbgeneric/SourceStrings.h"

namespace tradeforms {

using tradetables::TPianoDefault;

IMPLEMENT_DYNCREATE(DDezudAreduvurodoDefault, CAbstractFormDoc)

DDezudAreduvurodoDefault::DDezudAreduvurodoDefault() {
    SetOnlyOneRecord(true);
}

TPianoDefault* DDezudAreduvurodoDefault::GetPianoDefault() const {
    auto* master = dynamic_cast<DBTPianoDefault*>(GetMaster());
    // Null until OnAttachData has attached the master, so callers must check.
    return master ? master->GetPianoDefault() : nullptr;
}

bool DDezudAreduvurodoDefault::OnAttachData() {
    SetFormTitle(_TB("Parametri Piano Commerciale"));
    SetOnlyOneRecord(true);
    Attach(new DBTPianoDefault(this));
    return GetMaster() != nullptr;
}

bool DDezudAreduvurodoDefault::OnInitDocument() {
    for (const UINT id : erp::ids::ParametersTrimmedButtons)
        if (id != 0) DeleteButton(id);
    return true;
}

}  // namespace tradeforms
