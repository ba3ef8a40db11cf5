/*
 * Carries empties rows (returnable containers) from delivery notes, returns and other source
 * documents into the grid of the sales document being edited, and keeps the sources' invoiced
 * flags in step. Collecting and importing change only the grid in memory and note the source rows
 * in m_CarriedRows or m_ReleasedRows. ScriviFlagInvoiced later turns those two lists into flags on
 * the source rows, so it has to run after the carry and within the same save.
 * DeleteCrossDeferredInvoice goes the other way and frees the sources of an invoice or credit
 * note. Automatic rows are added into a matching grid row, manual rows are copied as new ones.
 */
#include "qvserver/salesaddons/SalesCarryOver.h"

#include <algorithm>

#include "erp/core/HostEnums.h"
#include "erp/sales/DBTSaleDocCrossReferences.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DCreditNote.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/DSaleInvoice.h"
#include "erp/sales/TCrossReferences.h"
#include "erp/sales/TRSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/DBTObject.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"

namespace hubsaleshooks {

using hubtables::TCalicoreDefault;
using hubtables::TGrigliaVuoti;
using hubtables::TGrigliaVuotiDetail;
using hubtables::TSaleDocDetailAddOn;

namespace {
// Rows that go on to an invoice or credit note are marked there, as at the invoicing.
bool MarksSources(int kind) {
    // For these two kinds the import skips source rows already invoiced or carried and records the
    // others through Carried, so the save flags them. The other kinds leave no entry in
    // m_CarriedRows, and their source rows stay unflagged.
    return kind == SEL_BOLLE_IN_FATTURA || kind == SEL_RESI_IN_NOTA_CREDITO;
}
}  // namespace

namespace {
constexpr const char* kCarriedElsewhere =
    "I vuoti di un documento collegato sono già stati riportati in un'altra fattura.";
}  // namespace

// The documents the lines come from, then those collected without lines (a note of containers
// alone), whose empties are all they give.
std::vector<SalesCarryOver::SourceDocument> SalesCarryOver::DocumentiCollegati() const {
    // Each document appears once, in the order it is first met. Lines that refer to 12, 12 and 15,
    // followed by collected documents 15 and 20, give 12, 15, 20.
    std::vector<SourceDocument> documents;
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    const erp::DBTSaleDocDetail* lines = document ? document->GetLinesDBT() : nullptr;
    if (!header || !lines) return documents;
    erp::TRSaleDoc reader(m_Grid.m_pServerDocument);
    const auto add = [&](const DataLng& id) {
        // A line without a reference has an empty id, and a document must not be its own source,
        // or its empties would be added to themselves.
        if (id.IsEmpty() || id == header->SaleDocId) return;
        const bool seen = std::any_of(documents.begin(), documents.end(),
                                      [&id](const SourceDocument& d) { return d.id == id; });
        // The type is known only from the source's header, so an id whose header is not found is
        // dropped here. The callers choose what to carry by that type.
        if (seen || reader.FindRecord(id) != TableReader::FOUND) return;
        documents.push_back({id, reader.GetRecord()->DocumentType});
    };
    for (int i = 0; i < lines->GetSize(); ++i) {
        const erp::TSaleDocDetail* line = lines->GetDetail(i);
        // Lines that will not be stored do not count, so a document referred to by those alone is
        // not a source.
        if (line && line->IsStorable()) add(line->ReferenceDocId);
    }
    for (const long collected : document->GetCollectedDocuments()) add(DataLng(collected));
    return documents;
}

// Opens and runs the query on one source document's empties rows; the caller then walks the table,
// with each row read into `rec`. With `automatic` set, only rows of that sort not yet invoiced
// come back. With nullopt both sorts come back, invoiced or not. `returnsOnly` narrows the
// document type to returns from customers; otherwise delivery notes are accepted as well.
void SalesCarryOver::QueryCollected(SqlTable& table, TGrigliaVuotiDetail& rec,
                                    const DataLng& documentId, bool returnsOnly,
                                    std::optional<bool> automatic) {
    table.Open(false);
    table.SelectAll();
    table.AddFilterParam(rec.Document_Id, "P1");
    if (automatic) {
        table.AddFilterParam(rec.IsAutomatic, "P2");
        table.AddFilterParam(rec.Invoiced, "P3");
    }
    const std::string docType = table.GetColumnName(rec.DocType);
    if (!returnsOnly) {
        // The question marks are filled by position, so P4 and P5 are added after the parameters
        // of the earlier conditions and in the order of the two marks.
        table.SetFilter(cwsprintf("%s = ? OR %s = ?", docType.c_str(), docType.c_str()));
        table.AddParam("P4", rec.DocType);
    } else {
        table.AddFilterColumn(rec.DocType);
    }
    // P5 serves both branches: it is the second mark of the OR, or the single document type mark
    // when just returns are wanted. P4 exists in the first case alone, which is why its value is
    // set under the same test.
    table.AddParam("P5", rec.DocType);
    table.AddSortColumn(rec.Document_Id);
    table.AddSortColumn(rec.DocType);
    table.AddSortColumn(rec.Empty);
    table.SetParamValue("P1", documentId);
    if (automatic) {
        table.SetParamValue("P2", DataBool(*automatic));
        table.SetParamValue("P3", DataBool(false));
    }
    if (!returnsOnly) table.SetParamValue("P4", DataEnum(erp::enums::SaleDocDeliveryNote));
    table.SetParamValue("P5", DataEnum(erp::enums::SaleDocReturnFromCustomer));
    table.Query();
}

bool SalesCarryOver::VuotiInFattura() {
    // Counts rows whatever they hold, so a single row still without a container also answers true.
    return m_Grid.GetDBTRigheVuoti() && m_Grid.GetDBTRigheVuoti()->GetSize() > 0;
}

bool SalesCarryOver::VuotiInBolla(const DataLng& documentId, bool returnsOnly) {
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    // Passing nullopt leaves the invoiced flag out of the filter: the answer is true even when the
    // rows found were all invoiced before. The carry methods apply that filter themselves.
    QueryCollected(table, rec, documentId, returnsOnly, std::nullopt);
    return !table.IsEOF();
}

// Finds the automatic row that takes the quantities of `source`: the first with the same
// container. When the parameters have IsEmptyDivision on, rows are kept apart by originating
// document, so DocIdRef must match too. Gives null when there is no grid or no match, and callers
// must test for it.
TGrigliaVuotiDetail* SalesCarryOver::FindAutomaticRow(const TGrigliaVuotiDetail& source) {
    const TCalicoreDefault* params = m_Grid.GetParameters();
    const int rows = m_Grid.GetDBTRigheVuoti() ? m_Grid.GetDBTRigheVuoti()->GetSize() : 0;
    for (int i = 0; i < rows; ++i) {
        TGrigliaVuotiDetail* row = m_Grid.GetVuotiDetail(i);
        if (!row || !row->IsAutomatic || !(row->Empty == source.Empty)) continue;
        if (params && params->IsEmptyDivision && row->DocIdRef != source.DocIdRef) continue;
        return row;
    }
    return nullptr;
}

bool SalesCarryOver::IsCarried(const TGrigliaVuotiDetail& source) const {
    // A source row is identified by document, document type and line together; the container would
    // not do, as a document may hold several rows of it.
    const SourceRow key{source.Document_Id, source.DocType.GetValue(), source.Line};
    return std::find(m_CarriedRows.begin(), m_CarriedRows.end(), key) != m_CarriedRows.end();
}

// Notes a source row once, with a copy of it as it was read. The copy has to be a clone because
// `rec` is overwritten when the table moves on; MarkSourceRow compares it with the stored row at
// the save.
void SalesCarryOver::Carried(const TGrigliaVuotiDetail& source) {
    if (!IsCarried(source))
        m_CarriedRows.push_back({source.Document_Id, source.DocType.GetValue(), source.Line,
                                 std::shared_ptr<const SqlRecord>(source.Clone())});
}

// Adds the manual returns of the source's automatic rows to the matching automatic rows here: a
// row with 3 returned that meets a source with 5 ends with 8. Since it adds to rows already there,
// an empty grid gives it nothing to do.
void SalesCarryOver::RiportaResiInFattura(const DataLng& documentId, bool returnsOnly) {
    if (!VuotiInFattura()) return;
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    QueryCollected(table, rec, documentId, returnsOnly, true);
    for (; !table.IsEOF(); table.MoveNext()) {
        // A save refused after the carry keeps what it carried: a second try adds nothing.
        if (IsCarried(rec)) continue;
        TGrigliaVuotiDetail* row = FindAutomaticRow(rec);
        // Without a matching row nothing is added, and the source is not noted either, so the save
        // does not flag as invoiced something this document does not hold.
        if (!row) continue;
        row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualReturnedQty;
        row->ReturnDate = rec.ReturnDate;
        Carried(rec);
    }
}

// Copies the source's manual rows as new rows of this grid. Number, type and date are this
// document's own, while quantities, prices and the DocIdRef and LineRef references come from the
// source.
void SalesCarryOver::RiportaManualiInFattura(const DataLng& documentId, bool returnsOnly) {
    hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!rows || !header) return;
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    QueryCollected(table, rec, documentId, returnsOnly, false);
    for (; !table.IsEOF(); table.MoveNext()) {
        if (IsCarried(rec)) continue;
        auto* row = dynamic_cast<TGrigliaVuotiDetail*>(rows->AddRecord());
        if (!TB_ASSERT(row, "CDSalesGrigliaVuoti::RiportaManualiInFattura")) continue;
        row->DocNo = header->DocNo;
        row->DocType = header->DocumentType;
        row->DocDate = header->DocumentDate;
        row->IsAutomatic = false;
        row->Empty = rec.Empty;
        row->Description = rec.Description;
        row->DeliveredQty = rec.DeliveredQty;
        row->ReturnedQty = rec.ReturnedQty;
        row->ManualDeliveredQty = rec.ManualDeliveredQty;
        row->ManualReturnedQty = rec.ManualReturnedQty;
        row->ReturnDate = rec.ReturnDate;
        row->TotalDeliveredQty = rec.TotalDeliveredQty;
        row->TotalReturnedQty = rec.TotalReturnedQty;
        row->MarketListValue = rec.MarketListValue;
        row->DepositValue = rec.DepositValue;
        row->IsDepositTyped = rec.IsDepositTyped;
        row->IsMarketListTyped = rec.IsMarketListTyped;
        row->MarketListTaxAmount = rec.MarketListTaxAmount;
        row->DepositTaxAmount = rec.DepositTaxAmount;
        row->IsOneWay = rec.IsOneWay;
        row->IsDeposit = rec.IsDeposit;
        row->DocIdRef = rec.DocIdRef;
        row->LineRef = rec.LineRef;
        // Marks the added row as one to be stored with the document.
        row->SetStorable(true);
        Carried(rec);
    }
}

