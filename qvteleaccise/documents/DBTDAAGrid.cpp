/*
 * Gives the row grids of an e-AD their common reading, keying and renumbering. Columns are reached
 * by name, so one base serves several record classes, and a macro defines the grids that differ
 * only in record, table name and error text. Preparation, insertion and deletion all go through
 * OnPreparePrimaryKey, which derives a row's number from its position. The grid of reasons adds a
 * lock on the complementary information, set from the reason code of each row.
 */
#include "qvteleaccise/documents/DBTDAAGrid.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

using namespace excisetables;

IMPLEMENT_DYNAMIC(DBTDAAGrid, DBTSlaveBuffered)

DBTDAAGrid::DBTDAAGrid(const CRuntimeClass* recordClass, CAbstractFormDoc* document,
                       const std::string& name, Texts texts, bool sortByDocId)
    : DBTSlaveBuffered(recordClass, document, name, true, true),
      m_Texts(texts),
      m_bSortByDocId(sortByDocId) {}

// Gives null for a null record. The query and key methods dereference the result, so a record
// class used with this base must have both DocId and Progressivo.
DataObj* DBTDAAGrid::Column(SqlRecord* record, const char* name) {
    return record ? record->GetDataObjFromColumnName(name) : nullptr;
}

// Points into the master's own record, or is null when the master is not an e-AD head, so callers
// test it before use.
const DataLng* DBTDAAGrid::HeadDocId() const {
    const auto* head = dynamic_cast<TDAAElettronico*>(GetMasterRecord());
    return head ? &head->DocId : nullptr;
}

void DBTDAAGrid::OnDefineQuery() {
    SqlRecord* prototype = GetRecord();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(*Column(prototype, "DocId"), "P1");
    // The filter leaves rows of a single DocId, so within a grid the order is that of Progressivo
    // either way.
    if (m_bSortByDocId) m_pTable->AddSortColumn(*Column(prototype, "DocId"));
    m_pTable->AddSortColumn(*Column(prototype, "Progressivo"));
}

void DBTDAAGrid::OnPrepareQuery() {
    const DataLng* docId = HeadDocId();
    m_pTable->SetParamValue("P1", docId ? *docId : DataLng());
}

// Returns the field in error, or null when the row is accepted.
DataObj* DBTDAAGrid::OnCheckPrimaryKey(int, SqlRecord* record) {
    DataObj* line = Column(record, "Progressivo");
    if (!line || !line->IsEmpty()) return nullptr;
    SetError(_TB(m_Texts.missingLine), line);
    return line;
}

void DBTDAAGrid::OnPreparePrimaryKey(int row, SqlRecord* record) {
    if (const DataLng* docId = HeadDocId()) Column(record, "DocId")->Assign(*docId);
    // Positions count from 0 and numbers from 1: row 0 gets Progressivo 1. A number already in the
    // row is overwritten.
    Column(record, "Progressivo")->Assign(DataInt(row + 1));
}

void DBTDAAGrid::OnPrepareRow(int row, SqlRecord* record) {
    OnPreparePrimaryKey(row, record);
}

DataObj* DBTDAAGrid::GetDuplicateKeyPos(SqlRecord* record) {
    return Column(record, "Progressivo");
}

std::string DBTDAAGrid::GetDuplicateKeyMsg(SqlRecord* record) {
    return cwsprintf(_TB(m_Texts.duplicateKey).c_str(),
                     record ? record->GetTableName().c_str() : "");
}

void DBTDAAGrid::OnAfterInsertRow(int row, SqlRecord*) {
    // The inserted row itself is skipped here; only the rows pushed down by it need a new number.
    Renumber(row + 1);
}

void DBTDAAGrid::OnAfterDeleteRow(int row) {
    // The row after the deleted one now sits at its index. Deleting index 1 of four rows starts at
    // 1, so old numbers 3 and 4 become 2 and 3.
    Renumber(row);
}

