/*
 * Fits the shared excise-code master block to the registers. The constructor hands the base class
 * the record, the lookup and the names it works with; edit and new mode both end in LockGuarantee,
 * and the key check adds one field to the base's own.
 */
#include "qvteleaccise/documents/DBTRegistri.h"

#include "qvteleaccise/dbl/HKLRegistri.h"
#include "tbgeneric/SourceStrings.h"

namespace exciseforms {

using excisetables::TRegistri;

IMPLEMENT_DYNAMIC(DBTRegistri, DBTExciseCodeMaster)

namespace {
constexpr WORD kUnderGuarantee = 1;
}  // namespace

DBTRegistri::DBTRegistri(CAbstractFormDoc* document)
    : DBTExciseCodeMaster(RUNTIME_CLASS(TRegistri), document, "Registri", "register",
                          "RegisterType", RUNTIME_CLASS(excisetables::HKLRegistri)) {}

TRegistri* DBTRegistri::GetRegistri() const {
    return RecordAs<TRegistri>("DBTRegistri::GetRegistri");
}

void DBTRegistri::OnDisableControlsForEdit() {
    DBTExciseCodeMaster::OnDisableControlsForEdit();
    LockGuarantee();
}

void DBTRegistri::OnDisableControlsForAddNew() {
    LockGuarantee();
}

void DBTRegistri::LockGuarantee() {
    TRegistri* record = GetRegistri();
    // Only the lock changes here: a percentage already entered keeps its value.
    record->PercGuarantee.SetReadOnly(record->FiscalPosition.GetItemValue() != kUnderGuarantee);
}

bool DBTRegistri::OnCheckPrimaryKey() {
    // A failed base check returns at once, so the register type is tested only after the base has
    // passed.
    if (!DBTExciseCodeMaster::OnCheckPrimaryKey()) return false;
    TRegistri* record = GetRegistri();
    if (!record->RegisterRef.IsEmpty()) return true;
    SetError(_TB("Il campo Tipo Registro Fiscale è obbligatorio"), &record->RegisterRef);
    return false;
}

}  // namespace exciseforms
