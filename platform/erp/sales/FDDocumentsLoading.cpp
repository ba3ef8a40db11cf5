/*
 * Runs a loading form from the choice of a customer to the filled target. A change of customer
 * rebuilds the list of source documents; the batch run then finds or opens the target, copies the
 * lines of each ticked document and records which stored rows they came from. m_pTarget is either
 * the calling document, which stays open and is left for its own user to save, or one opened here,
 * which m_bOwnTarget marks to be saved and closed. Steps report a failure by adding an error
 * message and returning false. The virtual steps let other forms replace the listing and copying
 * while keeping this sequence.
 */
#include "erp/sales/FDDocumentsLoading.h"

#include "erp/core/HostEnums.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/CarriedQuotations.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/OpenSaleOrders.h"
#include "erp/sales/SalesBatchIds.h"
#include "erp/sales/SalesLineCopy.h"
#include "erp/sales/TCustQuotas.h"
#include "erp/sales/TCustQuotasDetail.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CopiedRows.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"

namespace erp {

IMPLEMENT_DYNAMIC(FDDocumentsLoading, CAbstractFormDoc)

FDDocumentsLoading::FDDocumentsLoading(Source source, DWORD sourceType,
                                       std::span<const Target> targets)
    : m_Source(source), m_SourceType(sourceType), m_Targets(targets) {
    SetBatch();
    Customer.SetUpperCase();
    // The handler is registered here, before OnAttachData creates the document list, which is why
    // ListDocuments has to accept a list that does not exist yet.
    BeginMessageMap().Control(EN_VALUE_CHANGED, ids::DocumentsLoadingCustomer,
                              [this] { ListDocuments(); });
}

// Defined here rather than in the header because the unique_ptr needs the complete
// DBTLoadableDocuments type to delete it, and the header only forward-declares that type.
FDDocumentsLoading::~FDDocumentsLoading() = default;

// Matches the exact runtime class name, case included, unlike OpenTarget, which matches the short
// name without regard to case. The pointer returned leads into the table given to the constructor;
// the form keeps only a span of it, so the table must outlive the form.
const FDDocumentsLoading::Target* FDDocumentsLoading::FindTarget(
    const std::string& documentClass) const {
    for (const Target& target : m_Targets)
        if (documentClass == target.documentClass) return &target;
    return nullptr;
}

bool FDDocumentsLoading::OnAttachData() {
    m_pDocuments = std::make_unique<DBTLoadableDocuments>(this);
    // The first entry is the default for a form run on its own; a recognised caller replaces it
    // below.
    if (!m_Targets.empty()) TargetName = m_Targets.front().name;
    // Opened from the document it fills: the form loads into it, for its customer.
    CAbstractFormDoc* caller =
        GetDocInvocationInfo() ? GetDocInvocationInfo()->GetCallerDocument() : nullptr;
    if (caller && FindTarget(caller->GetRuntimeClass()->m_lpszClassName)) {
        // The target is set before the list is built, so that the listing can leave out the target
        // document itself. A caller whose class is not in the table is ignored, and the form then
        // behaves as if run on its own.
        m_pTarget = caller;
        TargetName = FindTarget(caller->GetRuntimeClass()->m_lpszClassName)->name;
        Customer = PartyOf(*caller);
        ListDocuments();
    }
    return true;
}

// Both casts look at the actual class of the target. Another kind of document gives an empty
// party, and ListDocuments then shows an empty list.
DataStr FDDocumentsLoading::PartyOf(CAbstractFormDoc& target) const {
    if (auto* sale = dynamic_cast<ADMSaleDocObj*>(&target)) return sale->GetHeader()->CustSupp;
    if (auto* order = dynamic_cast<DSalesOrder*>(&target)) return order->GetHeader()->CustSupp;
    return DataStr();
}

void FDDocumentsLoading::ListDocuments() {
    if (!m_pDocuments) return;
    // Old rows go before the customer is tested, so clearing the customer also clears the list,
    // and ticks made for the previous customer are never loaded.
    m_pDocuments->RemoveAll();
    if (Customer.IsEmpty()) return;
    ListSourceDocuments();
}

void FDDocumentsLoading::ListSourceDocuments() {
    if (m_Source == Source::SaleDocs)
        ListSaleDocs();
    else
        ListQuotasOrOrders();
}

// The filters and their parameters are declared before Open, and their values are set after it.
// The table is bound to `header`, so each MoveNext refills the same record and the values must be
// handed to the list before the next step.
void FDDocumentsLoading::ListSaleDocs() {
    TSaleDoc header;
    SqlTable table(&header, GetReadOnlySqlSession());
    table.SelectAll();
    table.AddFilterColumn(header.DocumentType);
    table.AddParam("DocumentType", header.DocumentType);
    table.AddFilterColumn(header.CustSuppType);
    table.AddParam("CustSuppType", header.CustSuppType);
    table.AddFilterColumn(header.CustSupp);
    table.AddParam("CustSupp", header.CustSupp);
    // Notes and returns already invoiced (credited) are not loaded again.
    const bool notInvoiced = m_SourceType == DataEnum(enums::SaleDocDeliveryNote) ||
                             m_SourceType == DataEnum(enums::SaleDocReturnFromCustomer);
    if (notInvoiced) {
        table.AddFilterColumn(header.Invoiced);
        table.AddParam("Invoiced", header.Invoiced);
    }
    table.AddSortColumn(header.DocumentDate);
    // The id breaks ties between documents of the same date, which keeps their order the same from
    // one listing to the next.
    table.AddSortColumn(header.SaleDocId);
    table.Open();
    table.SetParamValue("DocumentType", m_SourceType);
    table.SetParamValue("CustSuppType", DataEnum(enums::CustSuppCustomer));
    table.SetParamValue("CustSupp", Customer);
    // The value is set under the same condition that declared the parameter above; the two tests
    // must change together.
    if (notInvoiced) table.SetParamValue("Invoiced", DataBool(false));
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        // A target of the same type as the source must not be offered as a source for itself. The
        // header of the target needs a SaleDocId column for this comparison.
        if (m_pTarget && m_pTarget->GetMaster() &&
            m_pTarget->GetMaster()
                ->GetRecord()
                ->GetDataObjFromColumnName("SaleDocId")
                ->IsEqual(header.SaleDocId))
            continue;
        m_pDocuments->AddDocument(header.SaleDocId, header.DocNo, header.DocumentDate,
                                  header.CustSupp);
    }
}

