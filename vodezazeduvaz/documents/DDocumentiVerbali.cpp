/*
 * Sets up the form for official record documents: OnAttachData gives it a title and one master
 * block, and fails if no master is in place afterwards. GetDocumentiVerbali returns null without
 * that block.
 */
#include "vodezazeduvaz/documents/DDocumentiVerbali.h"

#include "tbgeneric/SourceStrings.h"
#include "vodezazeduvaz/documents/DBTDocumentiVerbali.h"

namespace cratesforms {

IMPLEMENT_DYNCREATE(DDocumentiVerbali, CAbstractFormDoc)

bool DDocumentiVerbali::OnAttachData() {
    SetFormTitle(SourceStrings::Load("DDocumentiVerbali", "Documenti Verbali"));
    Attach(new DBTDocumentiVerbali(this));
    return GetMaster() != nullptr;
}

cratestables::TDocumentiVerbali* DDocumentiVerbali::GetDocumentiVerbali() const {
    auto* master = dynamic_cast<DBTDocumentiVerbali*>(GetMaster());
    return master ? master->GetDocumentiVerbali() : nullptr;
}

}  // namespace cratesforms
