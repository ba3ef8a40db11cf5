/*
 * Rebuilds the stored quantities of the sales and purchase empties grids. OnBatchExecute leaves if
 * the parameter already records a run, takes single-user mode and calls Ricostruisci, which for
 * each side runs an SQL script and then walks the document lines that carry the generic return
 * item. For each such line the container goes into m_Vuoto and the quantity into m_Qty, a query
 * looks for a matching grid row, and CorreggiRiga moves the quantity on it. A read error sets
 * m_bFailed; that or a user stop makes Fermato true and ends the loops. The parameter is updated
 * and the whole run committed last.
 */
#include "qvserver/batchdocuments/BDRicostruzioneVuoti.h"

#include "erp/items/TRItemsComparableUoM.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/batchdocuments/SingleUserMode.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TUCalicoreDefault.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tbges/NothingDone.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TRAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"

namespace hubbatches {

IMPLEMENT_DYNCREATE(BDRicostruzioneVuoti, CAbstractFormDoc)

namespace {

// Each value packs the pair beside it as first * 65536 + second: 52 * 65536 + 4 = 3407876, and 102
// * 65536 + 34 = 6684706.
constexpr DWORD kCreditNote = 3407876;            // 52:4
constexpr DWORD kReturnFromCustomer = 3407877;    // 52:5
constexpr DWORD kReturnToSupplier = 3407881;      // 52:9
constexpr DWORD kPurchaseReturn = 9830402;        // 150:2
constexpr DWORD kReturnToSupplierGrid = 6684706;  // 102:34

const char* const kNoTransaction = "Impossibile aprire una nuova transazione.";

// Gives a return entered with the generic item back to the automatic side of its row.
template <class TRow>
void CorreggiRiga(SqlTable& table, TRow& row, double qty) {
    // The sum of the two sides does not change, so TotalReturnedQty needs no update: 0 automatic
    // and 12 manual with a quantity of 5 become 5 and 7. The row edited is the one the table
    // stands on, so a query must have found it first.
    table.Edit();
    row.ReturnedQty = row.ReturnedQty.GetValue() + qty;
    row.ManualReturnedQty = row.ManualReturnedQty.GetValue() - qty;
    table.Update();
}

}  // namespace

BDRicostruzioneVuoti::BDRicostruzioneVuoti() {
    SetBatch();
}

BDRicostruzioneVuoti::~BDRicostruzioneVuoti() = default;

bool BDRicostruzioneVuoti::OnAttachData() {
    SetFormTitle(_TB("Ricostruzione Vuoti"));
    m_pTUDefault = std::make_unique<hubtables::TUCalicoreDefault>(this);
    m_pTUDefault->SetAutocommit();
    m_pTUDefault->FindRecord(false);

    // Each SqlTable takes the raw pointer of the record made just before it, so the record must
    // exist first and outlive the table. The grids use the updatable session because CorreggiRiga
    // writes through them; document lines are only read.
    m_pGriglia = std::make_unique<hubtables::TGrigliaVuotiDetail>();
    m_pTblGriglia = std::make_unique<SqlTable>(m_pGriglia.get(), GetUpdatableSqlSession());
    m_pSaleLine = std::make_unique<erp::TSaleDocDetail>();
    m_pTblSaleLine = std::make_unique<SqlTable>(m_pSaleLine.get(), GetReadOnlySqlSession());

    m_pTRDefaultAcq = std::make_unique<cratestables::TRVodezAzeduvazDefault>(this);
    m_pTRDefaultAcq->FindRecord();
    m_pGrigliaAcq = std::make_unique<cratestables::TGrigliaVuotiAcqDetail>();
    m_pTblGrigliaAcq = std::make_unique<SqlTable>(m_pGrigliaAcq.get(), GetUpdatableSqlSession());
    m_pPurchaseLine = std::make_unique<erp::TPurchaseDocDetail>();
    m_pTblPurchaseLine = std::make_unique<SqlTable>(m_pPurchaseLine.get(), GetReadOnlySqlSession());

    m_pComparableUoM = std::make_unique<erp::TRItemsComparableUoM>(this);
    m_pAssociazione = std::make_unique<cratestables::TRAssociazioneVuotiAcq>(this);
    return true;
}

void BDRicostruzioneVuoti::OnBatchExecute() {
    CDiagnostic* messages = GetMessages();
    // Read again: another user may have run it since this window opened.
    m_pTUDefault->FindRecord(false);
    if (m_pTUDefault->GetRecord()->RicostruzioneVuoti) {
        // Nothing to rebuild is said as the failure it is, so that a run that changed nothing
        // never passes for one that rebuilt the grids.
        const std::string nothing =
            _TB("La ricostruzione è già stata eseguita e non è più necessaria.");
        NothingDone(*messages, 0, nothing);
        AfxTBMessageBox(nothing, MB_OK | MB_ICONSTOP);
        return;
    }

    // Lives to the end of the method. Its Commit is reached only after the rebuild and the
    // parameter update, so an early return leaves the run uncommitted.
    SingleUserMode singleUser(*GetTBContext());
    if (!singleUser.IsOn()) {
        messages->Add(singleUser.GetRefusal(), CDiagnostic::TYPE_ERROR);
        messages->Show();
        return;
    }

    // The same document object may run again after a failure; a flag left over from that attempt
    // would make Fermato end the loops at once.
    m_bFailed = false;
    if (!Ricostruisci()) {
        // Nothing of the run is kept: the flag stays false and the next run starts from the
        // rows as they were.
        messages->Add(_TB("La ricostruzione non è stata completata: nessuna modifica registrata."),
                      CDiagnostic::TYPE_ERROR);
        messages->Show();
        return;
    }

    hubtables::TCalicoreDefault& parameters = *m_pTUDefault->GetRecord();
    // Without parameters yet, the flag starts the row the parameters form will show.
    if (parameters.Default_Id.IsEmpty())
        parameters.Default_Id = hubtables::TCalicoreDefault::kFormRowId;
    parameters.RicostruzioneVuoti = true;
    m_pTUDefault->UpdateRecord(false);
    if (!singleUser.Commit()) {
        messages->Add(_TB("La ricostruzione non è stata completata: nessuna modifica registrata."),
                      CDiagnostic::TYPE_ERROR);
        messages->Show();
        return;
    }

    messages->Add(_TB("La ricostruzione è terminata."), CDiagnostic::TYPE_INFO);
    if (!messages->IsEmpty()) messages->Show();
    UpdateDataView();
}

// Each script must come before its pass, because the pass looks for the quantity in
// ManualReturnedQty, where the script has put it.
bool BDRicostruzioneVuoti::Ricostruisci() {
    if (!EseguiScriptUpdateVendite()) return false;
    if (!PassaggioVendite()) return false;
    if (!EseguiScriptUpdateAcquisti()) return false;
    if (!PassaggioAcquisti()) return false;
    // A user stop ends the loops of a pass without making the pass return false, so this last test
    // is what refuses a stopped run.
    return !Fermato();
}

bool BDRicostruzioneVuoti::EseguiScriptUpdateVendite() {
    return EseguiScript(hubtables::TGrigliaVuotiDetail::GetStaticName(), kCreditNote,
                        kReturnFromCustomer);
}

bool BDRicostruzioneVuoti::EseguiScriptUpdateAcquisti() {
    return EseguiScript(cratestables::TGrigliaVuotiAcqDetail::GetStaticName(), kPurchaseReturn,
                        kReturnToSupplierGrid);
}

// Runs the same nine updates on either grid. Their order matters: each quantity is copied before
// its source is cleared. A manual row with 10 delivered, 4 returned and no totals yet ends with 10
// in ManualDeliveredQty and TotalDeliveredQty, 4 in ManualReturnedQty and TotalReturnedQty, and 0
// in DeliveredQty and ReturnedQty. An automatic row of a return type keeps its 4 in ReturnedQty,
// with 0 manual. Running it again would copy the cleared ReturnedQty over the manual 4 and lose
// it, hence the parameter checked at the start.
bool BDRicostruzioneVuoti::EseguiScript(const std::string& table, DWORD firstReturnType,
                                        DWORD secondReturnType) {
    const std::string returns =
        cwsprintf("DocType IN (%u, %u) AND IsAutomatic = 1", static_cast<unsigned>(firstReturnType),
                  static_cast<unsigned>(secondReturnType));
    // Columns are never null here: a column added to an earlier release's rows holds 0, which
    // counts as empty as null did.
    const std::string statements[] = {
        "UPDATE " + table +
            " SET TotalDeliveredQty = DeliveredQty WHERE TotalDeliveredQty IS NULL OR "
            "TotalDeliveredQty = 0",
        "UPDATE " + table + " SET ManualDeliveredQty = 0 WHERE ManualDeliveredQty IS NULL",
        "UPDATE " + table + " SET ManualDeliveredQty = DeliveredQty WHERE IsAutomatic = 0",
        "UPDATE " + table + " SET DeliveredQty = 0 WHERE IsAutomatic = 0",
        "UPDATE " + table + " SET ManualReturnedQty = ReturnedQty",
        "UPDATE " + table + " SET ReturnedQty = 0",
        "UPDATE " + table + " SET TotalReturnedQty = ManualReturnedQty",
        "UPDATE " + table + " SET ReturnedQty = ManualReturnedQty WHERE " + returns,
        "UPDATE " + table + " SET ManualReturnedQty = 0 WHERE " + returns,
    };
    // The first statement that fails ends the script, and the false result stops Ricostruisci
    // before its next step.
    try {
        for (const std::string& sql : statements) GetTBContext()->GetConnection()->Execute(sql);
    } catch (const SqlException& e) {
        GetMessages()->Add(cwsprintf(_TB("Errore leggendo la tabella %s").c_str(), table.c_str()) +
                               ": " + e.what(),
                           CDiagnostic::TYPE_ERROR);
        return false;
    }
    return true;
}

bool BDRicostruzioneVuoti::PassaggioVendite() {
    const DataStr& item = m_pTUDefault->GetRecord()->ReturnEmpty;
    // With no generic item set there is nothing to give back, so the pass counts as done and the
    // run goes on.
    if (item.IsEmpty()) {
        GetMessages()->Add(_TB("La ricostruzione per i documenti di vendita dei Vuoti Resi con "
                               "articolo generico non è necessaria."),
                           CDiagnostic::TYPE_INFO);
        return true;
    }
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add(_TB(kNoTransaction), CDiagnostic::TYPE_ERROR);
        return false;
    }
    // A query that finds no lines still returns true; the loop then ends at once on IsEOF.
    if (EseguiQuerySaleDocDetail(false, item)) {
        for (; !m_pTblSaleLine->IsEOF() && !Fermato(); m_pTblSaleLine->MoveNext()) {
            RitornaVuoto();
            // Only the first matching row, the one with the lowest Line, is corrected. A line with
            // no match is passed over and is not an error.
            if (EseguiQueryGrigliaVuotiDetail() && !Fermato())
                CorreggiRiga(*m_pTblGriglia, *m_pGriglia, m_Qty);
            // Closed for each line, since QueryAutomaticRows opens it again with the next line's
            // values.
            m_pTblGriglia->Close();
            OnDuringBatchExecute(m_pSaleLine.get());
        }
    }
    m_pTblSaleLine->Close();
    // Leaves the scope without Commit, so a pass cut short by a read error is not confirmed.
    if (m_bFailed) return false;
    return transaction.Commit();
}

