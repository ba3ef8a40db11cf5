/*
 * Connects the technician's form to the record of a DTecniciRizezudu document. The address fields
 * are linked one by one as text edits, and a tab manager is then added that brings in the hourly
 * costs.
 */
#include "rizezudu/documents/CTecniciRizezuduView.h"

#include "rizezudu/documents/CTecniciRizezuduTabManager.h"
#include "rizezudu/documents/DTecniciRizezudu.h"
#include "rizezudu/documents/FormLinks.h"
#include "tbgenlib/ParsedControls.h"

namespace lendforms {

IMPLEMENT_DYNCREATE(CTecniciRizezuduView, CMasterFormView)

void CTecniciRizezuduView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DTecniciRizezudu*>(GetUiDocument());
    lendtables::TTechnicians* t = document ? document->GetTechnician() : nullptr;
    // Without a technician record the method ends here, so the tab manager is not added either.
    if (!t) return;
    // The pairs hold DataStr pointers and share one edit class, so a column of another type needs
    // its own LinkColumn call.
    const std::pair<UINT, DataStr*> fields[] = {
        {IDC_TECNICI_TECHNICIAN, &t->Technician}, {IDC_TECNICI_NAME, &t->Name},
        {IDC_TECNICI_ADDRESS, &t->Address},       {IDC_TECNICI_CITY, &t->City},
        {IDC_TECNICI_COUNTY, &t->County},         {IDC_TECNICI_ZIP_CODE, &t->ZIPCode},
        {IDC_TECNICI_COUNTRY, &t->Country},       {IDC_TECNICI_TELEPHONE1, &t->Telephone1},
        {IDC_TECNICI_TELEPHONE2, &t->Telephone2}, {IDC_TECNICI_FAX, &t->Fax},
        {IDC_TECNICI_NOTES, &t->Notes},
    };
    for (const auto& [id, column] : fields)
        LinkColumn(*this, id, t, *column, RUNTIME_CLASS(CStrEdit));
    AddTabManager(IDC_TECNICI_TABBER, RUNTIME_CLASS(CTecniciRizezuduTabManager), "TecniciRizezudu");
}

}  // namespace lendforms
