/*
 * Finds which kind of sales document is active for the customer, opens a new one and hands it over
 * with the customer filled in. OnBatchExecute runs the steps in order: GetNameSpace leaves the
 * document's namespace in m_pNameSpace, RunADM opens that namespace, and ChiudiBatch closes the
 * batch. A step that fails reports through Refuse and ends the run before the close, so the batch
 * stays open.
 */
#include "qvserver/batchdocuments/BDActiveDoc.h"

#include "erp/core/HKLCustSupp.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/dbl/HKLDocAttivi.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgenlib/CBaseFrame.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(BDActiveDoc, CAbstractFormDoc)

namespace {

struct ActiveKind {
    DataBool hubtables::TActiveDoc::*flag;
    const char* documentNamespace;
};

// First active flag wins.
constexpr ActiveKind kActiveKinds[] = {
    {&hubtables::TActiveDoc::ActiveDDN, "ERP.Sales.Documents.DeliveryNotes"},
    {&hubtables::TActiveDoc::ActiveAccInvoice, "ERP.Sales.Documents.AccInvoice"},
    {&hubtables::TActiveDoc::ActiveReceipt, "ERP.Sales.Documents.Receipt"},
};

}  // namespace

BDActiveDoc::BDActiveDoc() {
    SetBatch();
    // The host's frame closes on this command; here the batch closes itself.
    BeginMessageMap().Command(ID_FILE_CLOSE, [this] { AfxGetTbCmdManager()->CloseDocument(this); });
}

bool BDActiveDoc::OnAttachData() {
    SetFormTitle(_TB("Documenti Attivi"));
    m_pHKLDocAttivi =
        static_cast<hubtables::HKLDocAttivi*>(AttachHotLink(new hubtables::HKLDocAttivi, ""));
    m_pHKLDocAttivi->MustExistData(true);
    m_pHKLDocAttivi->EnableAddOnFly(false);
    return true;
}

// A run that opens no document has failed: without a customer, or for one without an active
// kind, there is nothing to open, and the run says so.
void BDActiveDoc::OnBatchExecute() {
    if (m_Customer.IsEmpty()) {
        Refuse(_TB("Indicare il cliente: nessun documento attivo da aprire."));
        return;
    }
    if (!GetNameSpace()) {
        Refuse(_TB("Nessun documento attivo associato"));
        return;
    }
    if (!RunADM()) return;
    ChiudiBatch();
}

void BDActiveDoc::Refuse(const std::string& text) {
    AfxTBMessageBox(text);
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

bool BDActiveDoc::GetNameSpace() {
    // Cleared first, so a failed lookup can't leave the namespace of an earlier run.
    m_pNameSpace = nullptr;
    // The lookup's record is the customer's only once it has found that customer.
    if (m_pHKLDocAttivi->FindRecord(&m_Customer) != TableReader::FOUND) return false;
    const hubtables::TActiveDoc& active = *m_pHKLDocAttivi->GetRecord();
    // The table's order is the priority: with ActiveDDN off and both ActiveAccInvoice and
    // ActiveReceipt on, the invoice is opened.
    for (const ActiveKind& kind : kActiveKinds) {
        if (!(active.*kind.flag)) continue;
        m_pNameSpace = kind.documentNamespace;
        return true;
    }
    return false;
}

bool BDActiveDoc::RunADM() {
    m_pADM = AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "Default",
                                                  m_pNameSpace);
    // The cast gives null both when no document was opened and when it is of another class, so one
    // test covers both.
    auto* sale = dynamic_cast<erp::ADMSaleDocObj*>(m_pADM);
    if (!sale) {
        m_pADM = nullptr;
        Refuse(_TB("Errore nell'apertura del documento attivo.") + "\n\n" +
               _TB("Impossibile procedere"));
        return false;
    }
    if (!sale->ADMNewDocument()) {
        Refuse(_TB("Errore nell'inserimento del documento attivo.") + "\n\n" +
               _TB("Impossibile procedere"));
        return false;
    }
    sale->GetDocument()->SetInUnattendedMode(false);
    // The header gets the customer first, because the lookup searches by that field and
    // DoCustomerChanged is then given the lookup.
    sale->GetHeader()->CustSupp = m_Customer;
    erp::HKLCustSupp* customers = sale->GetHKLCustSupp();
    if (customers) customers->FindRecord(&sale->GetHeader()->CustSupp);
    sale->DoCustomerChanged(customers);
    return true;
}

void BDActiveDoc::ChiudiBatch() {
    CCmdTarget* target = GetMasterFrame();
    // The close is posted, not called, so OnBatchExecute can return first. Without a master frame
    // the batch itself is the target, and the handler set in the constructor closes it.
    AfxPostCommand(target ? target : this, ID_FILE_CLOSE);
}

}  // namespace hubbatches