// Corrects the purchase grid from two sources in one transaction: purchase lines first, then sales
// lines of type 52:9. Both are searched by the generic item of the purchase parameters, not the
// sales one.
bool BDRicostruzioneVuoti::PassaggioAcquisti() {
    const DataStr& item = m_pTRDefaultAcq->GetRecord()->ReturnEmpty;
    if (item.IsEmpty()) {
        GetMessages()->Add(_TB("La ricostruzione per i documenti di acquisto dei Vuoti Resi con "
                               "articolo generico non è necessaria."),
                           CDiagnostic::TYPE_INFO);
        return true;
    }
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        GetMessages()->Add(_TB(kNoTransaction), CDiagnostic::TYPE_ERROR);
        return false;
    }
    if (EseguiQueryPurchaseDocDetail()) {
        for (; !m_pTblPurchaseLine->IsEOF() && !Fermato(); m_pTblPurchaseLine->MoveNext()) {
            RitornaVuotoAcq();
            if (EseguiQueryGrigliaVuotiAcqDetail(m_pPurchaseLine->DocumentType,
                                                 m_pPurchaseLine->PurchaseDocId) &&
                !Fermato())
                CorreggiRiga(*m_pTblGrigliaAcq, *m_pGrigliaAcq, m_Qty);
            m_pTblGrigliaAcq->Close();
            OnDuringBatchExecute(m_pPurchaseLine.get());
        }
    }
    m_pTblPurchaseLine->Close();
    // Uses the sales line table again, this time with the document type filter added.
    if (!Fermato() && EseguiQuerySaleDocDetail(true, item)) {
        for (; !m_pTblSaleLine->IsEOF() && !Fermato(); m_pTblSaleLine->MoveNext()) {
            RitornaVuotoResoFor();
            // The line itself has type 52:9, but the grid rows are looked up under 102:34, so the
            // grid's type is passed in place of the line's own.
            if (EseguiQueryGrigliaVuotiAcqDetail(DataEnum(kReturnToSupplierGrid),
                                                 m_pSaleLine->SaleDocId) &&
                !Fermato())
                CorreggiRiga(*m_pTblGrigliaAcq, *m_pGrigliaAcq, m_Qty);
            m_pTblGrigliaAcq->Close();
            OnDuringBatchExecute(m_pSaleLine.get());
        }
    }
    m_pTblSaleLine->Close();
    if (m_bFailed) return false;
    return transaction.Commit();
}

