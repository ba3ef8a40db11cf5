/*
 * Runs the deletion of purchase documents by kind. A table ties each selection flag to a document
 * type and to the document that handles it, and the batch passes that table to DeleteSelected.
 */
#include "erp/purchases/BDPurchasesDocDeleting.h"

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"

namespace erp {

IMPLEMENT_DYNCREATE(BDPurchasesDocDeleting, CAbstractFormDoc)

namespace {

using SelectedKind = BDPurchasesDocDeleting::SelectedKind;

constexpr SelectedKind kKinds[] = {
    {&BDPurchasesDocDeleting::BillsOfLading, "BillsOfLading", enums::PurchaseDocBillOfLading,
     "ERP.Purchases.Documents.BillOfLading"},
    {&BDPurchasesDocDeleting::PurchaseInvoices, "PurchaseInvoices", enums::PurchaseDocInvoice,
     "ERP.Purchases.Documents.Invoice"},
    {&BDPurchasesDocDeleting::CreditNotes, "CreditNotes", enums::PurchaseDocCreditNote,
     "ERP.Purchases.Documents.CreditNote"},
};

}  // namespace

std::span<const SelectedKind> BDPurchasesDocDeleting::GetSelectableKinds() {
    return kKinds;
}

BDPurchasesDocDeleting::BDPurchasesDocDeleting() { SetFormTitle("Delete purchase documents"); }

void BDPurchasesDocDeleting::OnBatchExecute() {
    // The id and the type passed below are fields of this same header, so the three arguments must
    // stay together.
    TPurchaseDoc header;
    DeleteSelected(kKinds, header, header.PurchaseDocId, header.DocumentType);
}

}  // namespace erp
