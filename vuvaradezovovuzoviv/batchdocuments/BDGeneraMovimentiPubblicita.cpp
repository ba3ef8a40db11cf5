/*
 * Posts advertising-material movements for the sales documents of a date range and, if asked, a
 * customer range. The handlers keep the selection fields consistent, and OnBatchExecute then
 * checks them and walks the document headers inside one transaction. Each document that qualifies
 * gets a link row from LinkRow; it is then counted as already present or handed to Genera for
 * posting. A failure on one document stops the walk and undoes the whole run, and the running
 * totals are put back to match.
 */
#include "vuvaradezovovuzoviv/batchdocuments/BDGeneraMovimentiPubblicita.h"

#include <exception>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/sales/TSaleDoc.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CalendarFunctions.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlTable.h"
#include "vuvaradezovovuzoviv/batchdocuments/PactBatchesIds.h"
#include "vuvaradezovovuzoviv/dbl/TAdvDocument.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementFill.h"
#include "vuvaradezovovuzoviv/documents/AdvMovementPosting.h"

namespace pactbatches {

using erp::TSaleDoc;
using pacttables::TAdvDocument;

IMPLEMENT_DYNCREATE(BDGeneraMovimentiPubblicita, CAbstractFormDoc)

BDGeneraMovimentiPubblicita::BDGeneraMovimentiPubblicita() {
    SetBatch();
    CustStart.SetUpperCase();
    CustEnd.SetUpperCase();
    for (DataObj* progress : std::initializer_list<DataObj*>{
             &DocumentDateCorrente, &CliForDocCorrente, &RigaDocCorrente, &TotaleMovimentiCreati,
             &TotaleMovimentiGiaPresenti})
        progress->SetAlwaysReadOnly();
    // Both choice controls share one handler, which derives the state from CliSelezione whichever
    // of them fired.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_GEN_CLI_SELEZIONE, [this] { OnCustSellChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_GEN_CLI_TUTTI, [this] { OnCustSellChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_GEN_CUST_START, [this] { OnFromCustomerChanged(); });
}

bool BDGeneraMovimentiPubblicita::OnAttachData() {
    SetFormTitle(_TB("Generazione movimenti Pubblicitari"));
    m_pHKLCustStart = new erp::HKLCustSupp;
    m_pHKLCustEnd = new erp::HKLCustSupp;
    for (erp::HKLCustSupp* lookup : {m_pHKLCustStart, m_pHKLCustEnd}) {
        lookup->SetSelCustSupp(0);
        lookup->EnableAddOnFly(false);
        lookup->MustExistData(true);
        AttachHotLink(lookup);
    }
    Inizialize();
    return true;
}

// Proposes the whole month of the application date for all customers: 10 February 2024 gives 1 to
// 29 February.
void BDGeneraMovimentiPubblicita::Inizialize() {
    const DataDate today = AfxGetApplicationDate();
    const int month = today.Month();
    const int year = today.Year();
    StartDate = DataDate(1, month, year);
    Endingdate = DataDate(MonthDays(month, year), month, year);
    CliTutti = true;
    CliSelezione = false;
    DisableControlsForBatch();
}

// The customer bounds can be typed only while a range is selected, so this must run again after
// each change of CliTutti.
void BDGeneraMovimentiPubblicita::DisableControlsForBatch() {
    CustStart.SetAlwaysReadOnly(CliTutti);
    CustEnd.SetAlwaysReadOnly(CliTutti);
}

// CliSelezione decides and CliTutti is set to its opposite, so the two never agree afterwards.
// Going back to all customers also empties the bounds, so no old code stays in the locked fields.
void BDGeneraMovimentiPubblicita::OnCustSellChanged() {
    CliTutti = !CliSelezione;
    if (CliTutti) {
        CustStart.Clear();
        CustEnd.Clear();
    }
    DisableControlsForBatch();
    UpdateDataView();
}

void BDGeneraMovimentiPubblicita::OnFromCustomerChanged() {
    // Only an empty upper bound is filled: typing C010 first selects that single customer, while
    // an upper bound already entered is kept. The lookup is run by hand for the code assigned
    // here.
    if (CustEnd.IsEmpty()) {
        CustEnd = CustStart;
        m_pHKLCustEnd->FindRecord(&CustEnd);
    }
    UpdateDataView();
}

// A selection that cannot run is an error of the run, not a note.
bool BDGeneraMovimentiPubblicita::CheckSelections() {
    std::string text;
    // Missing dates are tested before the order of the dates. Equal dates pass and select a single
    // day; the customer bounds are required only when a range was chosen.
    if (StartDate.IsEmpty() || Endingdate.IsEmpty())
        text = _TB("E' necessario compilare tutti i campi!");
    else if (Endingdate < StartDate)
        text = _TB("La date iniziale è maggiore di quella finale!");
    else if (CliSelezione && (CustStart.IsEmpty() || CustEnd.IsEmpty()))
        text = _TB("E' necessario compilare tutti i campi!");
    if (text.empty()) return true;
    AfxTBMessageBox(text, 0);
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
    return false;
}

// Finds the link row of a document by id and type, or inserts it. True means it was there, false
// that it was just added; in both cases `link` holds its values for the caller.
bool BDGeneraMovimentiPubblicita::LinkRow(const TSaleDoc& header, TAdvDocument& link) {
    SqlTable table(&link, GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    table.AddFilterKey(link.Document_Id, "P7", header.SaleDocId);
    table.AddFilterKey(link.DocType, "P8", header.DocumentType);
    table.AddSortColumn(link.Document_Id);
    table.Query();
    if (!table.IsEOF()) return true;
    table.AddNew();
    // A new row starts as not executed, so the caller does not take the document for one already
    // handled.
    link.IsExecuted = false;
    link.DocDate = header.DocumentDate;
    link.DocType = header.DocumentType;
    link.DocNo = header.DocNo;
    link.Document_Id = header.SaleDocId;
    table.Update();
    return false;
}

// The movement the document's save would have posted, by the same code.
bool BDGeneraMovimentiPubblicita::Genera(const TSaleDoc& header, std::string& failure) {
    // A document without advertising material is a success that leaves the total alone. A zero
    // from Post is a failure, and its text in `failure` is what ends the caller's loop.
    pactforms::AdvMovementPosting posting(this, header.SaleDocId);
    if (!posting.IsAdvertising()) return true;
    if (posting.Post() == 0) {
        failure = _TB("il movimento non è stato registrato");
        return false;
    }
    // Raised only after a successful posting, because the run later judges from this total whether
    // it did anything.
    TotaleMovimentiCreati = TotaleMovimentiCreati + 1;
    UpdateDataView();
    return true;
}

// A movement kept by hand is the person's: the run leaves it as it is, and says so.
void BDGeneraMovimentiPubblicita::LeaveKept(const TSaleDoc& header, long kept) {
    GetMessages()->Add(
        cwsprintf(_TB("Documento %s del cliente %s: il movimento del materiale pubblicitario "
                      "%ld, inserito a mano, resta com'è.")
                      .c_str(),
                  header.DocNo.GetString().c_str(), header.CustSupp.GetString().c_str(), kept),
        CDiagnostic::TYPE_INFO);
}

void BDGeneraMovimentiPubblicita::OnBatchExecute() {
    GetMessages()->ClearMessages();
    if (!CheckSelections()) return;
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        const std::string text = _TB("Impossibile aprire una nuova transazione.");
        Message(text, CDiagnostic::TYPE_WARNING);
        GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
        return;
    }
    // The totals carry on from one run to the next. These copies restore them after a rollback and
    // give this run's share: 5 before and 8 after means 3 created.
    const int created = TotaleMovimentiCreati;
    const int present = TotaleMovimentiGiaPresenti;
    std::string failure;
    std::string document;
    try {
        TSaleDoc header;
        SqlTable headers(&header, GetReadOnlySqlSession());
        headers.Open();
        headers.SelectAll();
        headers.AddFilterKey(header.DocumentDate, "P1", StartDate, ">=");
        headers.AddFilterKey(header.DocumentDate, "P2", Endingdate, "<=");
        // The two bounds only narrow the query to a span of document types; FollowsAdvertising
        // makes the exact choice in the loop.
        headers.AddFilterKey(header.DocumentType, "P3", DataEnum(erp::enums::SaleDocInvoice), ">=");
        headers.AddFilterKey(header.DocumentType, "P4", DataEnum(erp::enums::SaleDocReceipt), "<=");
        if (CliSelezione) {
            headers.AddFilterKey(header.CustSupp, "P5", CustStart, ">=");
            headers.AddFilterKey(header.CustSupp, "P6", CustEnd, "<=");
        }
        headers.AddSortColumn(header.SaleDocId);
        headers.Query();
        for (; !headers.IsEOF() && failure.empty(); headers.MoveNext()) {
            // Those whose saves post a movement, receipts too.
            if (!pactforms::FollowsAdvertising(header.DocumentType)) continue;
            // Set before any work on the document, since the customer and the number kept here
            // identify the failing document in the error message after the loop.
            DocumentDateCorrente = header.DocumentDate;
            CliForDocCorrente = header.CustSupp;
            document = header.DocNo.GetString();
            TAdvDocument link;
            // The result is ignored: whether the row was found or added, its IsExecuted flag is
            // what counts below.
            LinkRow(header, link);
            // Read in the record of what people did, whatever its link row says.
            if (const long kept =
                    pactforms::AdvMovementPosting::KeptByHand(this, header.SaleDocId)) {
                LeaveKept(header, kept);
                TotaleMovimentiGiaPresenti = TotaleMovimentiGiaPresenti + 1;
                continue;
            }
            if (link.IsExecuted) {
                TotaleMovimentiGiaPresenti = TotaleMovimentiGiaPresenti + 1;
                continue;
            }
            Genera(header, failure);
        }
    } catch (const std::exception& error) {
        // An exception ends in the same string as a refused posting, so both take the single
        // rollback path below.
        failure = error.what();
    }
    if (!failure.empty()) {
        transaction.Rollback();
        // The rollback removes the movements of the earlier documents too, so neither total may
        // keep what this run added.
        TotaleMovimentiCreati = created;
        TotaleMovimentiGiaPresenti = present;
        GetMessages()->Add(
            cwsprintf(_TB("Documento %s del cliente %s: %s").c_str(), document.c_str(),
                      CliForDocCorrente.GetString().c_str(), failure.c_str()),
            CDiagnostic::TYPE_ERROR);
        return;
    }
    // The link rows a run inserts are only marks for the next run: without a movement it has
    // done nothing, and keeps none of them.
    const std::string nothing = cwsprintf(
        _TB("Nessun movimento pubblicitario generato: dal %s al %s nessun documento di vendita "
            "senza movimento contiene materiale pubblicitario.")
            .c_str(),
        StartDate.FormatData().c_str(), Endingdate.FormatData().c_str());
    if (NothingDone(*GetMessages(), TotaleMovimentiCreati - created, nothing)) {
        transaction.Rollback();
        // Only the already-present total needs restoring here, as no movement was created.
        TotaleMovimentiGiaPresenti = present;
        AfxTBMessageBox(nothing, 0);
        UpdateDataView();
        return;
    }
    // Until the commit succeeds nothing is final, so a failed one restores both totals and skips
    // the completion message.
    if (!transaction.Commit()) {
        TotaleMovimentiCreati = created;
        TotaleMovimentiGiaPresenti = present;
        GetMessages()->Add(_TB("Movimenti pubblicitari non registrati."), CDiagnostic::TYPE_ERROR);
        UpdateDataView();
        return;
    }
    AfxTBMessageBox(_TB("Elaborazione terminata!"), 0);
    UpdateDataView();
}

}  // namespace pactbatches