// An invoice collects from delivery notes and returns from customers, a credit note from returns
// alone. Other documents are left untouched.
void SalesCarryOver::RiportaVuotiCollegati() {
    const bool invoice = m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice));
    const bool creditNote = m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote));
    if (!invoice && !creditNote) return;
    // Dropped sources are taken out before new ones come in. TakeOutCarried reduces manual rows by
    // container, starting from the last, so rows copied first could be reduced in place of the old
    // ones.
    GiveBackDropped();
    for (const SourceDocument& source : DocumentiCollegati()) {
        const DWORD type = source.type.GetValue();
        const bool returnFromCustomer = type == erp::enums::SaleDocReturnFromCustomer;
        if (!returnFromCustomer && !(invoice && type == erp::enums::SaleDocDeliveryNote)) continue;
        // The credit note flag is passed on as `returnsOnly`, here and in the two calls that
        // follow, so the test and the carry look at the same document types.
        if (!VuotiInBolla(source.id, creditNote)) continue;
        RiportaResiInFattura(source.id, creditNote);
        RiportaManualiInFattura(source.id, creditNote);
    }
}

// The rows this document carried from a document it no longer collects (its lines from it
// were removed) go back there, not invoiced, and what they brought is taken out of this grid:
// the returns added to the automatic row of their container, the manual rows copied. The
// rebuild that follows works the totals out again.
void SalesCarryOver::GiveBackDropped() {
    // Works only on a stored document in edit mode, since it looks for rows whose InvoiceDoc_Id is
    // this document's id. The grid changes here, but the source rows keep their flags until
    // ScriviFlagInvoiced handles m_ReleasedRows.
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    erp::DBTSaleDocCrossReferences* references =
        document ? document->GetCrossReferencesDBT() : nullptr;
    if (!m_Grid.IsEditMode() || !header || header->SaleDocId.IsEmpty() || !references) return;
    // What the document collects as its save will store it: a document collected without
    // lines stays collected, one whose lines were all taken out is not.
    references->Rebuild();
    std::vector<DataLng> collected;
    for (int i = 0; i < references->GetSize(); ++i)
        if (const erp::TCrossReferences* reference = references->GetReference(i))
            collected.push_back(reference->OriginDocId);
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    table.Open(false);
    table.SelectAll();
    table.AddFilterParam(rec.InvoiceDoc_Id, "P1");
    table.AddFilterParam(rec.Invoiced, "P2");
    table.AddSortColumn(rec.Document_Id);
    table.AddSortColumn(rec.DocType);
    table.AddSortColumn(rec.Line);
    // Only flags already stored are found, so rows carried since the last save, which are not
    // flagged yet, do not turn up here.
    table.SetParamValue("P1", header->SaleDocId);
    table.SetParamValue("P2", DataBool(true));
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        const bool stillCollected =
            std::any_of(collected.begin(), collected.end(),
                        [&rec](const DataLng& id) { return id == rec.Document_Id; });
        const SourceRow key{rec.Document_Id, rec.DocType.GetValue(), rec.Line};
        // A save refused after the give-back keeps it: a second try takes out nothing more.
        if (stillCollected ||
            std::find(m_ReleasedRows.begin(), m_ReleasedRows.end(), key) != m_ReleasedRows.end())
            continue;
        // The quantities leave the grid and the key is noted in the same step. Noting the key is
        // what stops a repeated save from subtracting them twice.
        TakeOutCarried(rec);
        m_ReleasedRows.push_back(key);
    }
}

