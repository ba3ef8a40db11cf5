/*
 * Manages the body lines of an e-AD: loads them by the head's DocId, numbers new ones, and keeps
 * three fields of each line in step with the reception outcome. Those are IndicatoreCalo,
 * CaloRilevato and QtaRifiutata. The outcome is read from the DBTDAANotaRicevimento object of the
 * same master, or passed in by the caller. IsCleanOutcome and IsRefusalOutcome sort it, and the
 * other methods lock, open or clear the fields from these two answers.
 */
#include "qvteleaccise/documents/DBTDAADettaglio.h"

#include <algorithm>

#include "qvteleaccise/documents/DBTDAASlave.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

using excisetables::TDAADettaglio;
using excisetables::TDAAElettronico;

IMPLEMENT_DYNAMIC(DBTDAADettaglio, DBTSlaveBuffered)

namespace {
// Clearing is optional so that a field can be closed to typing without losing its value.
void Lock(DataObj& field, bool clear) {
    if (clear) field.Clear();
    field.SetReadOnly(true);
}
}  // namespace

DBTDAADettaglio::DBTDAADettaglio(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TDAADettaglio), document, "DAADettaglio", true, true) {}

TDAADettaglio* DBTDAADettaglio::GetDettaglio(int row) const {
    return dynamic_cast<TDAADettaglio*>(GetRow(row));
}

TDAADettaglio* DBTDAADettaglio::GetPrototype() const {
    return dynamic_cast<TDAADettaglio*>(GetRecord());
}

// An empty outcome counts as clean, so without a reception note the shortage and refusal fields
// are treated as not applicable.
bool DBTDAADettaglio::IsCleanOutcome(const std::string& outcome) {
    return outcome.empty() || outcome == "1" || outcome == "21";
}

// Gives an empty text when there is no master or no reception note attached, which callers then
// treat as no outcome yet.
std::string DBTDAADettaglio::Outcome() const {
    const DBTMaster* master = GetMaster();
    const auto* nota = master ? dynamic_cast<DBTDAANotaRicevimento*>(
                                    master->GetDBTObject(RUNTIME_CLASS(DBTDAANotaRicevimento)))
                              : nullptr;
    return nota ? nota->GetRow()->EsitoRicezione.GetString() : std::string();
}

// Gives 0 when there are no rows, so the first number handed out is 1. Gaps are not filled: with
// 1, 2 and 5 the next is 6.
int DBTDAADettaglio::HighestProgressivo() const {
    int highest = 0;
    for (int i = 0; i < GetSize(); ++i)
        highest = std::max(highest, static_cast<int>(GetDettaglio(i)->Progressivo));
    return highest;
}

// Only the filter and the order are set here; the value of P1 comes from OnPrepareQuery, under the
// same name. Sorting by Progressivo returns the lines in their numbered order.
void DBTDAADettaglio::OnDefineQuery() {
    TDAADettaglio* prototype = GetPrototype();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(prototype->DocId, "P1");
    m_pTable->AddSortColumn(prototype->DocId);
    m_pTable->AddSortColumn(prototype->Progressivo);
}

void DBTDAADettaglio::OnPrepareQuery() {
    // Without a head the parameter is a default DataLng, so P1 does not keep the DocId of an
    // earlier query.
    const auto* head = dynamic_cast<TDAAElettronico*>(GetMasterRecord());
    m_pTable->SetParamValue("P1", head ? head->DocId : DataLng());
}

// Returns the field at fault, or null when the key is acceptable. Only Progressivo is checked, as
// DocId is copied from the head and not typed.
DataObj* DBTDAADettaglio::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TDAADettaglio*>(record);
    if (!line || !line->Progressivo.IsEmpty()) return nullptr;
    SetError(_TB("Il Campo Line è obbligatorio"), &line->Progressivo);
    return &line->Progressivo;
}

void DBTDAADettaglio::OnPreparePrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TDAADettaglio*>(record);
    if (!line) return;
    if (const auto* head = dynamic_cast<TDAAElettronico*>(GetMasterRecord()))
        line->DocId = head->DocId;
}

// Ties the new row to its head and gives it the next free number.
void DBTDAADettaglio::OnPrepareRow(int, SqlRecord* record) {
    auto* line = dynamic_cast<TDAADettaglio*>(record);
    if (!line) return;
    OnPreparePrimaryKey(0, line);
    // The new row is already among the rows, still without a number.
    line->Progressivo = 0;
    line->Progressivo = HighestProgressivo() + 1;
}

