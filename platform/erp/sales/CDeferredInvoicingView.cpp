/*
 * Binds the fields of the deferred-invoicing batch document to the window's controls. One table
 * gives each field its name and control class, and a loop over it adds the links, so a new field
 * needs only a new row. The view keeps no values itself: they live in the document.
 */
#include "erp/sales/CDeferredInvoicingView.h"

#include "erp/sales/BDDeferredInvoicing.h"
#include "erp/sales/SalesBatchIds.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDeferredInvoicingView, CMasterFormView)

CDeferredInvoicingView::CDeferredInvoicingView()
    : CMasterFormView("CDeferredInvoicingView", ids::DeferredInvoicingForm) {}

void CDeferredInvoicingView::BuildDataControlLinks() {
    auto* b = GetDocumentAs<BDDeferredInvoicing>();
    // With no document of the expected type nothing is linked, since every row below takes the
    // address of one of its members.
    if (!b) return;
    const struct {
        const char* name;
        // Points at the document's own member, so the document has to outlive the links.
        DataObj* value;
        const CRuntimeClass* control;
    } links[] = {
        {"DateFrom", &b->DateFrom, RUNTIME_CLASS(CDateEdit)},
        {"DateTo", &b->DateTo, RUNTIME_CLASS(CDateEdit)},
        {"ByDocumentDate", &b->ByDocumentDate, RUNTIME_CLASS(CBoolButton)},
        {"SelCustomers", &b->SelCustomers, RUNTIME_CLASS(CBoolButton)},
        {"CustomerFrom", &b->CustomerFrom, RUNTIME_CLASS(CStrEdit)},
        {"CustomerTo", &b->CustomerTo, RUNTIME_CLASS(CStrEdit)},
        {"SelSalespeople", &b->SelSalespeople, RUNTIME_CLASS(CBoolButton)},
        {"SalespersonFrom", &b->SalespersonFrom, RUNTIME_CLASS(CStrEdit)},
        {"SalespersonTo", &b->SalespersonTo, RUNTIME_CLASS(CStrEdit)},
        {"SelStubBooks", &b->SelStubBooks, RUNTIME_CLASS(CBoolButton)},
        {"StubBookFrom", &b->StubBookFrom, RUNTIME_CLASS(CStrEdit)},
        {"StubBookTo", &b->StubBookTo, RUNTIME_CLASS(CStrEdit)},
        {"SelTaxJournals", &b->SelTaxJournals, RUNTIME_CLASS(CBoolButton)},
        {"TaxJournalFrom", &b->TaxJournalFrom, RUNTIME_CLASS(CStrEdit)},
        {"TaxJournalTo", &b->TaxJournalTo, RUNTIME_CLASS(CStrEdit)},
        {"SelDocNumbers", &b->SelDocNumbers, RUNTIME_CLASS(CBoolButton)},
        {"DocNoFrom", &b->DocNoFrom, RUNTIME_CLASS(CStrEdit)},
        {"DocNoTo", &b->DocNoTo, RUNTIME_CLASS(CStrEdit)},
        {"SelInvoiceType", &b->SelInvoiceType, RUNTIME_CLASS(CBoolButton)},
        {"InvoiceType", &b->InvoiceType, RUNTIME_CLASS(CStrEdit)},
        {"IssuedOnly", &b->IssuedOnly, RUNTIME_CLASS(CBoolButton)},
        {"Perishables", &b->Perishables, RUNTIME_CLASS(CBoolButton)},
        {"RemoveProducedData", &b->RemoveProducedData, RUNTIME_CLASS(CBoolButton)},
        {"InvoiceDate", &b->InvoiceDate, RUNTIME_CLASS(CDateEdit)},
    };
    // Ids are handed out by position: DateFrom gets the first id, CustomerFrom, the fifth row, the
    // first plus 4. A row inserted in the middle shifts the id of every row after it; one added at
    // the end leaves the others as they were.
    UINT id = ids::DeferredInvoicingFirstControl;
    for (const auto& link : links) AddLink(id++, link.name, nullptr, link.value, link.control);
}

}  // namespace erp