void SalesCarryOver::TakeOutCarried(const TGrigliaVuotiDetail& source) {
    // Moves as much as possible out of `quantity` and lowers `left` by the same amount, so neither
    // goes below zero. With 8 in the row and 5 to take, the row keeps 3 and nothing is left; with
    // 3 in the row and 5 to take, the row drops to 0 and 2 remain for the next row.
    const auto less = [](DataQty& quantity, DataQty& left) {
        const double taken = std::min<double>(quantity, left);
        quantity = quantity - taken;
        left = left - taken;
    };
    if (source.IsAutomatic) {
        TGrigliaVuotiDetail* row = FindAutomaticRow(source);
        // A copy, because `less` counts it down and the source record must stay as it was read.
        DataQty returned = source.ManualReturnedQty;
        // Gone with the lines that made it: what was added went with it.
        if (!row) return;
        less(row->ManualReturnedQty, returned);
        // The date came with the returns carried: none are left to date.
        if (row->ManualReturnedQty.IsEmpty() && row->ReturnDate == source.ReturnDate)
            row->ReturnDate.Clear();
        return;
    }
    // The copy may have been merged with the rows the user typed for the container: its
    // quantities come out of them in turn, and a row left with nothing goes.
    hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    DataQty delivered = source.ManualDeliveredQty;
    DataQty returned = source.ManualReturnedQty;
    // Walks from the last row to the first so that deleting row i does not shift the rows still to
    // be visited. Without a grid the index starts at -1 and the loop does not run.
    for (int i = rows ? rows->GetUpperBound() : -1; i >= 0; --i) {
        TGrigliaVuotiDetail* row = m_Grid.GetVuotiDetail(i);
        if (!row || row->IsAutomatic || !(row->Empty == source.Empty)) continue;
        if (delivered.IsEmpty() && returned.IsEmpty()) break;
        // Both manual quantities are reduced before the test for an empty row. A row that still
        // holds DeliveredQty or ReturnedQty is kept even when its manual quantities reach zero.
        less(row->ManualDeliveredQty, delivered);
        less(row->ManualReturnedQty, returned);
        if (row->ManualDeliveredQty.IsEmpty() && row->ManualReturnedQty.IsEmpty() &&
            row->DeliveredQty.IsEmpty() && row->ReturnedQty.IsEmpty())
            rows->DeleteRecord(i);
    }
}