void FDDocumentsLoading::ListQuotasOrOrders() {
    if (m_Source == Source::CustQuotas) {
        ListQuotas();
        return;
    }
    // The cast gives null when there is no target yet, and then no order is skipped. Otherwise the
    // order being filled is left out of its own list.
    const auto* target = dynamic_cast<DSalesOrder*>(m_pTarget);
    ForEachOpenSaleOrder(GetReadOnlySqlSession(), Customer, [&](const TSalesOrder& order) {
        if (target && target->GetHeader()->SaleOrdId == order.SaleOrdId) return;
        m_pDocuments->AddDocument(order.SaleOrdId, order.OrderNo, order.OrderDate, order.CustSupp);
    });
}

// The query reads all quotations of the customer by date and id; those that already name a sale
// order are dropped in the loop, not by the query.
void FDDocumentsLoading::ListQuotas() {
    TCustQuotas quota;
    SqlTable table(&quota, GetReadOnlySqlSession());
    table.SelectAll();
    table.AddFilterParam(quota.CustSupp, "CustSupp");
    table.AddSortColumn(quota.QuotationDate);
    table.AddSortColumn(quota.CustQuotaId);
    table.Open();
    table.SetParamValue("CustSupp", Customer);
    table.Query();
    // A quotation carried into an order is not loaded again.
    for (; !table.IsEOF(); table.MoveNext())
        if (quota.SaleOrdNo.IsEmpty())
            m_pDocuments->AddDocument(quota.CustQuotaId, quota.QuotationNo, quota.QuotationDate,
                                      quota.CustSupp);
}