// With byDocType false, lines of every document type are read. The P2 filter and its value hang on
// the same condition, since the parameter exists only if its filter was added.
bool BDRicostruzioneVuoti::EseguiQuerySaleDocDetail(bool byDocType, const DataStr& item) {
    SqlTable& table = *m_pTblSaleLine;
    erp::TSaleDocDetail& line = *m_pSaleLine;
    try {
        table.ClearQuery();
        table.Open(false);
        table.SelectAll();
        table.AddFilterParam(line.Item, "P1");
        if (byDocType) {
            table.AddFilterParam(line.DocumentType, "P2");
        }
        table.AddSortColumn(line.SaleDocId);
        table.AddSortColumn(line.Line);
        table.SetParamValue("P1", item);
        if (byDocType) table.SetParamValue("P2", DataEnum(kReturnToSupplier));
        table.Query();
        return true;
    } catch (const SqlException& e) {
        ErroreLettura(table, e.what());
        return false;
    }
}

bool BDRicostruzioneVuoti::EseguiQueryGrigliaVuotiDetail() {
    // The columns must belong to the record the table is bound to, because the filters and the
    // sort are built from them.
    hubtables::TGrigliaVuotiDetail& row = *m_pGriglia;
    return QueryAutomaticRows(
        *m_pTblGriglia,
        {row.IsAutomatic, row.Empty, row.ManualReturnedQty, row.Document_Id, row.DocType, row.Line},
        m_pSaleLine->SaleDocId, m_pSaleLine->DocumentType);
}