// The row of another document, as this save leaves it: carried here, or given back.
bool SalesCarryOver::MarkSourceRow(const SourceRow& key, bool carried) {
    // Reads the row again from the database by its full key, so the decision rests on its state at
    // the save and not on what was read when the grid was filled. False means the save must be
    // refused, and the reason is then already among the document's messages.
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterParam(rec.Document_Id, "P1");
    table.AddFilterParam(rec.DocType, "P2");
    table.AddFilterParam(rec.Line, "P3");
    table.SetParamValue("P1", DataLng(key.documentId));
    table.SetParamValue("P2", DataEnum(key.docType));
    table.SetParamValue("P3", DataInt(key.line));
    table.Query();
    const DataLng self = m_Grid.RitornaDocument_Id();
    if (!carried) {
        // Given back by another save meanwhile: nothing left to give.
        if (table.IsEOF() || !rec.Invoiced || !(rec.InvoiceDoc_Id == self)) return true;
        // Reached only when the row is still flagged with this document's id, so a flag set by
        // another invoice is not cleared. The id goes back to 0 together with the flag.
        table.Edit();
        rec.Invoiced = false;
        rec.InvoiceDoc_Id = 0;
        table.Update();
        return true;
    }
    // Taken by another invoice since it was carried here: carrying it twice counts it twice.
    if (table.IsEOF() || rec.Invoiced) {
        // A source row that has been deleted in the meantime ends here as well, with the same
        // message as one already invoiced.
        m_Grid.m_pServerDocument->GetMessages()->Add(kCarriedElsewhere, CDiagnostic::TYPE_ERROR);
        return false;
    }
    // Changed by another user since it was copied here: marking it would call invoiced what
    // this document never carried, and what it carried is no longer the document's.
    if (key.asRead && !rec.IsEqual(*key.asRead)) {
        m_Grid.m_pServerDocument->GetMessages()->Add(
            cwsprintf("I vuoti del documento %s sono cambiati dopo il caricamento: %s",
                      rec.DocNo.GetString().c_str(), DBTObject::kChangedByAnotherUser),
            CDiagnostic::TYPE_ERROR);
        return false;
    }
    // The flags are set only after the comparison with the copy; set earlier, they would
    // themselves count as a change.
    table.Edit();
    rec.Invoiced = true;
    rec.InvoiceDoc_Id = self;
    table.Update();
    return true;
}

