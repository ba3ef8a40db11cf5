/*
 * Builds the technicians' document as a master table with a table of costs attached under it.
 * OnAttachData creates both, hanging the costs on the master before the master goes to the
 * document. The getters look the objects up at each call and return null when one is absent or of
 * another type.
 */
#include "rizezudu/documents/DTecniciRizezudu.h"

#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(DTecniciRizezudu, CAbstractFormDoc)

bool DTecniciRizezudu::OnAttachData() {
    SetFormTitle(_TB("Anagrafica Tecnici"));
    auto* master = new DBTTechnicians(this);
    master->Attach(new DBTTechnicianCosts(this));
    Attach(master);
    return true;
}

lendtables::TTechnicians* DTecniciRizezudu::GetTechnician() const {
    auto* master = dynamic_cast<DBTTechnicians*>(GetMaster());
    return master ? master->GetTechnicians() : nullptr;
}

DBTTechnicianCosts* DTecniciRizezudu::GetDBTTechnicianCosts() const {
    return dynamic_cast<DBTTechnicianCosts*>(GetDBTObject(RUNTIME_CLASS(DBTTechnicianCosts)));
}

lendtables::TTechnicianCosts* DTecniciRizezudu::GetTechnicianCosts() const {
    DBTTechnicianCosts* costs = GetDBTTechnicianCosts();
    return costs ? costs->GetTechnicianCosts() : nullptr;
}

}  // namespace lendforms