// Returns false for no container, no matching row or a read error; only the last sets m_bFailed.
// CorreggiRiga lowers the manual side, so the lines of one document draw it down: against a row
// with 12, lines of 5 and 4 leave 7 and then 3, and a further line of 6 no longer matches that
// row.
bool BDRicostruzioneVuoti::QueryAutomaticRows(SqlTable& table, const GridRowColumns& row,
                                              const DataLng& documentId, const DataEnum& docType) {
    if (m_Vuoto.IsEmpty()) return false;
    try {
        table.ClearQuery();
        table.Open(true);
        table.SelectAll();
        table.AddFilterParam(row.isAutomatic, "P1");
        table.AddFilterParam(row.empty, "P2");
        table.AddFilterParam(row.manualReturnedQty, "P3", ">=");
        table.AddFilterParam(row.documentId, "P4");
        table.AddFilterParam(row.docType, "P5");
        table.AddSortColumn(row.line);
        table.SetParamValue("P1", DataBool(true));
        table.SetParamValue("P2", m_Vuoto);
        // Within the epsilon, a row that holds exactly the quantity qualifies.
        table.SetParamValue("P3", DataQty(m_Qty.GetValue() - m_Qty.GetEpsilon()));
        table.SetParamValue("P4", documentId);
        table.SetParamValue("P5", docType);
        table.Query();
        return !table.IsEOF();
    } catch (const SqlException& e) {
        ErroreLettura(table, e.what());
        return false;
    }
}

bool BDRicostruzioneVuoti::EseguiQueryPurchaseDocDetail() {
    SqlTable& table = *m_pTblPurchaseLine;
    erp::TPurchaseDocDetail& line = *m_pPurchaseLine;
    try {
        table.ClearQuery();
        table.Open(false);
        table.SelectAll();
        table.AddFilterParam(line.Item, "P1");
        table.AddSortColumn(line.PurchaseDocId);
        table.AddSortColumn(line.Line);
        table.SetParamValue("P1", m_pTRDefaultAcq->GetRecord()->ReturnEmpty);
        table.Query();
        return true;
    } catch (const SqlException& e) {
        ErroreLettura(table, e.what());
        return false;
    }
}

