/*
 * Turns uninvoiced delivery notes into invoices as one batch run inside a single transaction. The
 * selection members become a query on the note headers, sorted by customer; CollectAll walks it,
 * opening an invoice document, adding the notes' lines, charges and shipping data to it, marking
 * the notes and saving the invoice when the customer changes. The note being read sits in shared
 * member records, which the commands sent to client documents rely on. A failure anywhere sets
 * m_bFailed, ends the loop and rolls back the whole run.
 */
#include "erp/sales/BDDeferredInvoicing.h"

#include <algorithm>
#include <cstddef>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TRCustSuppCustomerOptions.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesBatchIds.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataLng.h"
#include "tbgenlib/CCommandBus.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNCREATE(BDDeferredInvoicing, CAbstractFormDoc)

namespace {
constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
}  // namespace

BDDeferredInvoicing::BDDeferredInvoicing() {
    // The code selections are set to upper case; the document number range is not among them.
    SetBatch();
    for (DataStr* code : {&CustomerFrom, &CustomerTo, &SalespersonFrom, &SalespersonTo,
                          &StubBookFrom, &StubBookTo, &TaxJournalFrom, &TaxJournalTo, &InvoiceType})
        code->SetUpperCase();
}

BDDeferredInvoicing::~BDDeferredInvoicing() = default;

// Creates the records that the queries bind to, so it must have run before the batch executes.
bool BDDeferredInvoicing::OnAttachData() {
    SetFormTitle("Fatturazione differita");
    m_pHeader = std::make_unique<TSaleDoc>();
    m_pToBeInvoiced = std::make_unique<TSaleDoc>();
    m_pDetail = std::make_unique<TSaleDocDetail>();
    m_pSummary = std::make_unique<TSaleDocSummary>();
    m_pShipping = std::make_unique<TSaleDocShipping>();
    m_pOptions = std::make_unique<TCustSuppCustomerOptions>();
    SetDefaultSelection();
    return true;
}

// By default the run takes issued notes up to the application date, with every optional filter
// off. DateFrom stays empty but still goes into the query as the lower bound.
void BDDeferredInvoicing::SetDefaultSelection() {
    DateFrom.Clear();
    DateTo = AfxGetApplicationDate();
    InvoiceDate = AfxGetApplicationDate();
    ByDocumentDate = true;
    for (DataBool* range : {&SelCustomers, &SelSalespeople, &SelStubBooks, &SelTaxJournals,
                            &SelDocNumbers, &SelInvoiceType})
        *range = false;
    IssuedOnly = true;
}

void BDDeferredInvoicing::OnBatchExecute() {
    // The results of an earlier run are cleared first, so the ids and counts describe this run
    // alone.
    m_ProducedIds.clear();
    m_nCollected = 0;
    m_bFailed = false;
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add("Impossibile aprire una nuova transazione.\nFatturazione non eseguita",
                           CDiagnostic::TYPE_ERROR);
        return;
    }
    const bool done = CollectAll();
    // Tested only when the collection succeeded, so a failed or stopped run is not reported as one
    // that found no notes.
    if (done && NothingDone(*GetMessages(), static_cast<long long>(m_ProducedIds.size()),
                            "Nessuna fattura generata: nessun documento da fatturare per le "
                            "selezioni effettuate")) {
        m_nCollected = 0;
        return;
    }
    // A commit that fails falls through to the rollback below, like a failed or stopped
    // collection.
    if (done && transaction.Commit()) {
        GetMessages()->Add(std::to_string(m_ProducedIds.size()) + " fatture generate da " +
                               std::to_string(m_nCollected) + " documenti",
                           CDiagnostic::TYPE_INFO);
        return;
    }
    transaction.Rollback();
    // Nothing of the run is stored: no invoice was made.
    m_ProducedIds.clear();
    m_nCollected = 0;
    GetMessages()->Add("Fatturazione differita non eseguita", CDiagnostic::TYPE_ERROR);
}