void FDDocumentsLoading::OnBatchExecute() {
    // The count restarts with each run, so GetLoadedLines never adds up two loads.
    m_nLoadedLines = 0;
    int selected = 0;
    for (int row = 0; row < m_pDocuments->GetSize(); ++row)
        if (m_pDocuments->GetDocument(row)->l_Selected) ++selected;
    if (selected == 0) {
        Refuse("Nessun documento selezionato");
        return;
    }
    // A target that the caller supplied is used as it is. OpenTarget has already reported its
    // reason and closed its document when it returns false, so nothing is left to undo here.
    if (!m_pTarget && !OpenTarget()) return;
    // Counted before the steps run, so that an error left from earlier is not mistaken for the
    // reason of this failure.
    const size_t messages = GetMessages()->GetMessages().size();
    if (!BeforeLoading() || !LoadInto()) {
        // A step that stopped without saying why still fails the run for whoever started it.
        if (!ErrorAddedSince(messages)) Refuse("Il caricamento dei documenti non è riuscito");
        // This hook runs while m_pTarget is still set; CloseOwnTarget clears it when the form
        // opened the document itself.
        AfterFailedLoading();
        CloseOwnTarget();
        return;
    }
    // Back to browse mode: the client documents tell the target what was loaded; what they
    // post runs before the form goes on.
    Escape();
    CCommandBus::Get().Pump();
}

// A target the form opened itself is saved once every client document has acted on the load,
// those that act after the run too.
void FDDocumentsLoading::OnBatchExecuted() {
    CCommandBus::Get().Pump();
    // A failed load has already gone through CloseOwnTarget, which resets the flag, so a partly
    // filled document is not saved here. A document supplied by the caller is not saved either.
    if (m_bOwnTarget && m_pTarget) {
        CDiagnostic* messages = m_pTarget->GetMessages();
        messages->StartSession();
        const bool saved = m_pTarget->SaveRecord();
        messages->EndSession();
        // The messages belong to the target, so they are copied to the form before CloseOwnTarget
        // closes that document.
        GetMessages()->Copy(*messages);
        if (!saved) Refuse("Il documento caricato non è stato salvato");
        CloseOwnTarget();
    }
}

// Opens the document that TargetName selects and brings it to a state that accepts lines. With
// TargetId 42 and sales documents as the source, 42 goes into SaleDocId, the record is browsed,
// put in edit and checked for its customer; with TargetId 0 a new record is started and given the
// customer.
bool FDDocumentsLoading::OpenTarget() {
    const Target* target = nullptr;
    for (const Target& t : m_Targets)
        if (EqualNoCase(TargetName.Str(), t.name)) target = &t;
    if (!target) {
        std::string names;
        // The refusal lists the accepted names; for the delivery note form they read "Invoice,
        // ReturnsFromCustomer, CreditNote".
        for (const Target& t : m_Targets) names += std::string(names.empty() ? "" : ", ") + t.name;
        Refuse("Documento di destinazione \"" + TargetName.Str() + "\" sconosciuto (" + names +
               ")");
        return false;
    }
    CAbstractFormDoc* document =
        AfxGetTbCmdManager()->RunDocument(target->documentNamespace, "Default", this);
    if (!document || !document->GetMaster()) {
        Refuse(std::string("Impossibile aprire il documento ") + target->documentNamespace);
        return false;
    }
    // Both members are set before the steps that may fail, because CloseOwnTarget relies on them
    // to close the document.
    m_pTarget = document;
    m_bOwnTarget = true;
    bool ready = false;
    if (TargetId > 0) {
        DataObj* id =
            document->GetMaster()->GetRecord()->GetDataObjFromColumnName(GetTargetIdColumn());
        if (id) id->Assign(TargetId);
        // The order matters: the id must be in the record before it is browsed, and the customer
        // can be compared only once the stored record has been read. The first step that fails
        // stops the rest.
        ready = id && document->BrowseRecord() && document->EditRecord() &&
                AcceptStoredTarget(document);
    } else if (document->NewRecord()) {
        ready = PrepareNewTarget(document);
    }
    if (!ready) {
        // This general message follows any more precise one, such as the refusal for another
        // customer.
        Refuse("Il documento di destinazione non può essere caricato");
        CloseOwnTarget();
    }
    return ready;
}

