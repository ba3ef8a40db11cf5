/*
 * Sets up the form for tax-stamp cuts: OnAttachData gives it a title and one master block, and
 * fails if no master is in place afterwards. GetTagliContrassegni returns null without that block.
 */
#include "vodezazeduvaz/documents/DTagliContrassegni.h"

#include "tbgeneric/SourceStrings.h"
#include "vodezazeduvaz/documents/DBTTagliContrassegni.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(DTagliContrassegni, CAbstractFormDoc)

bool DTagliContrassegni::OnAttachData() {
    SetFormTitle(SourceStrings::Load("DTagliContrassegni", "Tagli Contrassegni"));
    Attach(new DBTTagliContrassegni(this));
    return GetMaster() != nullptr;
}

cratestables::TTagliContrassegni* DTagliContrassegni::GetTagliContrassegni() const {
    auto* master = dynamic_cast<DBTTagliContrassegni*>(GetMaster());
    return master ? master->GetTagliContrassegni() : nullptr;
}

}  // namespace cratesforms
