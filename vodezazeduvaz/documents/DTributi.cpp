/*
 * Sets up the form for tributes: OnAttachData attaches one master block and fails if no master is
 * in place afterwards. GetTributi returns null without that block.
 */
#include "vodezazeduvaz/documents/DTributi.h"

#include "tbgeneric/SourceStrings.h"
#include "vodezazeduvaz/documents/DBTTributi.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(DTributi, CAbstractFormDoc)

bool DTributi::OnAttachData() {
    SetFormTitle(SourceStrings::Load("DTributi", "Tributi"));
    Attach(new DBTTributi(this));
    return GetMaster() != nullptr;
}

cratestables::TTributi* DTributi::GetTributi() const {
    auto* master = dynamic_cast<DBTTributi*>(GetMaster());
    return master ? master->GetTributi() : nullptr;
}

}  // namespace cratesforms
