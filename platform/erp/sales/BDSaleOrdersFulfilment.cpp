/*
 * Turns the ticked orders of one customer into a single delivery note. Changing the customer
 * refills the list of orders; the batch run then opens a background note, fills its header, copies
 * in the lines of each ticked order, saves and commits. The note, the order being read and the
 * branch flag are members shared by these steps, so Fulfil must set up the note before FulfilOrder
 * adds to it. A step that returns false ends the run, which closes the note and rolls back.
 */
#include "erp/sales/BDSaleOrdersFulfilment.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/OpenSaleOrders.h"
#include "erp/sales/SalesBatchIds.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(BDSaleOrdersFulfilment, CAbstractFormDoc)

namespace {
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
}  // namespace

BDSaleOrdersFulfilment::BDSaleOrdersFulfilment() {
    SetBatch();
    Customer.SetUpperCase();
    InventoryReason.SetUpperCase();
    BeginMessageMap().Control(EN_VALUE_CHANGED, ids::SaleOrdersFulfilmentCustomer,
                              [this] { ListOrders(); });
}

BDSaleOrdersFulfilment::~BDSaleOrdersFulfilment() = default;

bool BDSaleOrdersFulfilment::OnAttachData() {
    SetFormTitle("Evasione ordini clienti");
    // ListOrders and the run use this list without a null check, so it must exist before the
    // customer can change.
    m_pOrders = std::make_unique<DBTLoadableDocuments>(this);
    m_pOrder = std::make_unique<TSalesOrder>();
    DocumentDate = AfxGetApplicationDate();
    return true;
}

void BDSaleOrdersFulfilment::ListOrders() {
    // Emptied before the customer is checked, so clearing the customer also clears the list and
    // its ticks.
    m_pOrders->RemoveAll();
    if (Customer.IsEmpty()) return;
    ForEachOpenSaleOrder(GetReadOnlySqlSession(), Customer, [this](const TSalesOrder& order) {
        m_pOrders->AddDocument(order.SaleOrdId, order.OrderNo, order.OrderDate, order.CustSupp);
    });
}

void BDSaleOrdersFulfilment::OnBatchExecute() {
    // A run refused below must not leave the id of the previous one.
    m_nProducedId = 0;
    int selected = 0;
    for (int row = 0; row < m_pOrders->GetSize(); ++row)
        if (m_pOrders->GetDocument(row)->l_Selected) ++selected;
    if (selected == 0) {
        Refuse("Nessun ordine selezionato");
        return;
    }
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Refuse("Impossibile aprire una nuova transazione.\nEvasione non eseguita");
        return;
    }
    const bool done = Fulfil();
    // The note is closed whether or not it was saved, and the pointer cleared so that
    // GetADMDocument returns null between runs.
    if (m_pNote) {
        AfxGetTbCmdManager()->CloseDocument(m_pNote->GetDocument());
        m_pNote = nullptr;
    }
    // A failed commit falls through to the rollback, and the id Fulfil has already stored is
    // cleared.
    if (done && transaction.Commit()) return;
    transaction.Rollback();
    m_nProducedId = 0;
    Refuse("Evasione ordini non eseguita");
}

bool BDSaleOrdersFulfilment::Fulfil() {
    m_pNote = dynamic_cast<ADMSaleDocObj*>(AfxGetTbCmdManager()->RunADMDocument(
        ADMSaleDocObj::admADMSaleDocObj, "BackGround", kDeliveryNotes, this));
    if (!m_pNote || !m_pNote->ADMNewDocument()) {
        Refuse("Impossibile aprire il documento Documento di trasporto");
        return false;
    }
    TSaleDoc& header = *m_pNote->GetHeader();
    header.DocumentDate = DocumentDate.IsEmpty() ? AfxGetApplicationDate() : DocumentDate;
    header.CustSupp = Customer;
    if (!m_pNote->DoCustomerChanged()) {
        Refuse("Cliente " + Customer.Str() + " inesistente");
        return false;
    }
    // Set after the customer's change so that a typed reason has the last word; an empty one
    // leaves the note's own.
    if (!InventoryReason.IsEmpty()) header.InventoryReason = InventoryReason;
    // Reset for each run: ticked orders shipping to no branch, B1 and B2 in turn give a note for
    // B1.
    m_bBranchTaken = false;
    for (int row = 0; row < m_pOrders->GetSize(); ++row) {
        const TLoadableDocument& order = *m_pOrders->GetDocument(row);
        if (order.l_Selected && !FulfilOrder(order.l_DocId)) return false;
    }
    CDiagnostic* messages = m_pNote->GetDocument()->GetMessages();
    messages->StartSession();
    const bool saved = m_pNote->ADMSaveDocument();
    messages->EndSession();
    // Copied before the result is tested, so the note's messages reach the user on failure too,
    // and before OnBatchExecute closes the note.
    GetMessages()->Copy(*messages);
    if (!saved) {
        Refuse("Il documento di trasporto non è stato salvato");
        return false;
    }
    // The note's save marks the orders its lines deliver, as its deletion gives them back.
    m_nProducedId = m_pNote->GetHeader()->SaleDocId;
    return true;
}

bool BDSaleOrdersFulfilment::FulfilOrder(long orderId) {
    SqlTable orders(m_pOrder.get(), GetReadOnlySqlSession());
    orders.SelectAll();
    orders.AddFilterColumn(m_pOrder->SaleOrdId);
    orders.AddParam("SaleOrdId", m_pOrder->SaleOrdId);
    orders.Open();
    orders.SetParamValue("SaleOrdId", DataLng(orderId));
    orders.Query();
    // Read again because the order may have been delivered or invoiced since it was listed.
    if (orders.IsEOF() || m_pOrder->Delivered || m_pOrder->Invoiced) {
        Refuse("L'ordine " + std::to_string(orderId) + " non è più da evadere");
        return false;
    }
    // The goods go where the first order ships them.
    if (!m_bBranchTaken && !m_pOrder->ShipToBranch.IsEmpty()) {
        m_pNote->GetShipping()->Branch = m_pOrder->ShipToBranch;
        m_bBranchTaken = true;
    }
    TSaleOrdDetails source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.SaleOrdId, source.Line, orderId);
    // An order is delivered by the note's lines that name it: one without lines has none.
    if (lines.IsEOF()) {
        Refuse("L'ordine " + m_pOrder->OrderNo.Str() + " non ha righe da evadere");
        return false;
    }
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TSaleDocDetail* line = m_pNote->AddaLine();
        if (!line) return false;
        CopySalesLine(source, *line);
        line->SaleOrdId = source.SaleOrdId;
        line->SaleOrdLine = source.Line;
        line->SaleOrdSubId = source.SubId;
        m_pNote->CalculateLine(line);
        // Fired once the line is linked and calculated. Handlers get the address of a local record
        // that the next MoveNext refills, so they must not keep it.
        FireAction(kLineFulfilledEvent, &source);
    }
    return true;
}

// Only records the error; the caller must still return false or stop.
void BDSaleOrdersFulfilment::Refuse(const std::string& text) {
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

}  // namespace erp