// Writes what the save decided: released rows first, then carried ones. Giving back does not
// refuse, so its result is not read. Carrying stops at the first refused row, when the rows before
// it have already been updated, so the caller has to treat false as a failed save.
bool SalesCarryOver::ScriviFlagInvoiced() {
    for (const SourceRow& key : m_ReleasedRows) MarkSourceRow(key, false);
    for (const SourceRow& key : m_CarriedRows)
        if (!MarkSourceRow(key, true)) return false;
    // The header flag of collected returns is set only when an invoice is first saved. Later
    // edits, and credit notes, change row flags alone.
    const bool newInvoice = m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice)) &&
                            m_Grid.m_pServerDocument->GetFormMode() == CUiDocument::NEW;
    if (!newInvoice) return true;
    for (const SourceDocument& source : DocumentiCollegati())
        if (source.type.GetValue() == erp::enums::SaleDocReturnFromCustomer)
            UpdateFlagInvoiced(source.id);
    return true;
}

// Returns true only when the header was written. False covers both a header that is not found and
// one whose flag already has the wanted value, so it does not by itself mean an error.
bool SalesCarryOver::SetHeaderInvoiced(const DataLng& documentId, bool invoiced) {
    erp::TSaleDoc rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(rec.SaleDocId, "P1", documentId);
    table.Query();
    if (table.IsEOF() || static_cast<bool>(rec.Invoiced) == invoiced) return false;
    table.Edit();
    rec.Invoiced = invoiced;
    table.Update();
    return true;
}

