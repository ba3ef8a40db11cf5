/*
 * Ties the form of an intervention type to its record: code, description and the technician
 * proposed with it. The technician's name is not part of that record and is shown from the
 * technician lookup.
 */
#include "rizezudu/documents/CInterventiRizezuduView.h"

#include "rizezudu/dbl/HKLTecniciRizezudu.h"
#include "rizezudu/documents/DInterventiRizezudu.h"
#include "rizezudu/documents/FormLinks.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CInterventiRizezuduView, CMasterFormView)

void CInterventiRizezuduView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DInterventiRizezudu*>(GetUiDocument());
    lendtables::TInterventions* type = document ? document->GetInterventions() : nullptr;
    // Null both without the right document and without a record; in either case the form stays
    // unlinked.
    if (!type) return;
    lendtables::HKLTecniciRizezudu* technician = document->GetHKLTecnici();
    LinkColumn(*this, IDC_INTERVENTI_CODE, type, type->Intervention, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_INTERVENTI_DESCRIPTION, type, type->Description, RUNTIME_CLASS(CStrEdit));
    LinkColumn(*this, IDC_INTERVENTI_TECHNICIAN, type, type->Technician, RUNTIME_CLASS(CStrEdit),
               technician);
    // Bound to the record inside the same lookup that serves the technician field above, so code
    // and name share one source.
    AddLink(IDC_INTERVENTI_TECHNICIAN_NAME, "TechnicianName", technician->GetRecord(),
            &technician->GetRecord()->Name, RUNTIME_CLASS(CStrStatic));
}

}  // namespace lendforms