// Builds the header query in two passes: filters and parameters are declared before Open, and the
// values are set after it. CollectAll runs the query later, once the client documents have had
// their turn.
void BDDeferredInvoicing::DefineHeaderQuery() {
    TSaleDoc& h = *m_pHeader;
    m_pHeaderTable = std::make_unique<SqlTable>(m_pHeader.get(), GetReadOnlySqlSession());
    SqlTable& t = *m_pHeaderTable;
    struct Bound {
        std::string name;
        // Points at the value and does not copy it, so what is passed to bind must live until the
        // last loop of this method. That is why the constants below are named locals.
        const DataObj* value;
    };
    std::vector<Bound> values;
    // Adds a filter, its parameter and the value to set later. The name is moved last, after
    // AddParam has used it.
    const auto bind = [&](DataObj& column, const char* op, std::string name, const DataObj& value) {
        t.AddFilterColumn(column, op);
        t.AddParam(name, column);
        values.push_back({std::move(name), &value});
    };
    const DataEnum noteType(enums::SaleDocDeliveryNote);
    const DataBool yes(true);
    const DataBool no(false);
    const DataEnum customerType(enums::CustSuppCustomer);
    t.SelectAll();
    bind(h.DocumentType, "", "DocumentType", noteType);
    if (IssuedOnly) bind(h.Issued, "", "Issued", yes);
    bind(h.Invoiced, "", "Invoiced", no);
    // The reference picks the column once, so both bounds and the sort use the same date.
    DataDate& date = ByDocumentDate ? h.DocumentDate : h.AlternativeDate;
    bind(date, ">=", "DateFrom", DateFrom);
    bind(date, "<=", "DateTo", DateTo);
    bind(h.CustSuppType, "", "CustSuppType", customerType);
    const struct {
        const DataBool& selected;
        DataObj& column;
        const char* name;
        const DataStr& from;
        const DataStr& to;
    } ranges[] = {
        {SelCustomers, h.CustSupp, "Customer", CustomerFrom, CustomerTo},
        {SelSalespeople, h.Salesperson, "Salesperson", SalespersonFrom, SalespersonTo},
        {SelStubBooks, h.StubBook, "StubBook", StubBookFrom, StubBookTo},
        {SelTaxJournals, h.TaxJournal, "TaxJournal", TaxJournalFrom, TaxJournalTo},
        {SelDocNumbers, h.DocNo, "DocNo", DocNoFrom, DocNoTo},
    };
    for (const auto& range : ranges) {
        // A range that is not ticked adds no filter, even if its bounds are filled in.
        if (!range.selected) continue;
        // Each range makes two parameters from its name: Customer gives CustomerFrom and
        // CustomerTo.
        bind(range.column, ">=", std::string(range.name) + "From", range.from);
        bind(range.column, "<=", std::string(range.name) + "To", range.to);
    }
    if (SelInvoiceType) bind(h.InvoiceType, "", "InvoiceType", InvoiceType);
    // CollectAll depends on this order: it closes an invoice when the customer changes, so a
    // customer's notes must be adjacent. Notes A, B, A would give three invoices, while A, A, B
    // gives two. Date and id then fix the order within a customer.
    t.AddSortColumn(h.CustSupp);
    t.AddSortColumn(date);
    t.AddSortColumn(h.SaleDocId);
    t.Open();
    for (const Bound& value : values) t.SetParamValue(value.name, *value.value);
}

// Perishables invoicing reads the documents to be invoiced by their type and dates alone.
void BDDeferredInvoicing::DefineToBeInvoicedQuery() {
    TSaleDoc& h = *m_pToBeInvoiced;
    m_pToBeInvoicedTable =
        std::make_unique<SqlTable>(m_pToBeInvoiced.get(), GetReadOnlySqlSession());
    SqlTable& t = *m_pToBeInvoicedTable;
    // The id is enough, as the result serves only to test the headers of the main query.
    t.Select(h.SaleDocId);
    t.AddFilterColumn(h.DocumentType);
    t.AddParam("DocumentType", h.DocumentType);
    t.AddFilterColumn(h.Invoiced);
    t.AddParam("Invoiced", h.Invoiced);
    DataDate& date = ByDocumentDate ? h.DocumentDate : h.AlternativeDate;
    t.AddFilterColumn(date, ">=");
    t.AddParam("DateFrom", date);
    t.AddFilterColumn(date, "<=");
    t.AddParam("DateTo", date);
    t.Open();
    t.SetParamValue("DocumentType", DataEnum(enums::SaleDocDeliveryNote));
    t.SetParamValue("Invoiced", DataBool(false));
    t.SetParamValue("DateFrom", DateFrom);
    t.SetParamValue("DateTo", DateTo);
}

