/*
 * Ties each selection flag of the wizard to a document type and its document namespace, and hands
 * that table to the shared deletion routine.
 */
#include "erp/sales/BDSalesDocDeleting.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/TSaleDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(BDSalesDocDeleting, CAbstractFormDoc)

namespace {

using SelectedType = BDSalesDocDeleting::SelectedType;

// The flags are pointers to members, so one constant table serves every wizard instance. Rows
// follow the controls' order: the fifth, Receipts, goes with control 16614.
constexpr SelectedType kTypes[] = {
    {&BDSalesDocDeleting::DeliveryNotes, "DeliveryNotes", enums::SaleDocDeliveryNote,
     "ERP.Sales.Documents.DeliveryNotes"},
    {&BDSalesDocDeleting::ReturnsFromCustomer, "ReturnsFromCustomer",
     enums::SaleDocReturnFromCustomer, "ERP.Sales.Documents.ReturnsFromCustomer"},
    {&BDSalesDocDeleting::SaleInvoices, "SaleInvoices", enums::SaleDocInvoice,
     "ERP.Sales.Documents.Invoice"},
    {&BDSalesDocDeleting::AccInvoices, "AccInvoices", enums::SaleDocAccompanyingInvoice,
     "ERP.Sales.Documents.AccInvoice"},
    {&BDSalesDocDeleting::Receipts, "Receipts", enums::SaleDocReceipt,
     "ERP.Sales.Documents.Receipt"},
    {&BDSalesDocDeleting::CreditNotes, "CreditNotes", enums::SaleDocCreditNote,
     "ERP.Sales.Documents.CreditNote"},
    {&BDSalesDocDeleting::ReturnsToSupplier, "ReturnsToSupplier", enums::SaleDocReturnToSupplier,
     "ERP.Sales.Documents.ReturnToSupplier"},
};

}  // namespace

// The span views a static array, so it stays valid after the call.
std::span<const BDSalesDocDeleting::SelectedType> BDSalesDocDeleting::GetSelectableTypes() {
    return kTypes;
}

BDSalesDocDeleting::BDSalesDocDeleting() { SetFormTitle("Delete sales documents"); }

void BDSalesDocDeleting::OnBatchExecute() {
    // The id and type columns passed below must belong to this same header record.
    TSaleDoc header;
    DeleteSelected(kTypes, header, header.SaleDocId, header.DocumentType);
}

}  // namespace erp
