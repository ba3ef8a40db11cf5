/*
 * Tells a sales document to recalculate its empties after another document has been loaded into
 * it. When a loading form returns to browse mode, its class and that of the document it is
 * attached to are looked up in a fixed table; a match gives the command sent to that document, and
 * any other pair sends nothing.
 */
#include "qvserver/salesaddons/CDDocumentsLoaders.h"

#include "erp/sales/DCreditNote.h"
#include "erp/sales/DReturnsFromCustomer.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/FDDNLoading.h"
#include "erp/sales/FDDocumentsLoading.h"
#include "erp/sales/FDRFCLoading.h"
#include "erp/sales/FDSaleInvoiceLoading.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbges/FrameCommand.h"

namespace hubsaleshooks {

IMPLEMENT_DYNCREATE(CDDocumentsLoaders, CClientDoc)

namespace {
// One row of the table: both classes must match. The same form can lead to different commands, as
// FDDNLoading does for a customer return and for a sale invoice.
struct LoadCommand {
    const CRuntimeClass* form;
    const CRuntimeClass* target;
    UINT command;
};
// Every other load, those of accompanying invoices among them, sends nothing.
const LoadCommand kLoadCommands[] = {
    {RUNTIME_CLASS(erp::FDDNLoading), RUNTIME_CLASS(erp::DReturnsFromCustomer),
     ID_RICALCOLO_RETURN_CUSTOMER},
    {RUNTIME_CLASS(erp::FDDNLoading), RUNTIME_CLASS(erp::DSaleInvoice), ID_RICALCOLO_IMPORT_BOLLE},
    {RUNTIME_CLASS(erp::FDSaleInvoiceLoading), RUNTIME_CLASS(erp::DCreditNote),
     ID_RICALCOLO_IMPORT_FATTURE},
    {RUNTIME_CLASS(erp::FDRFCLoading), RUNTIME_CLASS(erp::DCreditNote), ID_RICALCOLO_IMPORT_RFC},
};
}  // namespace

CDDocumentsLoaders::CDDocumentsLoaders() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

UINT CDDocumentsLoaders::CommandFor(const CRuntimeClass* form, const CRuntimeClass* target) {
    if (!form || !target) return 0;
    // Derived classes match too, and the first matching row wins, so a row for a more specific
    // class has to come before its base's.
    for (const LoadCommand& load : kLoadCommands)
        if (form->IsDerivedFrom(load.form) && target->IsDerivedFrom(load.target))
            return load.command;
    return 0;
}

// Sent, not posted: the document's grid carries the empties over before the form goes on.
void CDDocumentsLoaders::OnGoInBrowseMode() {
    const auto* form = dynamic_cast<const erp::FDDocumentsLoading*>(m_pServerDocument);
    CAbstractFormDoc* target = form ? form->GetAttachedDocument() : nullptr;
    // A form with no document attached, or a server document that is no loading form, has nothing
    // to notify.
    if (!target) return;
    const UINT command = CommandFor(form->GetRuntimeClass(), target->GetRuntimeClass());
    if (command) AfxSendFrameCommand(target, command);
}

}  // namespace hubsaleshooks
