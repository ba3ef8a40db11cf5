/*
 * Runs a form over a single parameters record. Attaching creates two unit lookups and the master,
 * preparing the auxiliary data resolves both units from the record, and the folder command writes
 * the chosen path back into it. A flag refreshed from the form mode gates that command. The record
 * is reached through one accessor that can return null, so its callers test the result first.
 */
#include "qvteleaccise/documents/DTeleAcciseDefault.h"

#include "erp/core/CHostMasterFrame.h"
#include "erp/items/HKLUnitsOfMeasure.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CChooseDirDlg.h"
#include "tbgenlib/CCommandMap.h"

namespace exciseforms {

using excisetables::TTeleAcciseDefault;

IMPLEMENT_DYNCREATE(DTeleAcciseDefault, CAbstractFormDoc)

DTeleAcciseDefault::DTeleAcciseDefault() {
    BeginMessageMap().Command(IDC_TA_SFOGLIA, [this] { OnClickFind(); });
}

TTeleAcciseDefault* DTeleAcciseDefault::GetTeleAcciseDefault() const {
    auto* master = dynamic_cast<DBTTeleAcciseDefault*>(GetMaster());
    return master ? master->GetTeleAcciseDefault() : nullptr;
}

bool DTeleAcciseDefault::OnAttachData() {
    SetFormTitle(_TB("Parametri TeleAccisa"));
    auto* master = new DBTTeleAcciseDefault(this);
    // The list holds the addresses of the two members, so assigning through `lookup` stores each
    // new object in its member and both get identical settings.
    for (erp::HKLUnitsOfMeasure** lookup : {&m_pAnhydrousUM, &m_pHydrateUM}) {
        *lookup = new erp::HKLUnitsOfMeasure;
        (*lookup)->EnableAddOnFly(false);
        (*lookup)->MustExistData(true);
        AttachHotLink(*lookup, "");
    }
    SetOnlyOneRecord(true);
    Attach(master);
    return GetMaster() != nullptr;
}

bool DTeleAcciseDefault::OnInitDocument() {
    for (const UINT id : erp::ids::ParametersTrimmedButtons) DeleteButton(id);
    return true;
}

bool DTeleAcciseDefault::OnPrepareAuxData() {
    if (TTeleAcciseDefault* record = GetTeleAcciseDefault()) {
        m_pAnhydrousUM->FindRecord(&record->AnhydrousUM);
        m_pHydrateUM->FindRecord(&record->HydrateUM);
    }
    // Runs even without a record, so the flag matches the mode either way.
    OnFormModeChanged();
    return true;
}

// The flag follows the form mode, also back to browse after a save; a refused save stays in
// its mode and keeps the button usable.
void DTeleAcciseDefault::OnFormModeChanged() {
    m_NewOrEdit = GetFormMode() == NEW || GetFormMode() == EDIT;
}

void DTeleAcciseDefault::OnClickFind() {
    TTeleAcciseDefault* record = GetTeleAcciseDefault();
    // Without a record, or outside NEW and EDIT, the click ends here and the path stays as it was.
    if (!record || !m_NewOrEdit) return;
    m_bModified = true;
    CChooseDirDlg dialog(record->PathFile.GetString());
    if (dialog.DoModal() != IDOK) return;
    record->PathFile = dialog.GetPathName();
    UpdateDataView();
}

}  // namespace exciseforms
