/*
 * Keeps the lines of a bill tied to their header and numbered without gaps. The query takes the
 * header's code and supplier as parameters, and OnPrepareRow copies the same two values into a
 * line together with its number. After an insert or a delete, EnumerateRows numbers the following
 * lines again and has the document sum its totals anew.
 */
#include "vodezazeduvaz/documents/DBTDistinteVodezAzeduvazRighe.h"

#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/documents/DDistinteVodezAzeduvaz.h"

namespace cratesforms {

using cratestables::TDistinteVodezAzeduvaz;
using cratestables::TDistinteVodezAzeduvazRighe;

IMPLEMENT_DYNAMIC(DBTDistinteVodezAzeduvazRighe, DBTSlaveBuffered)

DBTDistinteVodezAzeduvazRighe::DBTDistinteVodezAzeduvazRighe(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TDistinteVodezAzeduvazRighe), document,
                       "DistinteVodezAzeduvazRighe", false, true) {}

// Null when there is no master record or it is of another class, so callers test it before they
// use it.
TDistinteVodezAzeduvaz* DBTDistinteVodezAzeduvazRighe::GetDistinteVuotiAcq() const {
    return dynamic_cast<TDistinteVodezAzeduvaz*>(GetMasterRecord());
}

TDistinteVodezAzeduvazRighe* DBTDistinteVodezAzeduvazRighe::GetDistinteVuotiAcqRighe() const {
    return dynamic_cast<TDistinteVodezAzeduvazRighe*>(GetRecord());
}

TDistinteVodezAzeduvazRighe* DBTDistinteVodezAzeduvazRighe::GetDistinteVuotiAcqRighe(
    int row) const {
    return dynamic_cast<TDistinteVodezAzeduvazRighe*>(GetRow(row));
}

// Read in their numbers' order, so the bill shows its lines as they were entered.
void DBTDistinteVodezAzeduvazRighe::OnDefineQuery() {
    TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(line->EmptyBOM, "P1");
    m_pTable->AddFilterParam(line->Supplier, "P2");
    m_pTable->AddSortColumn(line->EmptyBOM);
    m_pTable->AddSortColumn(line->Supplier);
    m_pTable->AddSortColumn(line->Line);
}

// Without a header record both parameters are set to empty strings, so values from an earlier bill
// do not linger in the query.
void DBTDistinteVodezAzeduvazRighe::OnPrepareQuery() {
    const TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    m_pTable->SetParamValue("P1", bill ? bill->EmptyBOM : DataStr());
    m_pTable->SetParamValue("P2", bill ? bill->Supplier : DataStr());
}

// Null means the line passes; otherwise the result is the column at fault, with the message
// already set on it. A record of another class passes unchecked.
DataObj* DBTDistinteVodezAzeduvazRighe::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* line = dynamic_cast<TDistinteVodezAzeduvazRighe*>(record);
    if (!line || !line->Empty.IsEmpty()) return nullptr;
    SetError(_TB("Il campo Vuoto è obbligatorio"), &line->Empty);
    return &line->Empty;
}

// The key is the header's code and supplier plus the line number, which is just what OnPrepareRow
// fills in, so both hooks share that code.
void DBTDistinteVodezAzeduvazRighe::OnPreparePrimaryKey(int row, SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TDistinteVodezAzeduvazRighe::GetThisClass())),
              "DBTDistinteVodezAzeduvazRighe::OnPreparePrimaryKey");
    OnPrepareRow(row, record);
}

void DBTDistinteVodezAzeduvazRighe::OnPrepareRow(int row, SqlRecord* record) {
    auto* line = dynamic_cast<TDistinteVodezAzeduvazRighe*>(record);
    const TDistinteVodezAzeduvaz* bill = GetDistinteVuotiAcq();
    if (!line || !bill) return;
    line->EmptyBOM = bill->EmptyBOM;
    line->Supplier = bill->Supplier;
    line->Line = row + 1;
}

std::string DBTDistinteVodezAzeduvazRighe::GetDuplicateKeyMsg(SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TDistinteVodezAzeduvazRighe::GetThisClass())),
              "DBTDistinteVodezAzeduvazRighe::GetDuplicateKeyMsg");
    return cwsprintf(_TB("Chave duplicata nel record %s.").c_str(),
                     TDistinteVodezAzeduvazRighe::GetStaticName());
}

// Lines are numbered by their place, so two lines repeat each other when they list one empty.
DataObj* DBTDistinteVodezAzeduvazRighe::GetDuplicateKeyPos(SqlRecord* record) {
    auto* line = dynamic_cast<TDistinteVodezAzeduvazRighe*>(record);
    return line ? &line->Empty : nullptr;
}

void DBTDistinteVodezAzeduvazRighe::OnAfterInsertRow(int row, SqlRecord*) {
    EnumerateRows(row);
}

void DBTDistinteVodezAzeduvazRighe::OnAfterDeleteRow(int row) {
    EnumerateRows(row);
}

// A line inserted or deleted changes the bill's totals as much as an edited one.
void DBTDistinteVodezAzeduvazRighe::EnumerateRows(int from) {
    // Lines before the changed row keep their numbers. After an insert at row 1 that leaves four
    // rows, rows 1 to 3 get numbers 2 to 4; a negative start counts as 0.
    for (int i = from < 0 ? 0 : from; i < GetSize(); ++i) {
        TDistinteVodezAzeduvazRighe* line = GetDistinteVuotiAcqRighe(i);
        line->Line = i + 1;
        // The number is part of the stored row, so a line that only moved must be written too.
        line->SetStorable(true);
    }
    // This runs even when the loop had nothing to renumber, as after deleting the last line,
    // because the totals still have to drop that line's amounts.
    if (auto* document = dynamic_cast<DDistinteVodezAzeduvaz*>(GetDocument()))
        document->GeneraValoriDistinta();
    GetDocument()->UpdateDataView();
}

}  // namespace cratesforms