// The host's lines hold no invoiced quantity of their own: the header's flag says it all.
bool SalesCarryOver::UpdateFlagInvoiced(const DataLng& documentId) {
    return SetHeaderInvoiced(documentId, true);
}

// The reverse of UpdateFlagInvoiced, with the same result: false when the header is missing or the
// flag was already clear.
bool SalesCarryOver::DeleteFlagInvoiced(const DataLng& documentId) {
    return SetHeaderInvoiced(documentId, false);
}

// Queries with nullopt because the rows wanted are the invoiced ones, which a value for
// `automatic` would filter out. Rows not flagged are passed over.
void SalesCarryOver::ResetInvoiced(const DataLng& documentId, bool returnsOnly) {
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    try {
        QueryCollected(table, rec, documentId, returnsOnly, std::nullopt);
        for (; !table.IsEOF(); table.MoveNext()) {
            if (!rec.Invoiced) continue;
            table.Edit();
            rec.Invoiced = false;
            rec.InvoiceDoc_Id = 0;
            table.Update();
        }
    } catch (const SqlException& e) {
        // A database error ends the reset of this source document and goes to the log, not to the
        // caller; DeleteCrossDeferredInvoice then continues with its next reference.
        AfxGetApplicationContext()->Log(cwsprintf(
            "CDSalesGrigliaVuoti::DeleteCrossDeferredInvoice failed : %s\n", e.m_strError.c_str()));
    }
}

// Frees the sources of an invoice or credit note by following its cross references. An invoice
// also clears the header flag of each return from a customer, the flag that ScriviFlagInvoiced
// sets. The rows are reset for both kinds, but only if this document's grid has rows.
void SalesCarryOver::DeleteCrossDeferredInvoice() {
    const erp::DSaleDoc* document = m_Grid.GetSaleDoc();
    const bool invoice = m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSaleInvoice));
    const bool creditNote = m_Grid.m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DCreditNote));
    if (!document || (!invoice && !creditNote)) return;
    const erp::DBTSaleDocCrossReferences* references = document->GetCrossReferencesDBT();
    if (!references) return;
    const bool hasRows = VuotiInFattura();
    for (int i = 0; i < references->GetSize(); ++i) {
        const erp::TCrossReferences* reference = references->GetReference(i);
        if (!reference || reference->OriginDocId.IsEmpty()) continue;
        // Cross references have their own type values, so this compares with the CrossReference
        // constant and not with the SaleDoc one used for headers.
        const bool returnFromCustomer =
            reference->OriginDocType.GetValue() == erp::enums::CrossReferenceReturnFromCustomer;
        if (returnFromCustomer && invoice) DeleteFlagInvoiced(reference->OriginDocId);
        if (hasRows) ResetInvoiced(reference->OriginDocId, creditNote);
    }
}

