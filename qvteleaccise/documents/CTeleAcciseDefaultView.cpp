/*
 * Connects the controls of the excise parameters form to the document's TTeleAcciseDefault record,
 * group by group. The two units of measure also show a description from their lookups, and the
 * path field gets an extra control style. The browse button has no column behind it and is tied to
 * a flag of the document.
 */
#include "qvteleaccise/documents/CTeleAcciseDefaultView.h"

#include "erp/items/HKLUnitsOfMeasure.h"
#include "qvteleaccise/documents/DTeleAcciseDefault.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "qvteleaccise/documents/RecordLinks.h"
#include "tbgenlib/CPathEdit.h"
#include "tbgenlib/ParsedControls.h"

namespace exciseforms {

using excisetables::TTeleAcciseDefault;

IMPLEMENT_DYNCREATE(CTeleAcciseDefaultView, CMasterFormView)

CTeleAcciseDefaultView::CTeleAcciseDefaultView()
    : CMasterFormView("LogisticaDefault", IDD_TELEACCISE_DEFAULT) {}

void CTeleAcciseDefaultView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DTeleAcciseDefault*>(GetUiDocument());
    TTeleAcciseDefault* r = document ? document->GetTeleAcciseDefault() : nullptr;
    // The rest of the method uses both the record and the document, and a null document leaves the
    // record null too.
    if (!r) return;
    const CRuntimeClass* edit = RUNTIME_CLASS(CStrEdit);
    // "Dati comuni"
    LinkRecordColumn(*this, IDC_TA_OFFICE_CODE, r, r->OfficeCode, edit);
    LinkRecordColumn(*this, IDC_TA_CODE_UA, r, r->CodeUA, edit);
    LinkRecordColumn(*this, IDC_TA_BRANCH_PROGRESSIVE, r, r->BranchProgressive, edit);
    LinkRecordColumn(*this, IDC_TA_DUTY_REPOSITORY, r, r->DutyRepository, edit);
    // "Unità di Misura"
    erp::HKLUnitsOfMeasure* anhydrous = document->GetAnhydrousUMLookup();
    // The two units have separate lookups of the same type. With a shared one, loading the second
    // unit would replace the description shown beside the first.
    erp::HKLUnitsOfMeasure* hydrate = document->GetHydrateUMLookup();
    LinkRecordColumn(*this, IDC_TA_ANHYDROUS_UM, r, r->AnhydrousUM, RUNTIME_CLASS(CStrCombo),
                     anhydrous);
    // Bound to the lookup's record, not to the parameters, which keep just the unit's code.
    AddLink(IDC_TA_ANHYDROUS_DESCRIPTION, "LitriAnidriDescription", anhydrous->GetRecord(),
            &anhydrous->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    LinkRecordColumn(*this, IDC_TA_HYDRATE_UM, r, r->HydrateUM, RUNTIME_CLASS(CStrCombo), hydrate);
    AddLink(IDC_TA_HYDRATE_DESCRIPTION, "LitriIdratiDescription", hydrate->GetRecord(),
            &hydrate->GetRecord()->Description, RUNTIME_CLASS(CStrStatic));
    // "Tipo esportazione"
    LinkRecordColumn(*this, IDC_TA_MONTHLY_EXPORT, r, r->MonthlyExport, RUNTIME_CLASS(CBoolButton));
    // "Garanzia su deposito fiscale"
    LinkRecordColumn(*this, IDC_TA_BRANCH_GUARANTEE, r, r->BranchGuarantee,
                     RUNTIME_CLASS(CMoneyEdit));
    LinkRecordColumn(*this, IDC_TA_CO_GUARANTOR, r, r->COGuarantor, edit);
    LinkRecordColumn(*this, IDC_TA_FISCAL_CODE, r, r->FiscalCode, edit);
    // "File"
    if (auto* path = dynamic_cast<CPathEdit*>(
            LinkRecordColumn(*this, IDC_TA_PATH_FILE, r, r->PathFile, RUNTIME_CLASS(CPathEdit))))
        path->SetCtrlStyle(path->GetCtrlStyle() | kPathEditStyle);
    // The record is null because the button shows no stored value; it is linked to the document's
    // new-or-edit flag instead.
    AddLink(IDC_TA_SFOGLIA, "Search", nullptr, &document->GetNewOrEdit(),
            RUNTIME_CLASS(CPushButton));
}

}  // namespace exciseforms