// Points at Progressivo because DocId is the same for all lines of a head, so a duplicate can only
// come from the line number.
DataObj* DBTDAADettaglio::GetDuplicateKeyPos(SqlRecord* record) {
    auto* line = dynamic_cast<TDAADettaglio*>(record);
    return line ? &line->Progressivo : nullptr;
}

std::string DBTDAADettaglio::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf(_TB("Chiave duplicata nel record %s").c_str(),
                     record ? record->GetTableName().c_str() : "");
}

// A line with no CPA is marked as not to be stored. The marks are set again on each call, so a
// line whose CPA has been filled in since becomes storable, and they must be in place before the
// base class prepares the rows.
bool DBTDAADettaglio::PrepareData(bool newRecord) {
    for (int i = 0; i < GetSize(); ++i) {
        TDAADettaglio* line = GetDettaglio(i);
        line->SetStorable(!line->CPA.IsEmpty());
    }
    return DBTSlaveBuffered::PrepareData(newRecord);
}

// A refused quantity belongs to the outcomes "4" (refused in part) and "5" (refused whole):
// entering edit mode on a saved "5" keeps it, or its save would be refused for the lack of it.
void DBTDAADettaglio::OnDisableControlsForEdit() {
    // The outcome is read once and applied to all lines. With "1" the three fields are cleared and
    // locked; with "4" none is touched; with an outcome in neither group, such as "2", only the
    // refused quantity is.
    const std::string outcome = Outcome();
    const bool clean = IsCleanOutcome(outcome);
    const bool refusal = IsRefusalOutcome(outcome);
    for (int i = 0; i < GetSize(); ++i) {
        TDAADettaglio* line = GetDettaglio(i);
        if (clean) {
            Lock(line->IndicatoreCalo, true);
            Lock(line->CaloRilevato, true);
        }
        if (!refusal) Lock(line->QtaRifiutata, true);
    }
}

// Works on the current line alone, and only while there is no outcome. The fields are locked but
// keep their values, unlike in edit mode.
void DBTDAADettaglio::OnDisableControlsForAddNew() {
    TDAADettaglio* line = GetCurrent();
    if (!line || !Outcome().empty()) return;
    Lock(line->IndicatoreCalo, false);
    Lock(line->CaloRilevato, false);
    Lock(line->QtaRifiutata, false);
}

// Neither value is a clean outcome, so a refusal leaves the shortage fields open as well.
bool DBTDAADettaglio::IsRefusalOutcome(const std::string& outcome) {
    return outcome == "4" || outcome == "5";
}

// Applies an outcome in both directions: unlike the method for edit mode, it also reopens fields
// that an earlier outcome had locked. Going from "1" to "4" opens all three; going on to "2"
// clears and locks the refused quantity again.
void DBTDAADettaglio::ApplyOutcome(const std::string& outcome) {
    const bool clean = IsCleanOutcome(outcome);
    const bool refusal = IsRefusalOutcome(outcome);
    for (int i = 0; i < GetSize(); ++i) {
        TDAADettaglio* line = GetDettaglio(i);
        // The fields are handled through their common base, and the refused quantity is recognised
        // by its address, as it alone depends on the refusal.
        for (DataObj* field : std::initializer_list<DataObj*>{
                 &line->IndicatoreCalo, &line->CaloRilevato, &line->QtaRifiutata}) {
            if (clean || (field == &line->QtaRifiutata && !refusal))
                Lock(*field, true);
            else
                field->SetReadOnly(false);
        }
    }
    // Done once after the loop, so that the view shows the new values and locks of all lines
    // together.
    GetDocument()->UpdateDataView();
}

// Clears the same fields as ApplyOutcome would for this outcome, but leaves the read-only state
// alone and does not refresh the view.
void DBTDAADettaglio::ClearOutsideOutcome(const std::string& outcome) {
    const bool clean = IsCleanOutcome(outcome);
    const bool refusal = IsRefusalOutcome(outcome);
    for (int i = 0; i < GetSize(); ++i) {
        TDAADettaglio* line = GetDettaglio(i);
        if (clean) {
            line->IndicatoreCalo.Clear();
            line->CaloRilevato.Clear();
        }
        if (!refusal) line->QtaRifiutata.Clear();
    }
}

}  // namespace exciseforms
