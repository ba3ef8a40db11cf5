#include "qvserver/components/DBTRigheVuoti.h"

#include <algorithm>
#include <initializer_list>

#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/EmptiesGridRows.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

using hubtables::TGrigliaVuotiDetail;

IMPLEMENT_DYNAMIC(DBTRigheVuoti, DBTSlaveBuffered)

DBTRigheVuoti::DBTRigheVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlaveBuffered(recordClass, document, "RigheVuoti", true, true) {}

TGrigliaVuotiDetail* DBTRigheVuoti::GetDetailVuoti() const {
    return dynamic_cast<TGrigliaVuotiDetail*>(GetRecord());
}

TGrigliaVuotiDetail* DBTRigheVuoti::GetDetailVuoti(int nRow) const {
    SqlRecord* row = GetRow(nRow);
    // The block makes its rows of the grid's record class: asked for at every step of a rebuild.
    if (row && row->GetRuntimeClass() == RUNTIME_CLASS(TGrigliaVuotiDetail))
        return static_cast<TGrigliaVuotiDetail*>(row);
    return dynamic_cast<TGrigliaVuotiDetail*>(row);
}

erp::TSaleDoc* DBTRigheVuoti::GetHeaderDocVendita() const {
    return dynamic_cast<erp::TSaleDoc*>(GetMasterRecord());
}

CDGrigliaVuoti* DBTRigheVuoti::GetGrid() const {
    const CAbstractFormDoc* document = GetDocument();
    return document ? dynamic_cast<CDGrigliaVuoti*>(
                          document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuoti)))
                    : nullptr;
}

void DBTRigheVuoti::OnDefineQuery() {
    TGrigliaVuotiDetail* rec = GetDetailVuoti();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P3");
    m_pTable->AddSortColumn(rec->Document_Id);
    m_pTable->AddFilterParam(rec->DocType, "P4");
    m_pTable->AddSortColumn(rec->DocType);
    m_pTable->AddSortColumn(rec->Line);
}

void DBTRigheVuoti::OnPrepareQuery() {
    CDGrigliaVuoti* grid = GetGrid();
    // Without a grid no row can match: no document type has the value 0.
    m_pTable->SetParamValue("P3", grid ? grid->RitornaDocument_Id() : DataLng(0));
    m_pTable->SetParamValue("P4", grid ? grid->RitornaDocType() : DataEnum(0));
}

void DBTRigheVuoti::OnPreparePrimaryKey(int nRow, SqlRecord* record) {
    CDGrigliaVuoti* grid = GetGrid();
    auto* rec = dynamic_cast<TGrigliaVuotiDetail*>(record);
    if (!grid || !rec) return;
    rec->Line = nRow + 1;
    rec->Document_Id = grid->RitornaDocument_Id();
    // A row of the document's own lines was built before the save gave the document its id:
    // it refers to the document itself, which an invoice collecting it divides its rows by.
    if (rec->DocIdRef.IsEmpty()) rec->DocIdRef = rec->Document_Id;
    // The whole value: a sale order's or quotation's type belongs to another enumeration.
    rec->DocType = grid->RitornaDocType();
    rec->DocDate = grid->RitornaDocDate();
    rec->Customer = grid->RitornaCustomer();
    rec->DocNo = grid->RitornaDocNumber();
}

// Held on every road that saves the grid (sales documents, orders, quotations): the row is
// refused naming its container column, whoever filled its quantities.
bool DBTRigheVuoti::PrepareData(bool newRecord) {
    if (!DBTSlaveBuffered::PrepareData(newRecord)) return false;
    if (IsReadOnly()) return true;
    for (int i = 0; i < GetSize(); ++i) {
        TGrigliaVuotiDetail* row = GetDetailVuoti(i);
        if (!row || !row->IsStorable() || !row->Empty.IsEmpty()) continue;
        const bool counts = !row->DeliveredQty.IsEmpty() || !row->ReturnedQty.IsEmpty() ||
                            !row->ManualDeliveredQty.IsEmpty() || !row->ManualReturnedQty.IsEmpty();
        if (!counts) continue;
        SetError(cwsprintf("Griglia vuoti, riga %d: quantità senza vuoto. Indicare il vuoto "
                           "(Vuoto, colonna Empty).",
                           i + 1),
                 &row->Empty);
        return false;
    }
    return true;
}

DataObj* DBTRigheVuoti::OnCheckPrimaryKey(int, SqlRecord* record) {
    auto* rec = dynamic_cast<TGrigliaVuotiDetail*>(record);
    return rec && rec->Line.IsEmpty() ? &rec->Line : nullptr;
}

DataObj* DBTRigheVuoti::GetDuplicateKeyPos(SqlRecord* record) {
    auto* rec = dynamic_cast<TGrigliaVuotiDetail*>(record);
    return rec ? &rec->Line : nullptr;
}

std::string DBTRigheVuoti::GetDuplicateKeyMsg(SqlRecord* record) {
    const auto* rec = dynamic_cast<const TGrigliaVuotiDetail*>(record);
    return cwsprintf("Chiave duplicata nel record %s alla riga %d",
                     TGrigliaVuotiDetail::GetStaticName(), rec ? static_cast<int>(rec->Line) : 0);
}

void DBTRigheVuoti::EnumerateLines(int nFrom) {
    for (int i = std::max(nFrom, 0); i < GetSize(); ++i) {
        TGrigliaVuotiDetail* row = GetDetailVuoti(i);
        if (!row) continue;
        row->Line = i + 1;
        row->SetStorable(true);
    }
}

void DBTRigheVuoti::OnAfterInsertRow(int nRow, SqlRecord*) {
    EnumerateLines(nRow);
}

void DBTRigheVuoti::OnAfterDeleteRow(int nRow) {
    EnumerateLines(nRow);
}

void DBTRigheVuoti::SetAutomaticReadOnly() {
    for (int i = 0; i < GetSize(); ++i)
        if (TGrigliaVuotiDetail* row = GetDetailVuoti(i))
            SetGeneratedReadOnly(*row, row->IsAutomatic);
}

void DBTRigheVuoti::OnDisableControlsAlways() {
    if (TGrigliaVuotiDetail* rec = GetDetailVuoti()) SetGeneratedReadOnly(*rec, false);
    if (auto* current = dynamic_cast<TGrigliaVuotiDetail*>(GetCurrentRow()))
        SetGeneratedReadOnly(*current, false);
}

void DBTRigheVuoti::OnDisableControlsForEdit() {
    SetAutomaticReadOnly();
}

void DBTRigheVuoti::OnDisableControlsForAddNew() {
    SetAutomaticReadOnly();
}

}  // namespace hubparts
