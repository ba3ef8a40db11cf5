#pragma once
// Deferred invoicing: the issued delivery notes not yet invoiced that the selection takes
// become sale invoices, one per customer (one per note for a customer whose options ask for
// it), made through the invoice document run without a window. Each invoice carries its notes'
// lines (each naming the note and line it comes from), their charges and shipping data; the
// notes are marked invoiced. The whole run is one transaction: a refused invoice stores nothing.
//
// Client documents take part through the commands the run sends the document while it
// defines its query (42014), for each line it copies (42002) and after each document's
// summary and shipping (42015), through OnDuringBatchExecute for each invoice made and
// OnAfterBatchExecute at the end. While they run, the current header, line, summary, shipping
// and customer-options records hold the document being collected.
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"
#include "tbges/CAbstractFormDoc.h"

class SqlTable;

namespace erp {

class ADMSaleDocObj;
class TCustSuppCustomerOptions;
class TSaleDoc;
class TSaleDocDetail;
class TSaleDocShipping;
class TSaleDocSummary;

class TB_EXPORT BDDeferredInvoicing : public CAbstractFormDoc {
    DECLARE_DYNCREATE(BDDeferredInvoicing)
public:
    BDDeferredInvoicing();
    ~BDDeferredInvoicing() override;

    // The selection. Dates apply to the document date, or to the alternative date when
    // ByDocumentDate is off; each other range applies while its Sel... flag is on.
    DataDate DateFrom;
    DataDate DateTo;
    DataBool ByDocumentDate{true};
    DataBool SelCustomers;
    DataStr CustomerFrom;
    DataStr CustomerTo;
    DataBool SelSalespeople;
    DataStr SalespersonFrom;
    DataStr SalespersonTo;
    DataBool SelStubBooks;
    DataStr StubBookFrom;
    DataStr StubBookTo;
    DataBool SelTaxJournals;
    DataStr TaxJournalFrom;
    DataStr TaxJournalTo;
    DataBool SelDocNumbers;
    DataStr DocNoFrom;
    DataStr DocNoTo;
    DataBool SelInvoiceType;
    DataStr InvoiceType;
    // Only issued notes (the host's rule); off takes the notes not yet issued too.
    DataBool IssuedOnly{true};
    // Perishables invoicing: a note is invoiced only when the query of the documents to be
    // invoiced (type and dates) takes it as well.
    DataBool Perishables;
    // The invoices made keep only their own data: what libraries attach to a produced
    // invoice (such as its empties grid) is to be removed after the run.
    DataBool RemoveProducedData;
    // The date of the invoices made; the application date to start with.
    DataDate InvoiceDate;

    // The default selection: every issued note not yet invoiced up to the application date.
    void SetDefaultSelection();
    bool IsPerishablesInvoicing() const { return Perishables; }

    // The query of the headers to invoice and its record; in perishables invoicing also
    // the query of the documents to be invoiced. Defined when a run starts.
    SqlTable* GetHeaderTable() const { return m_pHeaderTable.get(); }
    TSaleDoc* GetHeaderRecord() const { return m_pHeader.get(); }
    SqlTable* GetToBeInvoicedTable() const { return m_pToBeInvoicedTable.get(); }
    TSaleDoc* GetToBeInvoicedRecord() const { return m_pToBeInvoiced.get(); }
    // The document being collected.
    TSaleDoc* GetCurrentHeader() const { return m_pHeader.get(); }
    TSaleDocDetail* GetCurrentDetail() const { return m_pDetail.get(); }
    TSaleDocSummary* GetCurrentSummary() const { return m_pSummary.get(); }
    TSaleDocShipping* GetCurrentShipping() const { return m_pShipping.get(); }
    TCustSuppCustomerOptions* GetCurrentCustomerOptions() const { return m_pOptions.get(); }
    // The invoice being made; null between two invoices.
    ADMSaleDocObj* GetADMDocument() const { return m_pInvoice; }

    // The invoices the last run made, in order.
    const std::vector<long>& GetProducedIds() const { return m_ProducedIds; }
    int GetCollected() const { return m_nCollected; }

protected:
    bool OnAttachData() override;
    void OnBatchExecute() override;

private:
    void DefineHeaderQuery();
    void DefineToBeInvoicedQuery();
    std::set<long> ToBeInvoicedIds();
    bool CollectAll();
    bool Collect();
    bool StartInvoice();
    bool CloseInvoice();
    bool CopyLines(long sourceId);
    void CopyReferences(long sourceId);
    bool MarkInvoiced(long sourceId);
    void RunFailed(const std::string& text);

    std::unique_ptr<TSaleDoc> m_pHeader;
    std::unique_ptr<SqlTable> m_pHeaderTable;
    std::unique_ptr<TSaleDoc> m_pToBeInvoiced;
    std::unique_ptr<SqlTable> m_pToBeInvoicedTable;
    std::unique_ptr<TSaleDocDetail> m_pDetail;
    std::unique_ptr<TSaleDocSummary> m_pSummary;
    std::unique_ptr<TSaleDocShipping> m_pShipping;
    std::unique_ptr<TCustSuppCustomerOptions> m_pOptions;
    ADMSaleDocObj* m_pInvoice = nullptr;
    int m_nInvoiceDocuments = 0;
    std::vector<long> m_ProducedIds;
    int m_nCollected = 0;
    bool m_bFailed = false;
};

}  // namespace erp
