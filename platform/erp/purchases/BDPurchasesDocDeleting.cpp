#include "erp/purchases/BDPurchasesDocDeleting.h"

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"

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
    m_nDeleted = 0;
    m_nNotDeleted = 0;
    for (const SelectedKind& kind : kKinds) {
        if (IsBatchStopped()) return;
        if (this->*kind.selected) DeleteOfType(kind.documentType, kind.documentNamespace);
    }
}

void BDPurchasesDocDeleting::DeleteOfType(DWORD documentType, const char* documentNamespace) {
    TPurchaseDoc header;
    std::vector<long> ids;
    {
        SqlTable table(&header, GetReadOnlySqlSession());
        table.SelectAll();
        table.AddFilterColumn(header.DocumentType, "");
        table.AddParam("P1", header.DocumentType);
        table.AddSortColumn(header.PurchaseDocId);
        table.Open();
        table.SetParamValue("P1", DataEnum(documentType));
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) ids.push_back(header.PurchaseDocId);
    }
    for (const long id : ids) {
        if (IsBatchStopped()) return;
        ++(DeleteOne(id, documentType, documentNamespace) ? m_nDeleted : m_nNotDeleted);
    }
}

// Each document is opened without a window, so that it deletes as the run's options say.
bool BDPurchasesDocDeleting::DeleteOne(long documentId, DWORD documentType,
                                       const char* documentNamespace) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    CAbstractFormDoc* document = manager->RunDocument(documentNamespace, "BackGround", this);
    if (!document) return false;
    auto* header = document->GetMaster()
                       ? dynamic_cast<TPurchaseDoc*>(document->GetMaster()->GetRecord())
                       : nullptr;
    bool deleted = false;
    if (header) {
        header->PurchaseDocId = documentId;
        header->DocumentType = DataEnum(documentType);
        deleted = document->BrowseRecord() && document->DeleteRecord();
    }
    if (!deleted)
        GetMessages()->Add("Il documento " + std::to_string(documentId) + " non è stato cancellato",
                           16);
    manager->CloseDocument(document);
    return deleted;
}

}  // namespace erp
