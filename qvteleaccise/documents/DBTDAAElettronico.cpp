/*
 * Searches, reads and numbers the head row of an e-AD. A search by ARC or invoice number is first
 * turned into a DocId, and the inherited search then reads the head by that key, which
 * OnPrepareQuery passes to the filter OnDefineQuery set up. The side queries fill a local record
 * of their own over the document's read-only session, so the head on screen changes only where its
 * DocId is assigned.
 */
#include "qvteleaccise/documents/DBTDAAElettronico.h"

#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace exciseforms {

using excisetables::TDAAElettronico;

IMPLEMENT_DYNAMIC(DBTDAAElettronico, DBTMaster)

DBTDAAElettronico::DBTDAAElettronico(CAbstractFormDoc* document)
    : DBTMaster(RUNTIME_CLASS(TDAAElettronico), document, "DAAElettronico") {}

TDAAElettronico* DBTDAAElettronico::GetDAA() const {
    return dynamic_cast<TDAAElettronico*>(GetRecord());
}

TDAAElettronico* DBTDAAElettronico::GetOldDAA() const {
    return dynamic_cast<TDAAElettronico*>(GetOldRecord());
}

long DBTDAAElettronico::NextDocId() const {
    TDAAElettronico last;
    SqlTable table(&last, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    // The maximum is read back into DocId of the local record. With 41 as the highest number the
    // result is 42; on an empty table COALESCE turns the null maximum into 0, which gives 1.
    table.SelectSqlFun(cwsprintf("COALESCE(MAX(%s), 0)", table.GetColumnName(last.DocId).c_str()),
                       last.DocId);
    table.Query();
    return table.IsEOF() ? 1 : static_cast<long>(last.DocId) + 1;
}

bool DBTDAAElettronico::ArcStoredElsewhere() const {
    const TDAAElettronico* daa = GetDAA();
    // A code made only of blanks counts as empty too.
    if (Trim(daa->ARC.GetString()).empty()) return false;
    TDAAElettronico found;
    SqlTable table(&found, GetDocument()->GetReadOnlySqlSession());
    table.Open();
    table.Select(found.DocId);
    table.AddFilterKey(found.ARC, "P1", daa->ARC);
    // A new e-AD's number is provisional: any stored e-AD with the code is another one.
    if (GetDocument()->GetFormMode() != CUiDocument::NEW)
        table.AddFilterKey(found.DocId, "P2", daa->DocId, "<>");
    // One row is enough to answer the question.
    table.SetMaxRows(1);
    table.Query();
    return !table.IsEOF();
}

bool DBTDAAElettronico::FindData(bool prepareOld) {
    TDAAElettronico* daa = GetDAA();
    // A DocId already in the record wins: the typed fields are then ignored and the search goes
    // straight to the key.
    if (GetDocument()->GetFormMode() == CUiDocument::FIND && daa->DocId.IsEmpty() &&
        (!daa->ARC.IsEmpty() || !daa->NrFattura.IsEmpty())) {
        TDAAElettronico found;
        SqlTable table(&found, GetDocument()->GetReadOnlySqlSession());
        table.Open();
        table.Select(found.DocId);
        // Each filled field adds a filter under its own parameter name, so an invoice number typed
        // alone uses P2 without P1.
        for (DataStr* typed : {&daa->ARC, &daa->NrFattura}) {
            if (typed->IsEmpty()) continue;
            DataStr& column = typed == &daa->ARC ? found.ARC : found.NrFattura;
            const std::string param = typed == &daa->ARC ? "P1" : "P2";
            table.AddFilterKey(column, param, *typed);
        }
        // Only the first row is read, so this order makes the lowest DocId the one chosen.
        table.AddSortColumn(found.DocId);
        table.Query();
        // Nothing matched: DocId stays empty and the inherited search is not run.
        if (table.IsEOF()) return false;
        daa->DocId = found.DocId;
    }
    return DBTMaster::FindData(prepareOld);
}

void DBTDAAElettronico::OnDefineQuery() {
    TDAAElettronico* daa = GetDAA();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(daa->DocId, "P1");
    m_pTable->AddSortColumn(daa->DocId);
}

void DBTDAAElettronico::OnPrepareQuery() {
    m_pTable->SetParamValue("P1", GetDAA()->DocId);
}

// Taken again under the save's write lock: the number read when the e-AD was prepared may
// have been taken meanwhile.
void DBTDAAElettronico::OnPreparePrimaryKey() {
    GetDAA()->DocId = static_cast<std::int32_t>(NextDocId());
}

bool DBTDAAElettronico::OnCheckPrimaryKey() {
    if (!GetDAA()->DocId.IsEmpty()) return true;
    SetError(_TB("Il campo DocId è obbligatorio"), &GetDAA()->DocId);
    return false;
}

void DBTDAAElettronico::OnEnableControlsForFind() {
    GetDAA()->ARC.SetFindable();
    GetDAA()->NrFattura.SetFindable();
}

void DBTDAAElettronico::OnDisableControlsForEdit() {
    GetDAA()->ARC.SetReadOnly(true);
}

}  // namespace exciseforms
