/*
 * Runs the form for register types, with the yearly rows attached to the master and a fiscal year
 * lookup attached to the document. A change in the fiscal position control passes through the
 * message map built in the constructor to a handler, which adjusts the record, then the master's
 * lock state, then the view.
 */
#include "qvteleaccise/documents/DProtocolliRegistri.h"

#include "erp/core/HKLCompanyFiscalYears.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/documents/MasterFormsIds.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandMap.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tboledb/SqlConnection.h"

namespace exciseforms {

using excisetables::TRegistri;

IMPLEMENT_DYNCREATE(DProtocolliRegistri, CAbstractFormDoc)

DProtocolliRegistri::DProtocolliRegistri() {
    BeginMessageMap().Control(EN_VALUE_CHANGED, IDC_REG_FISCAL_POSITION,
                              [this] { OnPosizioneFiscaleChanged(); });
}

DBTProtocolliRegistro* DProtocolliRegistri::GetDBTProtocolliRegistro() const {
    return dynamic_cast<DBTProtocolliRegistro*>(GetDBTObject(RUNTIME_CLASS(DBTProtocolliRegistro)));
}

TRegistri* DProtocolliRegistri::GetRegistri() const {
    DBTRegistri* master = GetDBTRegistri();
    return master ? master->GetRegistri() : nullptr;
}

bool DProtocolliRegistri::OnAttachData() {
    SetFormTitle(_TB("Tipologie Registri"));
    auto* master = new DBTRegistri(this);
    master->Attach(new DBTProtocolliRegistro(this));
    m_pFiscalYears = new erp::HKLCompanyFiscalYears;
    AttachHotLink(m_pFiscalYears, "");
    m_pFiscalYears->EnableAddOnFly(false);
    m_pFiscalYears->MustExistData(true);
    Attach(master);
    return GetMaster() != nullptr;
}

void DProtocolliRegistri::OnPosizioneFiscaleChanged() {
    TRegistri* record = GetRegistri();
    if (!record) return;
    // With position 1 a percentage of 5.0 stays; a change to 2 sets it to 0.0, and going back to 1
    // does not restore it.
    if (record->FiscalPosition.GetItemValue() != 1) record->PercGuarantee = 0.0;
    // The master needs no null test here, since GetRegistri found the record through it.
    GetDBTRegistri()->LockGuarantee();
    UpdateDataView();
}

}  // namespace exciseforms