void DBTDAAGrid::Renumber(int from) {
    // A negative start counts as 0. A start at the end, as after deleting the last row, changes no
    // row but still refreshes the view.
    for (int i = from < 0 ? 0 : from; i < GetSize(); ++i) {
        SqlRecord* record = DBTSlaveBuffered::GetRow(i);
        OnPreparePrimaryKey(i, record);
        record->SetStorable(true);
    }
    GetDocument()->UpdateDataView();
}

namespace {
// Both texts report the same fault, an empty Progressivo; they differ only in what the grid calls
// its line number.
constexpr const char* kProgressivoMissing = "Il Campo Progressivo è obbligatorio";
constexpr const char* kLineMissing = "Il Campo Line è obbligatorio";
constexpr const char* kDuplicateKey = "chiave duplicata nel record %s";
}  // namespace

// The braces build the Texts of the base: the first text is for a missing number, the second for a
// duplicate key.
#define EXCISEFORMS_GRID_IMPL(cls, record, name, missing, sortByDocId)                \
    IMPLEMENT_DYNAMIC(cls, DBTDAAGrid)                                                \
    cls::cls(CAbstractFormDoc* document)                                              \
        : DBTDAAGrid(RUNTIME_CLASS(record), document, name, {missing, kDuplicateKey}, \
                     sortByDocId) {}

EXCISEFORMS_GRID_IMPL(DBTDAUImportazione, TDAUImportazione, "DAUImportazione", kProgressivoMissing,
                      true)
EXCISEFORMS_GRID_IMPL(DBTDAATrasportoDettaglio, TDAATrasportoDettaglio, "DAATrasportoDettaglio",
                      kLineMissing, true)
EXCISEFORMS_GRID_IMPL(DBTDAAImballaggi, TDAAImballaggi, "DAAImballaggi", kLineMissing, true)
EXCISEFORMS_GRID_IMPL(DBTDAATrattamenti, TDAATrattamenti, "DAATrattamenti", kProgressivoMissing,
                      true)
EXCISEFORMS_GRID_IMPL(DBTDAACertificati, TDAACertificati, "DAACertificati", kProgressivoMissing,
                      true)

#undef EXCISEFORMS_GRID_IMPL

IMPLEMENT_DYNAMIC(DBTDAAMotiviInsoddisfazione, DBTDAAGrid)

// The reasons are read in the order of their numbers alone.
DBTDAAMotiviInsoddisfazione::DBTDAAMotiviInsoddisfazione(CAbstractFormDoc* document)
    : DBTDAAGrid(RUNTIME_CLASS(TDAAMotiviInsoddisfazione), document, "DAAMotiviInsoddisfazione",
                 {kProgressivoMissing, kDuplicateKey}, false) {}

bool DBTDAAMotiviInsoddisfazione::TakesNoInfo(const std::string& code) {
    return code == "1" || code == "2" || code == "6";
}

void DBTDAAMotiviInsoddisfazione::ApplyReasonLock(TDAAMotiviInsoddisfazione& row, bool clear) {
    const bool locked = TakesNoInfo(row.CodiceMotivo.GetString());
    // Emptying is kept apart from locking. For reason "2" with a text stored, a call with clear
    // false locks the text and leaves it, while clear true removes it first.
    if (locked && clear) {
        row.InfoAggiuntive.Clear();
        row.LinguaAggiuntive.Clear();
    }
    row.InfoAggiuntive.SetReadOnly(locked);
    row.LinguaAggiuntive.SetReadOnly(locked);
}

void DBTDAAMotiviInsoddisfazione::OnDisableControlsForEdit() {
    // Passes false so that opening the form does not alter what the rows hold.
    for (int i = 0; i < GetSize(); ++i) ApplyReasonLock(*GetRow(i), false);
}

void DBTDAAMotiviInsoddisfazione::OnDisableControlsForAddNew() {
    OnDisableControlsForEdit();
}

}  // namespace exciseforms
