/*
 * Sets up the form for tax-stamp types: OnAttachData gives it a title and one master block, and
 * fails if no master is in place afterwards. GetTipiContrassegni returns null without that block.
 */
#include "vodezazeduvaz/documents/DTipiContrassegni.h"

#include "tbgeneric/SourceStrings.h"
#include "vodezazeduvaz/documents/DBTTipiContrassegni.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(DTipiContrassegni, CAbstractFormDoc)

bool DTipiContrassegni::OnAttachData() {
    SetFormTitle(SourceStrings::Load("DTipiContrassegni", "Tipi Contrassegni"));
    Attach(new DBTTipiContrassegni(this));
    return GetMaster() != nullptr;
}

cratestables::TTipiContrassegni* DTipiContrassegni::GetTipiContrassegni() const {
    auto* master = dynamic_cast<DBTTipiContrassegni*>(GetMaster());
    return master ? master->GetTipiContrassegni() : nullptr;
}

}  // namespace cratesforms