// Reads all the ids at once into a set, against which CollectAll checks each header.
std::set<long> BDDeferredInvoicing::ToBeInvoicedIds() {
    std::set<long> ids;
    m_pToBeInvoicedTable->Query();
    for (; !m_pToBeInvoicedTable->IsEOF(); m_pToBeInvoicedTable->MoveNext())
        ids.insert(m_pToBeInvoiced->SaleDocId);
    return ids;
}

bool BDDeferredInvoicing::CollectAll() {
    DefineHeaderQuery();
    if (IsPerishablesInvoicing()) DefineToBeInvoicedQuery();
    // The client documents widen or narrow the query before it runs.
    AfxSendCommand(this, ids::DeferredInvoicingDefineQueryHeaders);
    std::set<long> toBeInvoiced;
    // Runs after the command above, so filters the client documents add to this query count too.
    if (IsPerishablesInvoicing()) toBeInvoiced = ToBeInvoicedIds();

    SqlTable& headers = *m_pHeaderTable;
    headers.Query();
    TRCustSuppCustomerOptions options(this);
    std::string customer;
    for (; !headers.IsEOF(); headers.MoveNext()) {
        if (IsBatchStopped() || m_bFailed) break;
        const long id = m_pHeader->SaleDocId;
        // In perishables invoicing a note must be found by both queries; the others are passed
        // over and stay uninvoiced.
        if (IsPerishablesInvoicing() && !toBeInvoiced.count(id)) continue;
        options.FindRecord(m_pHeader->CustSuppType, m_pHeader->CustSupp);
        // The copy holds the options of the current note's customer, which decide below whether
        // each note gets its own invoice.
        m_pOptions->Assign(*options.GetRecord());
        // False while no invoice is open, so the first note goes straight to StartInvoice.
        const bool sameCustomer = m_pInvoice && customer == m_pHeader->CustSupp.Str();
        // The open invoice is saved before the next note is touched. With InvoicePerDocument that
        // happens at every note: three notes of one customer give three invoices instead of one.
        if (m_pInvoice && (!sameCustomer || m_pOptions->InvoicePerDocument) && !CloseInvoice())
            break;
        customer = m_pHeader->CustSupp.Str();
        if (!m_pInvoice && !StartInvoice()) break;
        if (!Collect()) break;
    }
    // The last invoice has no following note to close it. After a stop it is saved here as well,
    // but the false returned below makes the caller roll it back.
    if (m_pInvoice && !m_bFailed) CloseInvoice();
    // Still set when a failure has left the invoice open: the document is closed without another
    // save.
    if (m_pInvoice) {
        AfxGetTbCmdManager()->CloseDocument(m_pInvoice->GetDocument());
        m_pInvoice = nullptr;
    }
    return !m_bFailed && !IsBatchStopped();
}

bool BDDeferredInvoicing::StartInvoice() {
    ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(ADMSaleDocObj::admADMSaleDocObj,
                                                       "BackGround", kInvoices, this);
    m_pInvoice = dynamic_cast<ADMSaleDocObj*>(adm);
    if (!m_pInvoice || !m_pInvoice->ADMNewDocument()) {
        RunFailed("Impossibile aprire il documento Fattura");
        return false;
    }
    // Zero tells CopyReferences that the next note is the invoice's first.
    m_nInvoiceDocuments = 0;
    TSaleDoc& invoice = *m_pInvoice->GetHeader();
    invoice.DocumentDate = InvoiceDate.IsEmpty() ? AfxGetApplicationDate() : InvoiceDate;
    invoice.CustSupp = m_pHeader->CustSupp;
    // Called once the header has its customer and before the assignments below, because it sets
    // the customer's own salesperson, which would otherwise replace the note's.
    m_pInvoice->DoCustomerChanged();
    // The notes' own salesperson and codes stand over the customer's.
    invoice.Salesperson = m_pHeader->Salesperson;
    invoice.Storage = m_pHeader->Storage;
    invoice.StubBook = m_pHeader->StubBook;
    invoice.TaxJournal = m_pHeader->TaxJournal;
    // These values come from the note that opens the invoice; later notes joined to it do not
    // change them.
    invoice.InvoiceType = m_pHeader->InvoiceType;
    return true;
}

