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

BDPurchasesDocDeleting::BDPurchasesDocDeleting() {
    SetBatch();
}

void BDPurchasesDocDeleting::OnBatchExecute() {
    TPurchaseDoc header;
    const StoredDocumentDeletion deletion = DeleteSelectedKinds<BDPurchasesDocDeleting>(
        *this, kKinds, header, header.PurchaseDocId, header.DocumentType);
    m_nDeleted = deletion.GetDeleted();
    m_nNotDeleted = deletion.GetNotDeleted();
}

}  // namespace erp
