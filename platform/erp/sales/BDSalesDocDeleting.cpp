#include "erp/sales/BDSalesDocDeleting.h"

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/sales/TSaleDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(BDSalesDocDeleting, CAbstractFormDoc)

namespace {

using SelectedType = BDSalesDocDeleting::SelectedType;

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

std::span<const BDSalesDocDeleting::SelectedType> BDSalesDocDeleting::GetSelectableTypes() {
    return kTypes;
}

BDSalesDocDeleting::BDSalesDocDeleting() {
    SetBatch();
}

void BDSalesDocDeleting::OnBatchExecute() {
    m_nDeleted = 0;
    m_nNotDeleted = 0;
    for (const SelectedType& type : kTypes) {
        if (IsBatchStopped()) return;
        if (this->*type.selected && type.documentNamespace)
            DeleteOfType(type.documentType, type.documentNamespace);
    }
}

void BDSalesDocDeleting::DeleteOfType(DWORD documentType, const char* documentNamespace) {
    TSaleDoc header;
    std::vector<long> ids;
    {
        SqlTable table(&header, GetReadOnlySqlSession());
        table.SelectAll();
        table.AddFilterColumn(header.DocumentType, "");
        table.AddParam("P1", header.DocumentType);
        table.AddSortColumn(header.SaleDocId);
        table.Open();
        table.SetParamValue("P1", DataEnum(documentType));
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) ids.push_back(header.SaleDocId);
    }
    for (const long id : ids) {
        if (IsBatchStopped()) return;
        ++(DeleteOne(id, documentNamespace) ? m_nDeleted : m_nNotDeleted);
    }
}

// Each document is opened without a window, so that it deletes as the batch's options say.
bool BDSalesDocDeleting::DeleteOne(long documentId, const char* documentNamespace) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    CAbstractFormDoc* document = manager->RunDocument(documentNamespace, "BackGround", this);
    if (!document) return false;
    auto* header = document->GetMaster()
                       ? dynamic_cast<TSaleDoc*>(document->GetMaster()->GetRecord())
                       : nullptr;
    bool deleted = false;
    if (header) {
        header->SaleDocId = documentId;
        deleted = document->BrowseRecord() && document->DeleteRecord();
    }
    if (!deleted)
        GetMessages()->Add("Il documento " + std::to_string(documentId) + " non è stato cancellato",
                           16);
    manager->CloseDocument(document);
    return deleted;
}

}  // namespace erp