// Adds the current note to the open invoice. The counters rise last, since CopyReferences must
// still see 0 for the first note, and only notes copied and marked are counted.
bool BDDeferredInvoicing::Collect() {
    const long id = m_pHeader->SaleDocId;
    if (!CopyLines(id)) return false;
    CopyReferences(id);
    if (!MarkInvoiced(id)) return false;
    ++m_nInvoiceDocuments;
    ++m_nCollected;
    return true;
}

bool BDDeferredInvoicing::CopyLines(long sourceId) {
    SqlTable lines(m_pDetail.get(), GetReadOnlySqlSession());
    // The rows are read into m_pDetail, so each MoveNext replaces the line that source refers to.
    QueryLinesOf(lines, m_pDetail->SaleDocId, m_pDetail->Line, sourceId);
    // A note of containers alone gives no line: the invoice collects it all the same.
    if (lines.IsEOF())
        if (auto* invoice = dynamic_cast<DSaleDoc*>(m_pInvoice->GetDocument()))
            invoice->AddCollectedDocument(sourceId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        const TSaleDocDetail& source = *m_pDetail;
        // Sent while m_pDetail holds the source line and before its values are copied, so changes
        // a client document makes to it reach the invoice.
        AfxSendCommand(this, ids::DeferredInvoicingAssignDataDetails);
        TSaleDocDetail* line = m_pInvoice->AddaLine();
        if (!line) {
            RunFailed("Impossibile aggiungere una riga alla fattura");
            return false;
        }
        CopySalesLine(source, *line);
        // A correction takes its quantity off the line (a return credited on the invoice); the
        // packs follow the quantity.
        line->Qty = source.Qty - source.CorrectionQty;
        line->CorrectionQty = source.CorrectionQty;
        // With a quantity of 10, a correction of 2 and 5 packs, the line gets 8 and 5 * (8 / 10) =
        // 4 packs. The test on Qty avoids a division by zero, and without a correction the packs
        // stay as CopySalesLine left them.
        if (!source.CorrectionQty.IsEmpty() && !source.Qty.IsEmpty())
            line->Packs = source.Packs * (line->Qty / source.Qty);
        // These three lead from the invoice line back to the note's line.
        line->ReferenceDocId = sourceId;
        line->ReferenceLine = source.Line;
        line->ReferenceSubId = source.SubId;
        // Comes last, as the quantity was set by code after the copy and the amounts must follow
        // it.
        m_pInvoice->CalculateLine(line);
    }
    return true;
}

