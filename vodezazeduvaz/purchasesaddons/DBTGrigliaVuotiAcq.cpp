/*
 * Keeps the single header row of the empties grid in step with the open document. The block holds
 * no key of its own: it asks the CDGrigliaVuotiAcq attached to the same document for the id and
 * type. OnDefineQuery declares P1 and P2, OnPrepareQuery fills them, and OnPreparePrimaryKey
 * writes the same pair to the record, so that a saved row is found again by the next read.
 */
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcq.h"

#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/purchasesaddons/CDGrigliaVuotiAcq.h"

namespace cratespurchaseshooks {

using cratestables::TGrigliaVuotiAcq;

IMPLEMENT_DYNAMIC(DBTGrigliaVuotiAcq, DBTSlave)

DBTGrigliaVuotiAcq::DBTGrigliaVuotiAcq(CAbstractFormDoc* document)
    : DBTSlave(RUNTIME_CLASS(TGrigliaVuotiAcq), document, "TestaVodezAzeduvaz", true) {}

TGrigliaVuotiAcq* DBTGrigliaVuotiAcq::GetGrigliaVuotiAcq() const {
    return dynamic_cast<TGrigliaVuotiAcq*>(GetRecord());
}

CDGrigliaVuotiAcq* DBTGrigliaVuotiAcq::GetGrid() const {
    const CAbstractFormDoc* document = GetDocument();
    return document ? dynamic_cast<CDGrigliaVuotiAcq*>(
                          document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuotiAcq)))
                    : nullptr;
}

// The names P1 and P2 tie these filters to the values OnPrepareQuery sets: rename them in both
// places.
void DBTGrigliaVuotiAcq::OnDefineQuery() {
    TGrigliaVuotiAcq* rec = GetGrigliaVuotiAcq();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddSortColumn(rec->Document_Id);
    m_pTable->AddFilterParam(rec->DocType, "P2");
    m_pTable->AddSortColumn(rec->DocType);
}

void DBTGrigliaVuotiAcq::OnPrepareQuery() {
    CDGrigliaVuotiAcq* grid = GetGrid();
    // Without a grid no header can match: no document type has the value 0.
    m_pTable->SetParamValue("P1", grid ? grid->RitornaDocument_Id() : DataLng(0));
    m_pTable->SetParamValue("P2", grid ? grid->RitornaDocType() : DataEnum(0));
}

// Without a grid or record the key fields stay as they were. DocDate is stored along with the key
// but takes no part in the filter.
void DBTGrigliaVuotiAcq::OnPreparePrimaryKey() {
    CDGrigliaVuotiAcq* grid = GetGrid();
    TGrigliaVuotiAcq* rec = GetGrigliaVuotiAcq();
    if (!grid || !rec) return;
    rec->Document_Id = grid->RitornaDocument_Id();
    rec->DocDate = grid->RitornaDocDate();
    // The whole value: a return's or an order's type belongs to another enumeration.
    rec->DocType = grid->RitornaDocType();
}

}  // namespace cratespurchaseshooks