const char* FDDocumentsLoading::GetTargetIdColumn() const {
    return m_Source == Source::SaleDocs ? "SaleDocId" : "SaleOrdId";
}

// Compares the stored customer with the one whose documents are listed. A header without a
// CustSupp column is refused with the same message as a different customer.
bool FDDocumentsLoading::AcceptStoredTarget(CAbstractFormDoc* target) {
    const DataObj* customer =
        target->GetMaster()->GetRecord()->GetDataObjFromColumnName("CustSupp");
    if (customer && Customer.IsEqual(*customer)) return true;
    Refuse("Il documento di destinazione è di un altro cliente");
    return false;
}

// A sales document also runs DoCustomerChanged, whose result decides whether the load goes on; a
// sale order only receives the customer code. This happens before any line is added.
bool FDDocumentsLoading::PrepareNewTarget(CAbstractFormDoc* target) {
    if (auto* sale = dynamic_cast<ADMSaleDocObj*>(target)) {
        sale->GetHeader()->CustSupp = Customer;
        return sale->DoCustomerChanged();
    }
    if (auto* order = dynamic_cast<DSalesOrder*>(target)) order->GetHeader()->CustSupp = Customer;
    return true;
}

// Loads the ticked documents in list order and stops at the first failure. Lines already added by
// earlier documents are not removed here.
bool FDDocumentsLoading::LoadInto() {
    for (int row = 0; row < m_pDocuments->GetSize(); ++row) {
        const TLoadableDocument& document = *m_pDocuments->GetDocument(row);
        if (!document.l_Selected) continue;
        // The source rows are registered with the target only after all the lines of that document
        // have been copied, once for its header table and once for its lines table.
        if (!LoadLines(document.l_DocId)) return false;
        for (const CopiedTable& copied : CopiedTables())
            CopiedRows::Keep(*m_pTarget, "Documento " + document.l_DocNo.GetString(), copied.table,
                             copied.idColumn, DbValue(static_cast<long long>(document.l_DocId)));
    }
    return true;
}

std::vector<FDDocumentsLoading::CopiedTable> FDDocumentsLoading::CopiedTables() const {
    switch (m_Source) {
        case Source::SaleDocs:
            return {{TSaleDoc::GetStaticName(), "SaleDocId"},
                    {TSaleDocDetail::GetStaticName(), "SaleDocId"}};
        case Source::CustQuotas:
            return {{TCustQuotas::GetStaticName(), "CustQuotaId"},
                    {TCustQuotasDetail::GetStaticName(), "CustQuotaId"}};
        case Source::SaleOrders:
            return {{TSalesOrder::GetStaticName(), "SaleOrdId"},
                    {TSaleOrdDetails::GetStaticName(), "SaleOrdId"}};
    }
    // Reached only with a value outside the enumeration, since each named source returns above.
    return {};
}

bool FDDocumentsLoading::LoadLines(long sourceId) {
    return m_Source == Source::SaleDocs ? LoadSaleDocLines(sourceId) : LoadOrderLines(sourceId);
}

// Appends one target line for each source line and ties it to its origin by document id, line
// number and SubId. The cast is repeated here because the class table checks names, not types.
bool FDDocumentsLoading::LoadSaleDocLines(long sourceId) {
    auto* target = dynamic_cast<ADMSaleDocObj*>(m_pTarget);
    if (!target) {
        Refuse("Il documento di destinazione non è un documento di vendita");
        return false;
    }
    TSaleDocDetail source;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, source.SaleDocId, source.Line, sourceId);
    // A document of containers alone gives no line, and is collected all the same.
    if (lines.IsEOF())
        if (auto* collecting = dynamic_cast<DSaleDoc*>(target->GetDocument()))
            collecting->AddCollectedDocument(sourceId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        TSaleDocDetail* line = target->AddaLine();
        if (!line) {
            Refuse("Il documento di destinazione non accetta altre righe");
            return false;
        }
        // The references are written after the copy so that the copy cannot overwrite them, and
        // the calculation comes last, when the line is complete.
        CopySalesLine(source, *line);
        line->ReferenceDocId = sourceId;
        line->ReferenceLine = source.Line;
        line->ReferenceSubId = source.SubId;
        target->CalculateLine(line);
        ++m_nLoadedLines;
    }
    return true;
}

