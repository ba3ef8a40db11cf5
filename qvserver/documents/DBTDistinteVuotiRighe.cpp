#include "qvserver/documents/DBTDistinteVuotiRighe.h"

#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/documents/DDistinteVuoti.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubforms {

using hubtables::TDistinteVuotiDetail;

namespace {
// A bill whose last line is deleted is still a bill, with both totals 0: its lines may be
// removed down to none and saved so.
constexpr bool kEmptyBillAllowed = true;
}  // namespace

IMPLEMENT_DYNAMIC(DBTDistinteVuotiRighe, DBTSlaveBuffered)

DBTDistinteVuotiRighe::DBTDistinteVuotiRighe(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TDistinteVuotiDetail), document, "DistinteVuotiRighe",
                       kEmptyBillAllowed, true) {}

TDistinteVuotiDetail* DBTDistinteVuotiRighe::GetRiga(int row) const {
    return dynamic_cast<TDistinteVuotiDetail*>(GetRow(row));
}

TDistinteVuotiDetail* DBTDistinteVuotiRighe::GetPrototype() const {
    return dynamic_cast<TDistinteVuotiDetail*>(GetRecord());
}

const DataStr* DBTDistinteVuotiRighe::HeaderCode() const {
    auto* header = dynamic_cast<hubtables::TDistinteVuoti*>(GetMasterRecord());
    return header ? &header->EmptyBOM : nullptr;
}

void DBTDistinteVuotiRighe::OnDefineQuery() {
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(GetPrototype()->EmptyBOM, "P1");
    m_pTable->AddSortColumn(GetPrototype()->Empty);
}

void DBTDistinteVuotiRighe::OnPrepareQuery() {
    const DataStr* code = HeaderCode();
    m_pTable->SetParamValue("P1", code ? *code : DataStr());
}

DataObj* DBTDistinteVuotiRighe::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* riga = dynamic_cast<TDistinteVuotiDetail*>(record);
    if (!riga) return nullptr;
    if (riga->Empty.IsEmpty()) {
        SetError(_TB("Il campo Vuoto è obbligatorio"), &riga->Empty);
        return &riga->Empty;
    }
    // A negative component would turn the pack's expansion into a return of containers.
    if (riga->Qty < 0) {
        SetError(cwsprintf(_TB("La quantità del vuoto '%s' non può essere negativa").c_str(),
                           riga->Empty.GetString().c_str()),
                 &riga->Qty);
        return &riga->Qty;
    }
    return nullptr;
}

// Lines read sorted by container keep the numbers of an earlier order: numbering them by
// position at every save keeps (bill, line) unique whatever was inserted or deleted.
void DBTDistinteVuotiRighe::OnPreparePrimaryKey(int row, SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TDistinteVuotiDetail::GetThisClass())),
              "DBTDistinteVuotiRighe::OnPreparePrimaryKey");
    auto* riga = dynamic_cast<TDistinteVuotiDetail*>(record);
    if (!riga) return;
    if (const DataStr* code = HeaderCode()) riga->EmptyBOM = *code;
    riga->Line = row + 1;
}

void DBTDistinteVuotiRighe::OnPrepareRow(int row, SqlRecord* record) {
    auto* riga = dynamic_cast<TDistinteVuotiDetail*>(record);
    if (!riga) return;
    if (const DataStr* code = HeaderCode()) riga->EmptyBOM = *code;
    riga->Line = row + 1;
}

std::string DBTDistinteVuotiRighe::GetDuplicateKeyMsg(SqlRecord* record) {
    TB_ASSERT(record && record->IsKindOf((TDistinteVuotiDetail::GetThisClass())),
              "DBTDistinteVuotiRighe::GetDuplicateKeyMsg");
    auto* riga = dynamic_cast<TDistinteVuotiDetail*>(record);
    return cwsprintf(_TB("Il vuoto '%s' è già presente nella distinta").c_str(),
                     riga ? riga->Empty.GetString().c_str() : "");
}

DataObj* DBTDistinteVuotiRighe::GetDuplicateKeyPos(SqlRecord* record) {
    auto* riga = dynamic_cast<TDistinteVuotiDetail*>(record);
    return riga ? &riga->Empty : nullptr;
}

void DBTDistinteVuotiRighe::OnAfterInsertRow(int row, SqlRecord*) {
    EnumerateRows(row);
}

// The deleted line's amounts leave the bill's totals with it.
void DBTDistinteVuotiRighe::OnAfterDeleteRow(int row) {
    EnumerateRows(row);
    if (auto* document = dynamic_cast<DDistinteVuoti*>(GetDocument()))
        document->GeneraValoriDistinta();
}

void DBTDistinteVuotiRighe::EnumerateRows(int from) {
    for (int i = from < 0 ? 0 : from; i < GetSize(); ++i) {
        TDistinteVuotiDetail* riga = GetRiga(i);
        riga->Line = i + 1;
        riga->SetStorable(true);
    }
    GetDocument()->UpdateDataView();
}

}  // namespace hubforms
