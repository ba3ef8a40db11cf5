/*
 * Reads, numbers and keys the line rows of the empties grid, taking the document's id, type, date
 * and number from the CDGrigliaVuotiAcq attached to the same document. The query filters by id and
 * type and sorts by Line, so rows load in the order they were numbered. Insertions and deletions
 * renumber from the changed row onwards, and the key step before a save gives the same numbers
 * again. Opening a document for edit or as new sets the read-only state of each row from its
 * IsAutomatic flag.
 */
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"

#include <algorithm>
#include <initializer_list>
#include <typeinfo>

#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcqDetail;

IMPLEMENT_DYNAMIC(DBTGrigliaVuotiAcqDetail, DBTSlaveBuffered)

DBTGrigliaVuotiAcqDetail::DBTGrigliaVuotiAcqDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TGrigliaVuotiAcqDetail), document, "RigheVodezAzeduvaz", true,
                       true) {}

TGrigliaVuotiAcqDetail* DBTGrigliaVuotiAcqDetail::GetGrigliaVuotiAcqDetail() const {
    return dynamic_cast<TGrigliaVuotiAcqDetail*>(GetRecord());
}

TGrigliaVuotiAcqDetail* DBTGrigliaVuotiAcqDetail::GetGrigliaVuotiAcqDetail(int row) const {
    SqlRecord* record = GetRow(row);
    // The rows are made of the block's own record class: asked on every row of every
    // rebuild, the exact type spares the search through the class hierarchy.
    if (record && typeid(*record) == typeid(TGrigliaVuotiAcqDetail))
        return static_cast<TGrigliaVuotiAcqDetail*>(record);
    return dynamic_cast<TGrigliaVuotiAcqDetail*>(record);
}

CDGrigliaVuotiAcq* DBTGrigliaVuotiAcqDetail::GetGrid() const {
    const CAbstractFormDoc* document = GetDocument();
    return document ? dynamic_cast<CDGrigliaVuotiAcq*>(
                          document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuotiAcq)))
                    : nullptr;
}

// Line is only a sort column, not a filter: the query brings all the lines of one document, in
// line order.
void DBTGrigliaVuotiAcqDetail::OnDefineQuery() {
    TGrigliaVuotiAcqDetail* rec = GetGrigliaVuotiAcqDetail();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddSortColumn(rec->Document_Id);
    m_pTable->AddFilterParam(rec->DocType, "P2");
    m_pTable->AddSortColumn(rec->DocType);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTGrigliaVuotiAcqDetail::OnPrepareQuery() {
    CDGrigliaVuotiAcq* grid = GetGrid();
    m_pTable->SetParamValue("P1", grid ? grid->RitornaDocument_Id() : DataLng(0));
    m_pTable->SetParamValue("P2", grid ? grid->RitornaDocType() : DataEnum(0));
}

void DBTGrigliaVuotiAcqDetail::OnPreparePrimaryKey(int row, SqlRecord* record) {
    CDGrigliaVuotiAcq* grid = GetGrid();
    auto* rec = dynamic_cast<TGrigliaVuotiAcqDetail*>(record);
    if (!grid || !rec) return;
    rec->Line = row + 1;
    rec->Document_Id = grid->RitornaDocument_Id();
    rec->DocType = grid->RitornaDocType();
    rec->DocDate = grid->RitornaDocDate();
    rec->DocNo = grid->RitornaDocNumber();
}

// Returns the field at fault, or null when the key is complete. Line is the only part checked.
DataObj* DBTGrigliaVuotiAcqDetail::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* rec = dynamic_cast<TGrigliaVuotiAcqDetail*>(record);
    return rec && rec->Line.IsEmpty() ? &rec->Line : nullptr;
}

// Line is what tells two rows of one document apart, as they share id and type, so a duplicate is
// shown there.
DataObj* DBTGrigliaVuotiAcqDetail::GetDuplicateKeyPos(SqlRecord* record) {
    auto* rec = dynamic_cast<TGrigliaVuotiAcqDetail*>(record);
    return rec ? &rec->Line : nullptr;
}

std::string DBTGrigliaVuotiAcqDetail::GetDuplicateKeyMsg(SqlRecord*) {
    return cwsprintf("Chiave duplicata nel record %s", TGrigliaVuotiAcqDetail::GetStaticName());
}

void DBTGrigliaVuotiAcqDetail::EnumerateLines(int from) {
    for (int i = std::max(from, 0); i < GetSize(); ++i) {
        TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i);
        if (!row) continue;
        row->Line = i + 1;
        row->SetStorable(true);
    }
}

void DBTGrigliaVuotiAcqDetail::OnAfterInsertRow(int row, SqlRecord*) {
    EnumerateLines(row);
}

// The index now belongs to the row that followed the deleted one; after deleting the last row the
// loop has nothing to do.
void DBTGrigliaVuotiAcqDetail::OnAfterDeleteRow(int row) {
    EnumerateLines(row);
}

void DBTGrigliaVuotiAcqDetail::SetAutomaticReadOnly() {
    for (int i = 0; i < GetSize(); ++i)
        if (TGrigliaVuotiAcqDetail* row = GetGrigliaVuotiAcqDetail(i))
            CDGrigliaVuotiAcq::SetGeneratedReadOnly(*row, row->IsAutomatic);
}

void DBTGrigliaVuotiAcqDetail::OnDisableControlsForEdit() {
    SetAutomaticReadOnly();
}

void DBTGrigliaVuotiAcqDetail::OnDisableControlsForAddNew() {
    SetAutomaticReadOnly();
}

}  // namespace cratespurchaseshooks