// Serves both quotations and sale orders with one loop. A quotation is first checked by
// IsQuotationFree, before any of its lines is added.
bool FDDocumentsLoading::LoadOrderLines(long sourceId) {
    auto* target = dynamic_cast<DSalesOrder*>(m_pTarget);
    if (!target) {
        Refuse("Il documento di destinazione non è un ordine cliente");
        return false;
    }
    const bool quotas = m_Source == Source::CustQuotas;
    if (quotas && !IsQuotationFree(*target, sourceId)) return false;
    TCustQuotasDetail quotaLine;
    TSaleOrdDetails orderLine;
    // The cast gives both branches the common base type that the conditional needs. `source` and
    // `id` must refer to the same record, because the table fills that record and filters on its
    // id.
    SqlRecord& source = quotas ? static_cast<SqlRecord&>(quotaLine) : orderLine;
    DataLng& id = quotas ? quotaLine.CustQuotaId : orderLine.SaleOrdId;
    SqlTable lines(&source, GetReadOnlySqlSession());
    QueryLinesOf(lines, id, quotas ? quotaLine.Line : orderLine.Line, sourceId);
    for (; !lines.IsEOF(); lines.MoveNext()) {
        auto* line = dynamic_cast<TSaleOrdDetails*>(target->GetLinesDBT()->AddRecord());
        // No message is added here; OnBatchExecute supplies the general one when a step fails
        // silently.
        if (!line) return false;
        CopySalesLine(source, *line);
        line->ReferenceDocId = sourceId;
        line->ReferenceLine = quotas ? quotaLine.Line : orderLine.Line;
        if (quotas) {
            // Quotation lines carry their quotation id as well, which is what IsQuotationFree
            // looks for in lines that are loaded but not yet saved.
            line->CustQuotaId = sourceId;
            line->CustQuotaSubId = quotaLine.SubId;
        }
        target->CalculateLine(line);
        ++m_nLoadedLines;
    }
    return true;
}

// A quotation goes into one order, once: not into one whose lines (stored or loaded meanwhile)
// take it already, nor into any while a stored order carries it.
bool FDDocumentsLoading::IsQuotationFree(DSalesOrder& target, long quotationId) {
    SqlConnection* connection = GetTBContext()->GetConnection();
    if (!connection) return true;
    if (const DBTSaleOrdDetails* lines = target.GetLinesDBT())
        for (int i = 0; i < lines->GetSize(); ++i)
            if (const TSaleOrdDetails* line = lines->GetLine(i);
                line && line->CustQuotaId == quotationId) {
                Refuse("L'offerta " + CarriedQuotations::QuotationNumber(*connection, quotationId) +
                       " è già caricata in questo ordine");
                return false;
            }
    const TSalesOrder* header = target.GetHeader();
    const std::string refused = CarriedQuotations::CarriedElsewhere(
        *connection, quotationId, header ? static_cast<long>(header->SaleOrdId) : 0);
    // An empty text means that the quotation is free; otherwise the text is the reason shown to
    // the user.
    if (refused.empty()) return true;
    Refuse(refused);
    return false;
}

// Does nothing to a target supplied by the caller, which stays attached. A second call has no
// effect, because the first one resets the flag.
void FDDocumentsLoading::CloseOwnTarget() {
    if (m_bOwnTarget && m_pTarget) AfxGetTbCmdManager()->CloseDocument(m_pTarget);
    if (m_bOwnTarget) m_pTarget = nullptr;
    m_bOwnTarget = false;
}

void FDDocumentsLoading::Refuse(const std::string& text) {
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

// Looks only at messages from index `count` on: with a count of 2 and 5 messages now, it checks
// indexes 2, 3 and 4. Messages that are not errors do not count.
bool FDDocumentsLoading::ErrorAddedSince(size_t count) {
    const auto& messages = GetMessages()->GetMessages();
    for (size_t i = count; i < messages.size(); ++i)
        if (messages[i].type == CMessages::MSG_ERROR) return true;
    return false;
}

}  // namespace erp
