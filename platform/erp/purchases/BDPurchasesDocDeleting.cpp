#include "erp/purchases/BDPurchasesDocDeleting.h"

#include "erp/core/HostEnums.h"
#include "erp/core/StoredDocumentDeletion.h"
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
    StoredDocumentDeletion deletion(*this);
    TPurchaseDoc header;
    for (const SelectedKind& kind : kKinds) {
        if (IsBatchStopped()) break;
        if (this->*kind.selected)
            deletion.DeleteOfType(header, header.PurchaseDocId, header.DocumentType,
                                  kind.documentType, kind.documentNamespace);
    }
    m_nDeleted = deletion.GetDeleted();
    m_nNotDeleted = deletion.GetNotDeleted();
}

}  // namespace erp
