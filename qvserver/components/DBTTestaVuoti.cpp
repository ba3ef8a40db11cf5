/*
 * Reads and keys one header record through the document's empties grid, not through the master
 * record. OnDefineQuery declares the filters P1 and P2, OnPrepareQuery fills them for reading, and
 * OnPreparePrimaryKey writes the same id and type into the record, so a stored row is found again
 * by a later read. The edit and add-new hooks both lock the reason fields of invoices.
 */
#include "qvserver/components/DBTTestaVuoti.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "tbges/CAbstractFormDoc.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

using hubtables::TGrigliaVuoti;

IMPLEMENT_DYNAMIC(DBTTestaVuoti, DBTSlave)

DBTTestaVuoti::DBTTestaVuoti(const CRuntimeClass* recordClass, CAbstractFormDoc* document)
    : DBTSlave(recordClass, document, "TestaVuoti", true) {}

TGrigliaVuoti* DBTTestaVuoti::GetTestaVuoti() const {
    return dynamic_cast<TGrigliaVuoti*>(GetRecord());
}

erp::TSaleDoc* DBTTestaVuoti::GetHeaderDocVendita() const {
    return dynamic_cast<erp::TSaleDoc*>(GetMasterRecord());
}

CDGrigliaVuoti* DBTTestaVuoti::GetGrid() const {
    const CAbstractFormDoc* document = GetDocument();
    return document ? dynamic_cast<CDGrigliaVuoti*>(
                          document->GetClientDoc(RUNTIME_CLASS(CDGrigliaVuoti)))
                    : nullptr;
}

// The names P1 and P2 must match those OnPrepareQuery sets; a filter added here needs its value
// there.
void DBTTestaVuoti::OnDefineQuery() {
    TGrigliaVuoti* rec = GetTestaVuoti();
    m_pTable->SelectAll();
    m_pTable->AddFilterParam(rec->Document_Id, "P1");
    m_pTable->AddSortColumn(rec->Document_Id);
    m_pTable->AddFilterParam(rec->DocType, "P2");
    m_pTable->AddSortColumn(rec->DocType);
}

void DBTTestaVuoti::OnPrepareQuery() {
    CDGrigliaVuoti* grid = GetGrid();
    // Without a grid no header can match: no document type has the value 0.
    m_pTable->SetParamValue("P1", grid ? grid->RitornaDocument_Id() : DataLng(0));
    m_pTable->SetParamValue("P2", grid ? grid->RitornaDocType() : DataEnum(0));
}

// Without a grid or a record the key fields stay as they are. DocDate is filled too, though the
// query does not filter on it.
void DBTTestaVuoti::OnPreparePrimaryKey() {
    CDGrigliaVuoti* grid = GetGrid();
    TGrigliaVuoti* rec = GetTestaVuoti();
    if (!grid || !rec) return;
    rec->Document_Id = grid->RitornaDocument_Id();
    rec->DocDate = grid->RitornaDocDate();
    // The whole value: a sale order's or quotation's type belongs to another enumeration.
    rec->DocType = grid->RitornaDocType();
}

void DBTTestaVuoti::LockReasonsOfInvoice() {
    CDGrigliaVuoti* grid = GetGrid();
    TGrigliaVuoti* rec = GetTestaVuoti();
    // For other document types both reasons keep the state they had; nothing in this class unlocks
    // them.
    if (!grid || !rec || grid->RitornaDocType().GetValue() != erp::enums::SaleDocInvoice) return;
    rec->DeliveryReason.SetReadOnly(true);
    rec->ReturnReason.SetReadOnly(true);
}

void DBTTestaVuoti::OnDisableControlsForEdit() {
    LockReasonsOfInvoice();
}

void DBTTestaVuoti::OnDisableControlsForAddNew() {
    LockReasonsOfInvoice();
}

}  // namespace hubparts