// Names the one document to import from. While it is set, ImportSources returns it for every kind
// and does not look at the lines.
void SalesCarryOver::SetImportSource(const DataLng& documentId, const DataEnum& docType) {
    m_ImportSource = SourceDocument{documentId, docType};
}

// Without a named source, the kind of import decides which document type is wanted, and the
// collected documents of other types are dropped. An invoice into a credit note, for example,
// keeps just the invoices.
std::vector<SalesCarryOver::SourceDocument> SalesCarryOver::ImportSources(int kind) const {
    if (m_ImportSource) return {*m_ImportSource};
    DWORD wanted = 0;
    switch (kind) {
        case SEL_FATTURA_IN_NOTA_CREDITO:
            wanted = erp::enums::SaleDocInvoice;
            break;
        case SEL_BOLLA_IN_RESO:
        case SEL_BOLLE_IN_FATTURA:
            wanted = erp::enums::SaleDocDeliveryNote;
            break;
        case SEL_RESI_IN_NOTA_CREDITO:
            wanted = erp::enums::SaleDocReturnFromCustomer;
            break;
        default:
            // The host's lines keep no reference to a sale order: its loader names it.
            return {};
    }
    std::vector<SourceDocument> sources = DocumentiCollegati();
    std::erase_if(sources,
                  [wanted](const SourceDocument& s) { return s.type.GetValue() != wanted; });
    return sources;
}

// Adds the manual quantities of the source's automatic rows to the matching rows here, on the side
// that suits the import. The invoiced flag is not part of the query because it matters only for
// the kinds that mark their sources.
void SalesCarryOver::RiportaResiDaImportazione(int kind, const DataEnum& sourceType,
                                               const DataLng& sourceId) {
    TGrigliaVuotiDetail rec;
    SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
    table.Open(false);
    table.SelectAll();
    table.AddFilterParam(rec.Document_Id, "P1");
    table.AddFilterParam(rec.IsAutomatic, "P2");
    table.AddFilterParam(rec.DocType, "P4");
    table.AddSortColumn(rec.Document_Id);
    table.AddSortColumn(rec.DocType);
    table.AddSortColumn(rec.Empty);
    table.SetParamValue("P1", sourceId);
    table.SetParamValue("P2", DataBool(true));
    table.SetParamValue("P4", sourceType);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (MarksSources(kind) && (rec.Invoiced || IsCarried(rec))) continue;
        TGrigliaVuotiDetail* row = FindAutomaticRow(rec);
        if (!row) continue;
        if (kind == SEL_FATTURA_IN_NOTA_CREDITO) {
            // A credit note reverses the invoice, so the sides are swapped: 10 delivered and 4
            // returned on the invoice add 10 to the returned and 4 to the delivered quantity here.
            row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualDeliveredQty;
            row->ManualDeliveredQty = row->ManualDeliveredQty + rec.ManualReturnedQty;
            row->ReturnDate = rec.ReturnDate;
        } else if (kind == SEL_BOLLA_IN_RESO) {
            // What the delivery note delivered now comes back. Its own returns and their date are
            // not taken over.
            row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualDeliveredQty;
        } else {
            row->ManualReturnedQty = row->ManualReturnedQty + rec.ManualReturnedQty;
            row->ManualDeliveredQty = row->ManualDeliveredQty + rec.ManualDeliveredQty;
            row->ReturnDate = rec.ReturnDate;
        }
        // Called once the quantities are final, so that the grid reacts to the new values and not
        // to a half-updated row.
        m_Grid.DoQuantityVuotiChanged(row);
        if (MarksSources(kind)) Carried(rec);
    }
}

