/*
 * Edits the protocol rows of a register and guards their line counters against the customs export.
 * Rows are read by the master's register type in order of fiscal year, and take that type as part
 * of their key. The check of each row compares three values: the counter now in the row, the one
 * read when the register was opened, and the one stored at the time of the save. It may replace an
 * untouched counter with the stored one before testing it against the lines already given.
 */
#include "qvteleaccise/documents/DBTProtocolliRegistro.h"

#include "qvteleaccise/dbl/RegisterLinesGiven.h"
#include "qvteleaccise/dbl/TRProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

using excisetables::TProtocolliRegistro;

IMPLEMENT_DYNAMIC(DBTProtocolliRegistro, DBTSlaveBuffered)

DBTProtocolliRegistro::DBTProtocolliRegistro(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TProtocolliRegistro), document, "ProtocolliRegistro", false,
                       true) {}

TProtocolliRegistro* DBTProtocolliRegistro::GetProtocollo(int row) const {
    return dynamic_cast<TProtocolliRegistro*>(GetRow(row));
}

TProtocolliRegistro* DBTProtocolliRegistro::GetPrototype() const {
    return dynamic_cast<TProtocolliRegistro*>(GetRecord());
}

// Points into the master's record; null when the master is not a register.
const DataStr* DBTProtocolliRegistro::MasterRegisterType() const {
    auto* master = dynamic_cast<excisetables::TRegistri*>(GetMasterRecord());
    return master ? &master->RegisterType : nullptr;
}

void DBTProtocolliRegistro::OnDefineQuery() {
    TProtocolliRegistro* prototype = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(prototype->RegisterType, "P1");
    m_pTable->AddSortColumn(prototype->FiscalYear);
}

void DBTProtocolliRegistro::OnPrepareQuery() {
    const DataStr* registerType = MasterRegisterType();
    m_pTable->SetParamValue("P1", registerType ? *registerType : DataStr());
}

void DBTProtocolliRegistro::OnPreparePrimaryKey(int, SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TProtocolliRegistro::GetThisClass())),
              "DBTProtocolliRegistro::OnPreparePrimaryKey");
    auto* row = dynamic_cast<TProtocolliRegistro*>(record);
    if (!row) return;
    if (const DataStr* registerType = MasterRegisterType()) row->RegisterType = *registerType;
    // Only an empty year is filled with the company's current one, so a year the user typed is
    // kept.
    if (row->FiscalYear.IsEmpty()) row->FiscalYear = AfxGetCompanyInfo()->GetFiscalYearNo();
}

DataObj* DBTProtocolliRegistro::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* row = dynamic_cast<TProtocolliRegistro*>(record);
    if (!row) return nullptr;
    if (row->FiscalYear.IsEmpty()) {
        SetError(_TB("Il campo Anno Fiscale è obbligatorio"), &row->FiscalYear);
        return &row->FiscalYear;
    }
    // The order matters: the first check may bring the counter up to the stored value, and the
    // second must judge that value, not the outdated one.
    if (DataObj* moved = KeepStoredRegisterLine(*row)) return moved;
    return KeepLinesGiven(*row);
}

// Checked inside the save's transaction, where no export can give a further line meanwhile.
DataObj* DBTProtocolliRegistro::KeepLinesGiven(TProtocolliRegistro& row) {
    // A counter left as it was read is not the user's to answer for.
    const TProtocolliRegistro* old = OldRowOf(row.FiscalYear);
    // A counter the first check raised from 100 to 120 no longer equals the old 100, so it goes on
    // to the test below.
    if (old && row.RegisterLine == old->RegisterLine) return nullptr;
    const long last = excisetables::RegisterLinesGiven::Last(*AfxGetDefaultSqlConnection(),
                                                             row.RegisterType, row.FiscalYear);
    // Equal is accepted: with 120 as the last line given, 120 passes and 119 is refused.
    if (row.RegisterLine >= last) return nullptr;
    SetError(cwsprintf(_TB("Riga Registro: il registro %s ha già dato la riga %ld nell'anno %s; "
                           "la riga registro non può essere minore di %ld, o la prossima "
                           "esportazione darebbe di nuovo quei numeri")
                           .c_str(),
                       row.RegisterType.GetString().c_str(), last,
                       row.FiscalYear.FormatData().c_str(), last),
             &row.RegisterLine);
    return &row.RegisterLine;
}

// Matches by year, not by position, because rows may have been inserted or deleted since the read.
// A row whose year was retyped is compared with the old row of its new year.
const TProtocolliRegistro* DBTProtocolliRegistro::OldRowOf(const DataInt& fiscalYear) const {
    for (int i = 0; i < GetOldSize(); ++i) {
        const auto* old = dynamic_cast<const TProtocolliRegistro*>(GetOldRow(i));
        if (old && old->FiscalYear == fiscalYear) return old;
    }
    return nullptr;
}

// The save's transaction holds the write lock, so the line read here cannot move before the
// row is written.
DataObj* DBTProtocolliRegistro::KeepStoredRegisterLine(TProtocolliRegistro& row) {
    const TProtocolliRegistro* old = OldRowOf(row.FiscalYear);
    // A year that was not there at the read has no earlier counter to compare with.
    if (!old) return nullptr;
    excisetables::TRProtocolliRegistro reader(GetDocument());
    // The stored row is gone, so there is no moved counter to protect.
    if (reader.FindRecord(old->RegisterType, old->FiscalYear) != TableReader::FOUND) return nullptr;
    const DataLng stored = reader.GetRecord()->RegisterLine;
    // Untouched by the user: read as 100 and since stored as 120, the row takes 120, so the save
    // does not set the export's progress back.
    if (row.RegisterLine == old->RegisterLine) {
        row.RegisterLine = stored;
        return nullptr;
    }
    // Changed by the user, say from 100 to 150: accepted while 100 is still stored, refused once
    // the export has moved it to 120.
    if (stored == old->RegisterLine) return nullptr;
    SetError(cwsprintf(_TB("La riga registro dell'anno %s è stata portata a %s dall'esportazione "
                           "dopo la lettura del registro: rileggere il registro prima di "
                           "cambiarla")
                           .c_str(),
                       row.FiscalYear.FormatData().c_str(), stored.FormatData().c_str()),
             &row.RegisterLine);
    return &row.RegisterLine;
}

// The register type is the same on all rows of the grid, so the year is the field to point at.
DataObj* DBTProtocolliRegistro::GetDuplicateKeyPos(SqlRecord* record) {
    auto* row = dynamic_cast<TProtocolliRegistro*>(record);
    return row ? &row->FiscalYear : nullptr;
}

std::string DBTProtocolliRegistro::GetDuplicateKeyMsg(SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TProtocolliRegistro::GetThisClass())),
              "DBTProtocolliRegistro::GetDuplicateKeyMsg");
    auto* row = dynamic_cast<TProtocolliRegistro*>(record);
    return cwsprintf(_TB("L' Anno Fiscale '%s' è già presente").c_str(),
                     row ? row->FiscalYear.FormatData().c_str() : "");
}

}  // namespace exciseforms