// The charges add up; the first document gives the shipping data, whose quantities add up.
void BDDeferredInvoicing::CopyReferences(long sourceId) {
    // Both records are reused for every note, so they are initialised before each read.
    m_pSummary->Init();
    m_pShipping->Init();
    for (SqlRecord* record :
         {static_cast<SqlRecord*>(m_pSummary.get()), static_cast<SqlRecord*>(m_pShipping.get())}) {
        SqlTable table(record, GetReadOnlySqlSession());
        table.SelectAll();
        // The loop sees both records as plain SqlRecords, so the key column is found by its name.
        DataObj* id = record->GetDataObjFromColumnName("SaleDocId");
        table.AddFilterColumn(*id);
        table.AddParam("SaleDocId", *id);
        table.Open();
        table.SetParamValue("SaleDocId", DataLng(sourceId));
        table.Query();
    }
    TSaleDocSummary& summary = *m_pInvoice->GetSummary();
    // Notes with stamp charges of 2 and 3 leave 5 on the invoice.
    summary.StampsCharges = summary.StampsCharges + m_pSummary->StampsCharges;
    summary.CollectionCharges = summary.CollectionCharges + m_pSummary->CollectionCharges;
    TSaleDocShipping& shipping = *m_pInvoice->GetShipping();
    if (m_nInvoiceDocuments == 0) {
        shipping.Branch = m_pShipping->Branch;
        shipping.Carrier = m_pShipping->Carrier;
        // As the branch typed by a user: what follows the branch (the empties storage) follows.
        m_pInvoice->DoDocShipToChanged(&shipping.Branch);
    }
    // Outside the test above, so the first note's quantities are counted as well.
    shipping.NoOfPackages = shipping.NoOfPackages + m_pShipping->NoOfPackages;
    shipping.NetWeight = shipping.NetWeight + m_pShipping->NetWeight;
    shipping.GrossWeight = shipping.GrossWeight + m_pShipping->GrossWeight;
    shipping.GrossVolume = shipping.GrossVolume + m_pShipping->GrossVolume;
    // Sent after the sums, with the note's own summary and shipping still in the member records.
    AfxSendCommand(this, ids::DeferredInvoicingAssignDataReferences);
}

// Reads the note again into a local record on the updatable session, leaving m_pHeader, the row of
// the running header query, untouched.
bool BDDeferredInvoicing::MarkInvoiced(long sourceId) {
    TSaleDoc header;
    SqlTable table(&header, GetUpdatableSqlSession());
    table.SelectAll();
    table.AddFilterColumn(header.SaleDocId);
    table.AddParam("SaleDocId", header.SaleDocId);
    table.Open(true);
    table.SetParamValue("SaleDocId", DataLng(sourceId));
    table.Query();
    // A note deleted since the header query read it fails the whole run.
    if (table.IsEOF()) {
        RunFailed("Il documento " + std::to_string(sourceId) + " non esiste più");
        return false;
    }
    // Edit comes before the change and Update after it, so that the flag is written to the row.
    table.Edit();
    header.Invoiced = true;
    table.Update();
    return true;
}

bool BDDeferredInvoicing::CloseInvoice() {
    CDiagnostic* messages = m_pInvoice->GetDocument()->GetMessages();
    messages->StartSession();
    const bool saved = m_pInvoice->ADMSaveDocument();
    messages->EndSession();
    // Copied before the result is tested, so the reasons for a failed save reach the batch's
    // messages ahead of the general one below.
    GetMessages()->Copy(*messages);
    if (!saved) {
        RunFailed("La fattura del cliente " + m_pInvoice->GetHeader()->CustSupp.Str() +
                  " non è stata salvata");
        return false;
    }
    // Read after the save, for the id of the stored invoice.
    m_ProducedIds.push_back(m_pInvoice->GetHeader()->SaleDocId);
    // What the libraries do with the invoice is part of the run: an error of theirs fails it.
    const size_t before = GetMessages()->GetMessages().size();
    // The count above is taken after the invoice's messages were copied, so only errors added
    // during this call fail the run.
    OnDuringBatchExecute(m_pInvoice->GetHeader());
    const auto& added = GetMessages()->GetMessages();
    if (std::any_of(added.begin() + static_cast<std::ptrdiff_t>(before), added.end(),
                    [](const CMessages::Message& m) { return m.type == CMessages::MSG_ERROR; })) {
        // Set directly, without RunFailed, because the error is already among the messages. The
        // invoice stays open for CollectAll to close.
        m_bFailed = true;
        return false;
    }
    AfxGetTbCmdManager()->CloseDocument(m_pInvoice->GetDocument());
    // Cleared so that CollectAll opens a new invoice for the next note.
    m_pInvoice = nullptr;
    return true;
}

void BDDeferredInvoicing::RunFailed(const std::string& text) {
    // CollectAll tests this flag to leave its loop and to return false, which leads to the
    // rollback.
    m_bFailed = true;
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

}  // namespace erp