// Imports from each source in two steps: the automatic rows are added into existing ones, then the
// manual rows are appended. Without a grid or a header nothing happens, and a kind that yields no
// sources leaves the grid as it is.
void SalesCarryOver::RiportaVuotiManuali(int kind) {
    hubparts::DBTRigheVuoti* rows = m_Grid.GetDBTRigheVuoti();
    const erp::TSaleDoc* header = m_Grid.GetHeader();
    if (!rows || !header) return;
    for (const SourceDocument& source : ImportSources(kind)) {
        RiportaResiDaImportazione(kind, source.type, source.id);
        rows->Reload(false);
        if (rows->GetSize() == 1 && m_Grid.GetVuotiDetail(0)->Empty.IsEmpty())
            rows->DeleteRecord(0);
        int line = rows->GetSize();

        TGrigliaVuotiDetail rec;
        SqlTable table(&rec, m_Grid.m_pServerDocument->GetUpdatableSqlSession());
        table.Open(false);
        table.SelectAll();
        table.AddFilterParam(rec.Document_Id, "P22");
        table.AddFilterParam(rec.DocType, "P23");
        table.AddFilterParam(rec.IsAutomatic, "P24");
        // Sorted by line, so the copied rows keep the order they had in the source.
        table.AddSortColumn(rec.Line);
        table.SetParamValue("P22", source.id);
        table.SetParamValue("P23", source.type);
        table.SetParamValue("P24", DataBool(false));
        table.Query();
        for (; !table.IsEOF(); table.MoveNext()) {
            if (MarksSources(kind) && (rec.Invoiced || IsCarried(rec))) continue;
            auto* row = dynamic_cast<TGrigliaVuotiDetail*>(rows->AddRecord());
            if (!TB_ASSERT(row, "CDSalesGrigliaVuoti::RiportaVuotiManuali")) continue;
            row->IsAutomatic = false;
            row->Document_Id = header->SaleDocId;
            row->Line = ++line;
            row->DocNo = header->DocNo;
            row->Empty = rec.Empty;
            row->Description = rec.Description;
            row->DocType = header->DocumentType;
            row->DocDate = header->DocumentDate;
            row->MarketListValue = rec.MarketListValue;
            row->DepositValue = rec.DepositValue;
            row->IsDepositTyped = rec.IsDepositTyped;
            row->IsMarketListTyped = rec.IsMarketListTyped;
            row->MarketListTaxAmount = rec.MarketListTaxAmount;
            row->DepositTaxAmount = rec.DepositTaxAmount;
            row->IsOneWay = rec.IsOneWay;
            row->IsDeposit = rec.IsDeposit;
            if (kind == SEL_FATTURA_IN_NOTA_CREDITO) {
                // All four quantities change sides for a credit note, the plain and the manual
                // ones alike.
                row->DeliveredQty = rec.ReturnedQty;
                row->ReturnedQty = rec.DeliveredQty;
                row->ManualDeliveredQty = rec.ManualReturnedQty;
                row->ManualReturnedQty = rec.ManualDeliveredQty;
                row->ReturnDate = rec.ReturnDate;
            } else if (kind == SEL_BOLLA_IN_RESO) {
                // Only the delivered quantities are used, as returns. The delivered side of the
                // new row is not assigned.
                row->ReturnedQty = rec.DeliveredQty;
                row->ManualReturnedQty = rec.ManualDeliveredQty;
            } else {
                row->DeliveredQty = rec.DeliveredQty;
                row->ReturnedQty = rec.ReturnedQty;
                row->ManualDeliveredQty = rec.ManualDeliveredQty;
                row->ManualReturnedQty = rec.ManualReturnedQty;
                row->ReturnDate = rec.ReturnDate;
            }
            // Totals are worked out from the new row and not copied from the source, whose totals
            // would be on the wrong side after a swap. A source invoice with 6 delivered plus 2
            // manual gives a credit note row with 8 in total returned.
            row->TotalDeliveredQty = row->DeliveredQty + row->ManualDeliveredQty;
            row->TotalReturnedQty = row->ReturnedQty + row->ManualReturnedQty;
            row->SetStorable(true);
            if (MarksSources(kind)) Carried(rec);
        }
    }
}

}  // namespace hubsaleshooks