bool BDRicostruzioneVuoti::EseguiQueryGrigliaVuotiAcqDetail(const DataEnum& docType,
                                                            long documentId) {
    cratestables::TGrigliaVuotiAcqDetail& row = *m_pGrigliaAcq;
    return QueryAutomaticRows(
        *m_pTblGrigliaAcq,
        {row.IsAutomatic, row.Empty, row.ManualReturnedQty, row.Document_Id, row.DocType, row.Line},
        DataLng(static_cast<std::int32_t>(documentId)), docType);
}

// Reads the record left by the last FindRecord, so it must follow a successful one. kNone is
// static to keep the returned reference valid when the add-on fields are absent; the line then has
// no container and is skipped.
const DataStr& BDRicostruzioneVuoti::VuotoDerivato() const {
    static const DataStr kNone;
    const auto* derivate =
        AddOnFieldsOf<hubtables::TAddOnUoMDerivate>(m_pComparableUoM->GetRecord());
    return derivate ? derivate->Empty : kNone;
}

void BDRicostruzioneVuoti::RitornaVuoto() {
    // Without this reset, a line whose unit is not found would be corrected with the container and
    // quantity of the line before it.
    m_Vuoto.Clear();
    m_Qty = 0.0;
    const hubtables::TCalicoreDefault& parameters = *m_pTUDefault->GetRecord();
    const erp::TSaleDocDetail& line = *m_pSaleLine;
    // The pack unit goes first. A line of 3 packs, 72 in the base unit, gives 3 here and 72 only
    // if the packs flag is off or the pack unit is not found. A pack unit found without a
    // container does not fall back to the base unit.
    if (parameters.PacksUoMMoviment &&
        m_pComparableUoM->FindRecord(line.Item, line.PacksUoM) == TableReader::FOUND) {
        m_Vuoto = VuotoDerivato();
        m_Qty = line.Packs.GetValue();
        return;
    }
    if (parameters.BaseUoMMoviment &&
        m_pComparableUoM->FindRecord(line.Item, line.UoM) == TableReader::FOUND) {
        m_Vuoto = VuotoDerivato();
        m_Qty = line.Qty.GetValue();
    }
}

void BDRicostruzioneVuoti::RitornaVuotoAcq() {
    const erp::TPurchaseDocDetail& line = *m_pPurchaseLine;
    VuotoAcquisto(line.Item, line.Supplier, line.PacksUoM, line.Packs, line.UoM, line.Qty);
}

void BDRicostruzioneVuoti::RitornaVuotoResoFor() {
    const erp::TSaleDocDetail& line = *m_pSaleLine;
    // For these documents the line's Customer is the key used as supplier in the association
    // lookup.
    VuotoAcquisto(line.Item, line.Customer, line.PacksUoM, line.Packs, line.UoM, line.Qty);
}

void BDRicostruzioneVuoti::VuotoAcquisto(const DataStr& item, const DataStr& supplier,
                                         const DataStr& packsUoM, double packs, const DataStr& uom,
                                         double qty) {
    m_Vuoto.Clear();
    m_Qty = 0.0;
    const cratestables::TVodezAzeduvazDefault& parameters = *m_pTRDefaultAcq->GetRecord();
    // Points at the unit that was chosen and stays null if neither flag led to a known unit, in
    // which case no association is looked up.
    const DataStr* unit = nullptr;
    if (parameters.PacksUoMMoviment &&
        m_pComparableUoM->FindRecord(item, packsUoM) == TableReader::FOUND) {
        unit = &packsUoM;
        m_Qty = packs;
    } else if (parameters.BaseUoMMoviment &&
               m_pComparableUoM->FindRecord(item, uom) == TableReader::FOUND) {
        unit = &uom;
        m_Qty = qty;
    }
    // The unit is settled before the association is read, so a pack unit without one does not fall
    // back to the base unit. m_Vuoto then stays empty, and QueryAutomaticRows skips the line
    // whatever m_Qty holds.
    if (unit && m_pAssociazione->FindRecord(item, supplier, *unit) == TableReader::FOUND)
        m_Vuoto = m_pAssociazione->GetRecord()->Empty;
}

void BDRicostruzioneVuoti::ErroreLettura(SqlTable& table, const std::string& error) {
    const std::string name = table.GetRecord() ? table.GetRecord()->GetTableName() : "";
    GetMessages()->Add(
        cwsprintf(_TB("Errore leggendo la tabella %s").c_str(), name.c_str()) + ": " + error,
        CDiagnostic::TYPE_INFO);
    table.Close();
    // Makes Fermato true, so the loops end and the pass returns false before its Commit.
    m_bFailed = true;
}

}  // namespace hubbatches
