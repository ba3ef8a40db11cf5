/*
 * Edits the intervention types one record at a time, with a lookup on the technicians that is
 * created on attach and moved to the record's technician whenever the auxiliary data is prepared.
 */
#include "rizezudu/documents/DInterventiRizezudu.h"

#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "tbgeneric/SourceStrings.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(DInterventiRizezudu, CAbstractFormDoc)

bool DInterventiRizezudu::OnAttachData() {
    SetFormTitle(_TB("Anagrafica Interventi"));
    auto* master = new DBTInterventions(this);
    m_pHKLTecnici = new lendtables::HKLTecniciRizezudu;
    AttachHotLink(m_pHKLTecnici);
    // The preferred technician is one of the technicians, whom the plants' schedule assigns.
    m_pHKLTecnici->MustExistData(true);
    Attach(master);
    return true;
}

bool DInterventiRizezudu::OnPrepareAuxData() {
    // Needs the master attached above, since GetInterventions gives null without one.
    m_pHKLTecnici->FindRecord(&GetInterventions()->Technician);
    return true;
}

lendtables::TInterventions* DInterventiRizezudu::GetInterventions() const {
    auto* master = dynamic_cast<DBTInterventions*>(GetMaster());
    return master ? master->GetInterventions() : nullptr;
}

}  // namespace lendforms
