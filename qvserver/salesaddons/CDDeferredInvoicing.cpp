/*
 * Adds customer returns to the host's deferred invoicing and turns them into deductions. As the
 * batch builds its query, an OR branch brings in the returns booked with the configured reason; as
 * it fills each invoice, the lines, summary and shipping of such a return are corrected by twice
 * their value, because the batch has counted them as a delivery note's. As each invoice is
 * produced its id is noted and, if the run asks for it, its empties grid is deleted. The
 * parameters are cached from the query to the end of the run, and an empty reason turns the return
 * handling off.
 */
#include "qvserver/salesaddons/CDDeferredInvoicing.h"

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/BDDeferredInvoicing.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CDiagnostic.h"
#include "tbges/FrameCommand.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"

namespace hubsaleshooks {

using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;

IMPLEMENT_DYNCREATE(CDDeferredInvoicing, CClientDoc)

CDDeferredInvoicing::CDDeferredInvoicing() {
    // The handlers must run after the batch's own: the summary and shipping corrections take twice
    // the return off totals to which the batch has already added it once.
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
    BeginMessageMap()
        .Command(ID_DEFINE_QUERY_HEADERS, [this] { OnDefineQueryHeaders(); })
        .Command(ID_ASSIGN_DATA_DETAILS, [this] { OnAssignDataDetails(); })
        .Command(ID_ASSIGN_DATA_REFERENCES, [this] { OnAssignDataReferences(); });
}

// Defined here, where the grid record classes are complete, as unique_ptr needs to delete them.
// Members are destroyed in reverse order, so each table goes before the record it is bound to.
CDDeferredInvoicing::~CDDeferredInvoicing() = default;

bool CDDeferredInvoicing::OnAttachData() {
    TB_ASSERT(GetMasterDocument() &&
                  GetMasterDocument()->IsKindOf(RUNTIME_CLASS(erp::BDDeferredInvoicing)),
              "GetMasterDocument()->IsKindOf((BDDeferredInvoicing::GetThisClass()))");
    m_pBatch = dynamic_cast<erp::BDDeferredInvoicing*>(GetMasterDocument());
    // Without the expected batch the attachment still reports success, but the tables are never
    // created and m_pBatch stays null; the handlers therefore test it first.
    if (!TB_ASSERT(m_pBatch, "m_pMasterDoc")) return true;
    SqlSession* session = m_pBatch->GetUpdatableSqlSession();
    m_pTestaVuoti = std::make_unique<TGrigliaVuoti>();
    m_pTestaTable = std::make_unique<SqlTable>(m_pTestaVuoti.get(), session);
    m_pRigaVuoti = std::make_unique<TGrigliaVuotiDetail>();
    m_pRigheTable = std::make_unique<SqlTable>(m_pRigaVuoti.get(), session);
    m_pTestaTable->SelectAll();
    // P1 to P4 get their values in RemoveGrid, once for each invoice. The names must stay the same
    // in both places.
    m_pTestaTable->AddFilterParam(m_pTestaVuoti->Document_Id, "P1");
    m_pTestaTable->AddFilterParam(m_pTestaVuoti->DocType, "P2");
    m_pTestaTable->AddSortColumn(m_pTestaVuoti->Document_Id);
    m_pRigheTable->SelectAll();
    m_pRigheTable->AddFilterParam(m_pRigaVuoti->Document_Id, "P3");
    m_pRigheTable->AddFilterParam(m_pRigaVuoti->DocType, "P4");
    m_pRigheTable->AddSortColumn(m_pRigaVuoti->Document_Id);
    return true;
}

// Parameters.

void CDDeferredInvoicing::ReadParameters() {
    RunParameters parameters;
    hubtables::TRCalicoreDefault reader(m_pBatch);
    if (reader.FindRecord() == TableReader::FOUND) {
        parameters.returnOnSaleReason = reader.GetRecord()->ReturnOnSaleReason;
        parameters.returnEmpty = reader.GetRecord()->ReturnEmpty;
    }
    // Stored even when no record was found: the empty values then count as read, and the lookup is
    // not repeated for each document of the run.
    m_Parameters = parameters;
}

// The reference points into m_Parameters and is no longer valid once that is reset, at the start
// or the end of a run.
const DataStr& CDDeferredInvoicing::ReturnOnSaleReason() {
    if (!m_Parameters) ReadParameters();
    return m_Parameters->returnOnSaleReason;
}

const DataStr& CDDeferredInvoicing::ReturnEmpty() {
    if (!m_Parameters) ReadParameters();
    return m_Parameters->returnEmpty;
}

// The query: the returns on sale join the delivery notes the batch selects.

void CDDeferredInvoicing::OnDefineQueryHeaders() {
    if (!m_pBatch) return;
    // A new run: the parameters are read again.
    m_Parameters.reset();
    const DataStr reason = ReturnOnSaleReason();
    if (reason.IsEmpty()) return;
    QueryHeaders(reason);
    if (m_pBatch->IsPerishablesInvoicing()) QueryToBeInvoiced(reason);
}

void CDDeferredInvoicing::QueryHeaders(const DataStr& reason) {
    SqlTable* table = m_pBatch->GetHeaderTable();
    erp::TSaleDoc* h = m_pBatch->GetHeaderRecord();
    // The returns only join a selection the batch has already made; a table without filters is
    // left as it is.
    if (!table || !h || !table->HasFilters()) return;
    erp::BDDeferredInvoicing& b = *m_pBatch;
    // The filters added from here on belong to the new branch, so a document qualifies through the
    // batch's own conditions or through all of these together.
    table->AddOrBranch();
    table->AddFilterKey(h->DocumentType, "RetFromCust",
                        DataEnum(erp::enums::SaleDocReturnFromCustomer));
    table->AddFilterKey(h->Issued, "RetIssued", DataBool(true));
    table->AddFilterKey(h->ToBeInvoiced, "RetInvFollow", DataBool(true));
    table->AddFilterKey(h->Invoiced, "RetSummarized", DataBool(false));
    // A reference, because the filter is tied to the record's column itself and not to its present
    // value.
    DataDate& date = b.ByDocumentDate ? h->DocumentDate : h->AlternativeDate;
    table->AddFilterKey(date, "RetDateFrom", b.DateFrom, ">=");
    table->AddFilterKey(date, "RetDateTo", b.DateTo, "<=");
    AfxSendFrameCommand(m_pBatch, ID_RETURNS_DATES_ADDED);
    table->AddFilterKey(h->CustSuppType, "RetCustType", DataEnum(erp::enums::CustSuppCustomer));
    const struct {
        const DataBool& selected;
        DataObj& column;
        const char* from;
        const char* to;
        const DataStr& fromValue;
        const DataStr& toValue;
    } ranges[] = {
        {b.SelCustomers, h->CustSupp, "RetCustFrom", "RetCustTo", b.CustomerFrom, b.CustomerTo},
        {b.SelSalespeople, h->Salesperson, "RetSPFrom", "RetSPTo", b.SalespersonFrom,
         b.SalespersonTo},
        {b.SelStubBooks, h->StubBook, "RetStubBookFrom", "RetStubBookTo", b.StubBookFrom,
         b.StubBookTo},
        {b.SelTaxJournals, h->TaxJournal, "RetInvTaxJourFrom", "RetInvTaxJourTo", b.TaxJournalFrom,
         b.TaxJournalTo},
        {b.SelDocNumbers, h->DocNo, "RetDocFrom", "RetDocTo", b.DocNoFrom, b.DocNoTo},
    };
    // A criterion the user did not select adds no limit. A selected one adds two inclusive bounds:
    // customers from C1 to C5 take in both C1 and C5.
    for (const auto& range : ranges) {
        if (!range.selected) continue;
        table->AddFilterKey(range.column, range.from, range.fromValue, ">=");
        table->AddFilterKey(range.column, range.to, range.toValue, "<=");
    }
    if (b.SelInvoiceType) table->AddFilterKey(h->InvoiceType, "RetInvType", b.InvoiceType);
    // The correction flag and the reason are the same two tests IsCorrectionDocument makes later,
    // so the returns chosen here are the ones that get deducted. Change them together.
    table->AddFilterKey(h->Correction, "RetDocument", DataBool(true));
    table->AddFilterKey(h->InventoryReason, "RetOnSaleReason", reason);
    AfxSendFrameCommand(m_pBatch, ID_RETURNS_SELECTION_ADDED);
}

// Perishables invoicing also reads the documents to be invoiced: the returns by their type and
// dates alone.
void CDDeferredInvoicing::QueryToBeInvoiced(const DataStr& /*reason*/) {
    SqlTable* table = m_pBatch->GetToBeInvoicedTable();
    erp::TSaleDoc* h = m_pBatch->GetToBeInvoicedRecord();
    if (!table || !h || !table->HasFilters()) return;
    table->AddOrBranch();
    table->AddFilterKey(h->DocumentType, "RetFromCust",
                        DataEnum(erp::enums::SaleDocReturnFromCustomer));
    DataDate& date = m_pBatch->ByDocumentDate ? h->DocumentDate : h->AlternativeDate;
    table->AddFilterKey(date, "RetDateFrom", m_pBatch->DateFrom, ">=");
    table->AddFilterKey(date, "RetDateTo", m_pBatch->DateTo, "<=");
    // No further filters follow the dates in this query, so the two commands go out one after the
    // other.
    AfxSendFrameCommand(m_pBatch, ID_RETURNS_DATES_ADDED);
    AfxSendFrameCommand(m_pBatch, ID_RETURNS_SELECTION_ADDED);
}

// Corrections.

bool CDDeferredInvoicing::IsCorrectionDocument() {
    const erp::TSaleDoc* header = m_pBatch ? m_pBatch->GetCurrentHeader() : nullptr;
    // An empty reason must not match: otherwise, with nothing configured, a correction document
    // without a reason would be deducted.
    const DataStr& reason = ReturnOnSaleReason();
    return header && !reason.IsEmpty() && header->Correction &&
           EqualNoCase(header->InventoryReason.GetString(), reason.GetString());
}

void CDDeferredInvoicing::OnAssignDataDetails() {
    if (IsCorrectionDocument()) AdjustDetail();
}

void CDDeferredInvoicing::AdjustDetail() {
    // In memory only: the customer's options are never written back.
    if (!m_pBatch->IsPerishablesInvoicing())
        if (erp::TCustSuppCustomerOptions* options = m_pBatch->GetCurrentCustomerOptions())
            options->InvoicePerDocument = false;
    erp::TSaleDocDetail* line = m_pBatch->GetCurrentDetail();
    if (!line) return;
    // Lines for the configured return item keep the CorrectionQty they have. The test for an empty
    // parameter stops it from matching lines that have no item.
    const DataStr& returnEmpty = ReturnEmpty();
    if (!returnEmpty.IsEmpty() && EqualNoCase(line->Item.GetString(), returnEmpty.GetString()))
        return;
    // Twice the quantity, as in the summary: a returned quantity of 5 gives a CorrectionQty of 10.
    line->CorrectionQty = 2 * static_cast<double>(line->Qty);
}

void CDDeferredInvoicing::OnAssignDataReferences() {
    if (!IsCorrectionDocument()) return;
    erp::ADMSaleDocObj* invoice = m_pBatch->GetADMDocument();
    if (!invoice) return;
    AdjustSummary(m_pBatch->GetCurrentSummary(), invoice->GetSummary());
    // Perishables invoicing gets the summary correction only; packages, weights and volume stay as
    // the batch summed them.
    if (!m_pBatch->IsPerishablesInvoicing())
        AdjustShipping(m_pBatch->GetCurrentShipping(), invoice->GetShipping());
}

// The batch has already added the return's amounts as a note's: twice them leaves the invoice
// less the return.
void CDDeferredInvoicing::AdjustSummary(const erp::TSaleDocSummary* source,
                                        erp::TSaleDocSummary* target) const {
    // With notes of 100 and a return of 30 the batch stands at 130; taking off 60 leaves 70, the
    // notes less the return.
    if (!source || !target) return;
    for (auto member :
         {&erp::TSaleDocSummary::GoodsAmount, &erp::TSaleDocSummary::DiscountAmount,
          &erp::TSaleDocSummary::TaxableAmount, &erp::TSaleDocSummary::StampsCharges,
          &erp::TSaleDocSummary::CollectionCharges, &erp::TSaleDocSummary::PayableAmount})
        target->*member = static_cast<double>(target->*member) - 2 * (source->*member);
}

void CDDeferredInvoicing::AdjustShipping(const erp::TSaleDocShipping* source,
                                         erp::TSaleDocShipping* target) const {
    if (!source || !target) return;
    // The same sum in whole packages: 8 from the notes and 2 returned stand at 10, and 10 less 4
    // leaves 6.
    target->NoOfPackages = static_cast<int>(target->NoOfPackages) - 2 * source->NoOfPackages;
    for (auto member : {&erp::TSaleDocShipping::NetWeight, &erp::TSaleDocShipping::GrossWeight,
                        &erp::TSaleDocShipping::GrossVolume})
        target->*member = static_cast<double>(target->*member) - 2 * (source->*member);
}

// The invoices produced and the removal of their grids.

// Each invoice loses its grid as it is produced, inside the run's transaction: the run stores
// its invoices without grids or nothing, wherever it stops. A removal that fails fails the run.
void CDDeferredInvoicing::OnDuringBatchExecute(SqlRecord* /*record*/) {
    erp::ADMSaleDocObj* invoice = m_pBatch ? m_pBatch->GetADMDocument() : nullptr;
    if (!invoice || !invoice->GetHeader()) return;
    const long id = invoice->GetHeader()->SaleDocId;
    // Noted before the removal option is tested, so GetProducedIds lists the invoices of a run
    // that keeps its grids too.
    m_ProducedIds.push_back(id);
    if (!m_pBatch->RemoveProducedData) return;
    try {
        RemoveGrid(id);
    } catch (const SqlException& e) {
        CDiagnostic* messages = m_pBatch->GetMessages();
        messages->Add(e.what(), CDiagnostic::TYPE_ERROR);
        messages->Add("Griglie vuoti delle fatture generate non rimosse", CDiagnostic::TYPE_ERROR);
    }
    // Reached after a failed removal as well, so both tables are closed between invoices and
    // RemoveGrid opens them again for the next.
    m_pTestaTable->Close();
    m_pRigheTable->Close();
}

void CDDeferredInvoicing::OnAfterBatchExecute() {
    // A later run starts with an empty list and reads the parameters afresh, so a change made
    // between runs takes effect.
    m_Parameters.reset();
    m_ProducedIds.clear();
}

void CDDeferredInvoicing::RemoveGrid(long id) {
    if (!m_pTestaTable->IsOpen()) m_pTestaTable->Open(true);
    if (!m_pRigheTable->IsOpen()) m_pRigheTable->Open(true);
    m_pTestaTable->SetParamValue("P1", DataLng(id));
    m_pTestaTable->SetParamValue("P2", DataEnum(erp::enums::SaleDocInvoice));
    m_pTestaTable->Query();
    // An invoice without a grid is normal and ends here, before any detail row is looked for.
    if (m_pTestaTable->IsEOF()) return;
    // The detail keys come from the header row just fetched, so this query can only follow a
    // header that was found.
    m_pRigheTable->SetParamValue("P3", m_pTestaVuoti->Document_Id);
    m_pRigheTable->SetParamValue("P4", m_pTestaVuoti->DocType);
    m_pRigheTable->Query();
    // Detail rows go first and the header last, so the header's values stay available while its
    // rows are being deleted.
    for (; !m_pRigheTable->IsEOF(); m_pRigheTable->MoveNext()) m_pRigheTable->Delete();
    m_pTestaTable->Delete();
}

}  // namespace hubsaleshooks
