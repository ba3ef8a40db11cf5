#include "qvteleaccise/documents/DTeleAcciseDefault.h"

#include "erp/core/CHostMasterFrame.h"
#include "erp/items/HKLUnitsOfMeasure.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgeneric/Utf8Text.h"
#include "tbgenlib/CChooseDirDlg.h"
#include "tbgenlib/CCommandMap.h"
#include "tbges/CDiagnostic.h"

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
    OnFormModeChanged();
    return true;
}

// A wider code would be cut by no file: the report of receipt would be refused at its export,
// blamed on the destination office the import copied the code into.
bool DTeleAcciseDefault::OnOkTransaction() {
    const TTeleAcciseDefault* record = GetTeleAcciseDefault();
    if (!record) return true;
    const std::string& office = record->OfficeCode.GetString();
    if (static_cast<int>(Utf8Text::Length(office)) <= kOfficeCodeWidth) return true;
    GetMessages()->Add(
        cwsprintf(_TB("Il codice ufficio '%s' supera gli %d caratteri che la nota di ricevimento e "
                      "il file delle accise possono contenere.")
                      .c_str(),
                  office.c_str(), kOfficeCodeWidth),
        CDiagnostic::TYPE_ERROR);
    return false;
}

// The flag follows the form mode, also back to browse after a save; a refused save stays in
// its mode and keeps the button usable.
void DTeleAcciseDefault::OnFormModeChanged() {
    m_NewOrEdit = GetFormMode() == NEW || GetFormMode() == EDIT;
}

void DTeleAcciseDefault::OnClickFind() {
    TTeleAcciseDefault* record = GetTeleAcciseDefault();
    if (!record || !m_NewOrEdit) return;
    m_bModified = true;
    CChooseDirDlg dialog(record->PathFile.GetString());
    if (dialog.DoModal() != IDOK) return;
    record->PathFile = dialog.GetPathName();
    UpdateDataView();
}

}  // namespace exciseforms
