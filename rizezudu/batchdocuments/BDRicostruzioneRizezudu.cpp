/*
 * Rebuilds loan contracts and loan movements for a range of dates, customers and items within one
 * transaction. Contracts are rebuilt by saving the issued delivery notes again; movements are
 * deleted and written afresh from the inventory entries, grouped by customer and branch.
 * CancellaMovimenti keeps in m_Stati what the entries cannot supply, and AggiungiEntrata puts it
 * back, so deletion has to come first. Each step reports its own failure and returns false, which
 * makes OnBatchExecute leave before the commit. m_nRicostruiti counts the work of all steps and
 * tells whether there is anything to commit.
 */
#include "rizezudu/batchdocuments/BDRicostruzioneRizezudu.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "erp/core/HKLCustSupp.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TRCustSupp.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocSummary.h"
#include "rizezudu/batchdocuments/LendBatchesIds.h"
#include "rizezudu/components/ADMMovimentiRizezuduObj.h"
#include "rizezudu/dbl/HKLArticoliRizezudu.h"
#include "rizezudu/dbl/TBranchAvailability.h"
#include "rizezudu/dbl/TBranchInterventions.h"
#include "rizezudu/dbl/TBranchPlants.h"
#include "rizezudu/dbl/TBranchProducts.h"
#include "rizezudu/dbl/TFreeLoanDefault.h"
#include "rizezudu/dbl/TFreeLoanMovBranch.h"
#include "rizezudu/dbl/TFreeLoanMoviments.h"
#include "rizezudu/dbl/TRBranchPlants.h"
#include "rizezudu/dbl/TRFreeLoanDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CTransactionScope.h"
#include "tbges/CUpdateManager.h"
#include "tbges/NothingDone.h"
#include "tbges/SkippedOperations.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlSession.h"
#include "tboledb/SqlTable.h"

namespace lendbatches {

IMPLEMENT_DYNCREATE(BDRicostruzioneRizezudu, CAbstractFormDoc)

using lendparts::ADMMovimentiRizezuduObj;
using lendtables::TFreeLoanMoviments;

namespace {

constexpr const char* kImpiantiSede = "Calicore.Rizezudu.Documents.ImpiantiSede";
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
constexpr const char* kContrattoRizezudu = "Contratto Rizezudu";
constexpr const char* kIssueTag = "Emissione";
constexpr const char* kGoodsPostingTag = "Movimenti di magazzino";

// The delivery-note document driven by the contracts' rebuild, closed when this goes.
class DocumentoDiTrasporto {
public:
    // If the document opens but does not offer the sales interface, it is closed at once and
    // m_pAdm stays null. Callers must therefore test the object before using the arrow operator.
    DocumentoDiTrasporto() {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj,
                                                           "BackGround", kDeliveryNotes, nullptr);
        m_pAdm = dynamic_cast<erp::ADMSaleDocObj*>(adm);
        if (adm && !m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(adm);
    }
    ~DocumentoDiTrasporto() {
        if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
    }
    // Two copies would close the same document twice.
    DocumentoDiTrasporto(const DocumentoDiTrasporto&) = delete;
    DocumentoDiTrasporto& operator=(const DocumentoDiTrasporto&) = delete;
    erp::ADMSaleDocObj* operator->() const { return m_pAdm; }
    explicit operator bool() const { return m_pAdm != nullptr; }

private:
    erp::ADMSaleDocObj* m_pAdm = nullptr;
};

// The plants document of one inventory entry, closed when this goes.
class ImpiantiSede {
public:
    // Works like the delivery-note holder, but passes the calling batch on to the opened document.
    explicit ImpiantiSede(CAbstractFormDoc* caller) {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
            ADMMovimentiRizezuduObj::admADMMovimentiRizezuduObj, "BackGround", kImpiantiSede,
            caller);
        m_pAdm = dynamic_cast<ADMMovimentiRizezuduObj*>(adm);
        if (adm && !m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(adm);
    }
    ~ImpiantiSede() {
        if (m_pAdm) AfxGetTbCmdManager()->CloseADMDocument(m_pAdm);
    }
    ImpiantiSede(const ImpiantiSede&) = delete;
    ImpiantiSede& operator=(const ImpiantiSede&) = delete;
    ADMMovimentiRizezuduObj* operator->() const { return m_pAdm; }
    // Valid only after the bool test has succeeded, since it dereferences m_pAdm unchecked.
    ADMMovimentiRizezuduObj& operator*() const { return *m_pAdm; }
    explicit operator bool() const { return m_pAdm != nullptr; }

private:
    ADMMovimentiRizezuduObj* m_pAdm = nullptr;
};

// Adds "column between from and to" to the query, the two bounds bound as parameters.
void Tra(SqlTable& table, DataObj& column, const std::string& name, const DataObj& from,
         const DataObj& to) {
    // Both bounds are included. The name is a prefix: "D" makes the parameters "D1" and "D2", so
    // each range in one query needs its own letter.
    table.AddFilterColumn(column, ">=");
    table.AddParam(name + "1", column);
    table.AddFilterColumn(column, "<=");
    table.AddParam(name + "2", column);
    table.SetParamValue(name + "1", from);
    table.SetParamValue(name + "2", to);
}

}  // namespace

BDRicostruzioneRizezudu::BDRicostruzioneRizezudu() {
    SetBatch();
    m_ClienteInizio.SetUpperCase();
    m_ClienteFine.SetUpperCase();
    m_ArticoloInizio.SetUpperCase();
    m_ArticoloFine.SetUpperCase();
    // The handlers run on changes made in the form; code that sets these fields itself must also
    // set the read-only state, as InizializeSelections does.
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_RICOSTRUZIONE_SELECTION, [this] { OnCustSellChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RICOSTRUZIONE_ALL, [this] { OnAllChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RICOSTRUZIONE_CLIENTE_INIZIO,
                 [this] { OnFromCustomerChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RICOSTRUZIONE_SEL_ARTICOLI,
                 [this] { OnSelectionItemsChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RICOSTRUZIONE_TUTTI_ARTICOLI,
                 [this] { OnTuttiArticoliChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_RICOSTRUZIONE_ARTICOLO_INIZIO,
                 [this] { OnFromItemChanged(); });
}

BDRicostruzioneRizezudu::~BDRicostruzioneRizezudu() = default;

bool BDRicostruzioneRizezudu::OnAttachData() {
    SetFormTitle(_TB("Ricostruzione movimenti di Rizezudu"));
    auto cliente = [this] {
        auto* hkl = static_cast<erp::HKLCustSupp*>(AttachHotLink(new erp::HKLCustSupp, ""));
        hkl->EnableAddOnFly(false);
        hkl->MustExistData(true);
        hkl->SetSelCustSupp(0);
        return hkl;
    };
    auto articolo = [this] {
        auto* hkl = static_cast<lendtables::HKLArticoliRizezudu*>(
            AttachHotLink(new lendtables::HKLArticoliRizezudu, ""));
        hkl->EnableAddOnFly(false);
        hkl->MustExistData(true);
        return hkl;
    };
    m_pHKLClienteInizio = cliente();
    m_pHKLClienteFine = cliente();
    m_pHKLArticoloInizio = articolo();
    m_pHKLArticoloFine = articolo();
    // A link of its own for the lookups of DescrizioneArticolo, apart from the two that serve the
    // range fields.
    m_pHKLArticoliRizezudu = articolo();
    InizializeSelections();
    // Missing parameters only give a warning here and the form still opens; OnBatchExecute is
    // where the run is refused.
    if (!m_bParametri) AfxTBMessageBox(_TB("Attenzione!! Default non caricati"), MB_OK);
    return true;
}

void BDRicostruzioneRizezudu::InizializeSelections() {
    const DataDate oggi = AfxGetApplicationDate();
    m_Movements = false;
    m_Contracts = false;
    // The proposed range goes from the first of the current month to the application date: on 17
    // May it is 1 May to 17 May.
    m_DataInizio = DataDate(1, oggi.Month(), oggi.Year());
    m_DataFine = DataDate(oggi.Day(), oggi.Month(), oggi.Year());
    m_All = true;
    m_Selection = false;
    m_TuttiArticoli = true;
    m_SelArticoli = false;
    // Both "all" choices have just been set, so the four bounds start empty and locked, the state
    // DisableControlsForBatch would give them.
    for (DataStr* field : {&m_ClienteInizio, &m_ClienteFine, &m_ArticoloInizio, &m_ArticoloFine}) {
        field->Clear();
        field->SetReadOnly(true);
    }
    // Later changes of the parameters are seen by a procedure opened afterwards.
    lendtables::TRFreeLoanDefault parametri(this);
    m_bParametri = parametri.FindRecord() == TableReader::FOUND;
    const lendtables::TFreeLoanDefault* p = parametri.GetRecord();
    // The record is read only if it was found; otherwise the three reasons are left empty and
    // m_bParametri blocks the run.
    m_DeliveryReason = m_bParametri ? p->DeliveryReason : DataStr();
    m_ReturnReason = m_bParametri ? p->ReturnReason : DataStr();
    m_InventoryReason = m_bParametri ? p->InventoryReason : DataStr();
}

// Derives the locks from m_All and m_TuttiArticoli alone, so it must be called after those flags
// have been brought up to date.
void BDRicostruzioneRizezudu::DisableControlsForBatch() {
    m_ClienteInizio.SetReadOnly(m_All);
    m_ClienteFine.SetReadOnly(m_All);
    m_ArticoloInizio.SetReadOnly(m_TuttiArticoli);
    m_ArticoloFine.SetReadOnly(m_TuttiArticoli);
}

// The two pairs of choices behave as radio buttons: one of each pair is set.
void BDRicostruzioneRizezudu::OnCustSellChanged() {
    m_All = !m_Selection;
    if (m_All) {
        // Going back to all customers drops the range, so that old codes do not reappear when the
        // selection is chosen again.
        m_ClienteInizio.Clear();
        m_ClienteFine.Clear();
    }
    DisableControlsForBatch();
}

void BDRicostruzioneRizezudu::OnAllChanged() {
    // Sets the opposite flag and lets the other handler do the rest. Unticking "all" makes
    // m_Selection true; OnCustSellChanged then computes m_All as false again and unlocks the
    // bounds.
    m_Selection = !m_All;
    OnCustSellChanged();
}

void BDRicostruzioneRizezudu::OnFromCustomerChanged() {
    // The first code is copied only into an empty upper bound, giving a range of one customer. An
    // upper bound already there is kept, even when the lower one changes later.
    if (!m_ClienteFine.IsEmpty()) return;
    m_ClienteFine = m_ClienteInizio;
    // Looks up the copied code so that the link of the upper bound has its record too.
    m_pHKLClienteFine->FindRecord(&m_ClienteFine);
}

void BDRicostruzioneRizezudu::OnSelectionItemsChanged() {
    // The item pair follows the same scheme as the customer pair, with m_TuttiArticoli as the flag
    // that locks the bounds.
    m_TuttiArticoli = !m_SelArticoli;
    if (m_TuttiArticoli) {
        m_ArticoloInizio.Clear();
        m_ArticoloFine.Clear();
    }
    DisableControlsForBatch();
}

void BDRicostruzioneRizezudu::OnTuttiArticoliChanged() {
    m_SelArticoli = !m_TuttiArticoli;
    OnSelectionItemsChanged();
}

void BDRicostruzioneRizezudu::OnFromItemChanged() {
    // As for customers, an upper item already entered is not overwritten.
    if (!m_ArticoloFine.IsEmpty()) return;
    m_ArticoloFine = m_ArticoloInizio;
    m_pHKLArticoloFine->FindRecord(&m_ArticoloFine);
}

// Shows the text and logs it as an error, but does not end the run: the caller has to return after
// it.
void BDRicostruzioneRizezudu::Rifiuta(const std::string& text) {
    AfxTBMessageBox(text, MB_OK | MB_ICONSTOP);
    GetMessages()->Add(text, CDiagnostic::TYPE_ERROR);
}

// Reports the interruption itself, so a caller that gets true only has to leave. Each loop asks
// before it touches the next row.
bool BDRicostruzioneRizezudu::Fermato() {
    if (!IsBatchStopped()) return false;
    Rifiuta(_TB("Ricostruzione interrotta dall'utente: nulla è stato modificato."));
    return true;
}

void BDRicostruzioneRizezudu::OnBatchExecute() {
    GetMessages()->ClearMessages();
    // The checks that need no database come first, so a refused run opens no transaction.
    if (!m_Movements && !m_Contracts) {
        Rifiuta(_TB("Selezionare il tipo di ricostruzione...\nMovimenti o Contratti o entrambi"));
        return;
    }
    // A range that holds no day would delete nothing, rebuild nothing and say it was done.
    if (m_DataFine.IsEmpty() || (!m_DataInizio.IsEmpty() && m_DataInizio > m_DataFine)) {
        Rifiuta(_TB("Date incorrette (data di fine maggiore della data di inizio)"));
        return;
    }
    // Without the three reasons every movement of the range would go and none come back.
    if (!m_bParametri) {
        Rifiuta(_TB("Attenzione!! Default non caricati"));
        return;
    }
    // Opened before the first deletion, so that all changes of both rebuilds depend on the single
    // commit at the end.
    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Rifiuta(_TB("Impossibile aprire una nuova transazione."));
        return;
    }
    // These members outlive a run. Old states could be put on the wrong movements, and the item
    // and customer caches would hide changes made since the last run.
    m_Stati.clear();
    m_nRicostruiti = 0;
    m_ArticoliRizezudu.clear();
    m_ClientiDisabilitati.clear();
    try {
        if (m_Contracts && !RicostruisciContratti()) return;
        // The order matters: deleting after the rebuild would remove the new movements. If the
        // deletion fails or is stopped, the rebuild is not started.
        if (m_Movements && !(CancellaMovimenti() && RicostruisciMovimenti())) return;
        // A stop pressed on the last row still undoes the run.
        if (Fermato()) return;
    } catch (const std::exception& e) {
        // Also reached by exceptions from the steps, and it leaves before the commit like the
        // other refusals.
        Rifiuta(_TB("Errore nella ricostruzione dei movimenti: ") + e.what());
        return;
    }
    const std::string nothing =
        _TB("Nessun movimento né contratto da ricostruire nel periodo per le selezioni "
            "effettuate.");
    // With a count of zero the run ends here without a commit.
    if (NothingDone(*GetMessages(), m_nRicostruiti, nothing)) {
        AfxTBMessageBox(nothing, MB_OK | MB_ICONSTOP);
        return;
    }
    if (!transaction.Commit()) {
        Rifiuta(_TB("Ricostruzione non registrata."));
        return;
    }
    GetMessages()->Add(_TB("Ricostruzione completata."), CDiagnostic::TYPE_INFO);
}

// Each issued loan note of the range is saved again so that the contract hook builds its
// contract again; only "Contratto Rizezudu" runs: no goods, empties or loan movements are
// posted a second time. Notes not issued are left alone: the save would issue them without
// their goods.
bool BDRicostruzioneRizezudu::RicostruisciContratti() {
    DocumentoDiTrasporto ddt;
    // Nothing below may use the document before this test, because the holder can be empty.
    if (!ddt) {
        Rifiuta(_TB("Impossibile aprire i Documenti di Trasporto."));
        return false;
    }
    CAbstractFormDoc* documento = ddt->GetDocument();
    erp::TSaleDoc nota;
    SqlTable table(&nota, GetUpdatableSqlSession());
    // Opened with false, unlike the tables whose rows are deleted: the notes are only read here
    // and are changed through the document.
    table.Open(false);
    table.SelectAll();
    table.AddFilterKey(nota.DocumentType, "T", DataEnum(erp::enums::SaleDocDeliveryNote));
    // Only notes with the delivery reason of the parameters count as loan notes.
    table.AddFilterKey(nota.InventoryReason, "R", m_DeliveryReason);
    table.AddFilterKey(nota.Issued, "E", DataBool(true));
    if (m_Selection) Tra(table, nota.CustSupp, "C", m_ClienteInizio, m_ClienteFine);
    Tra(table, nota.DocumentDate, "D", m_DataInizio, m_DataFine);
    table.AddSortColumn(nota.SaleDocId);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (Fermato()) return false;
        const std::string riferimento = _TB("DDT Nr. ") + nota.DocNo.GetString();
        // The id has to be in the header before ADMEditDocument, which opens the note by it.
        ddt->GetHeader()->SaleDocId = nota.SaleDocId;
        ddt->SetOperations(1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0);
        ddt->SetConfirmOperations(0);
        // From here on this flag holds the result of both opening and saving; a note that did not
        // open skips the save but still passes through the unlocking below.
        bool salvato = ddt->ADMEditDocument();
        // The note is saved as it stands: its amounts are not calculated again.
        erp::TSaleDocSummary* totali = ddt->GetSummary();
        DataObj* const importi[] = {&totali->GoodsAmount,       &totali->DiscountAmount,
                                    &totali->TaxableAmount,     &totali->StampsCharges,
                                    &totali->CollectionCharges, &totali->PayableAmount};
        // Locked before the save and unlocked after it, so that the six totals keep their stored
        // values.
        for (DataObj* importo : importi) importo->SetValueLocked(true);
        ddt->SetExecuteTotal(0);
        ddt->SetWarningOnEmptyValue(0);
        if (salvato) {
            // The operations the libraries offer on this note are left out of this save but
            // the contract: skipped, not unticked, so that no module takes back what it
            // posted for the note.
            CUpdateManager* operazioni = documento->GetUpdateManager();
            operazioni->Prepare();
            // The manager gives its tags in capitals.
            for (const std::string& tag : operazioni->GetTags())
                if (!EqualNoCase(tag, kContrattoRizezudu) && !EqualNoCase(tag, kIssueTag) &&
                    !EqualNoCase(tag, kGoodsPostingTag))
                    SkipOperationForNextSave(*operazioni, tag);
            salvato = ddt->ADMSaveDocument();
        }
        // Done on success and on failure alike, before the result is examined, because the same
        // document is used for the next note.
        for (DataObj* importo : importi) importo->SetValueLocked(false);
        if (!salvato) {
            // The document's own messages go first, so the log shows the cause before the name of
            // the note.
            GetMessages()->Copy(*documento->GetMessages());
            Rifiuta(_TB("Contratto non ricostruito per il ") + riferimento);
            // One note that cannot be saved gives up the whole run, including the notes already
            // saved.
            return false;
        }
        ++m_nRicostruiti;
        OnDuringBatchExecute(&nota);
    }
    table.Close();
    return true;
}

// The movements that the run writes back (delivery, return, inventory) go; sales stay, for
// no inventory entry would bring them back.
bool BDRicostruzioneRizezudu::CancellaMovimenti() {
    TFreeLoanMoviments movimento;
    SqlTable table(&movimento, GetUpdatableSqlSession());
    // Opened with true because the rows are deleted through this table.
    table.Open(true);
    table.SelectAll();
    // The date range always applies; customers and items narrow it only when their selection is
    // chosen.
    Tra(table, movimento.PlantDate, "D", m_DataInizio, m_DataFine);
    if (m_Selection) Tra(table, movimento.Customer, "C", m_ClienteInizio, m_ClienteFine);
    if (m_SelArticoli) Tra(table, movimento.Item, "I", m_ArticoloInizio, m_ArticoloFine);
    table.AddSortColumn(movimento.Customer);
    table.AddSortColumn(movimento.PlantDate);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (Fermato()) return false;
        if (movimento.FreeLoanAction == DataEnum(lendtables::kFreeLoanSale)) continue;
        // Keyed by entry, entry line and item, the same three values AggiungiEntrata uses to find
        // the state again.
        Stato& stato =
            m_Stati[Chiave(movimento.EntryId, movimento.InvEntryLine, movimento.Item.GetString())];
        // Copied before the deletion: the inventory entries do not hold the returned flag or the
        // sale details, so they would be lost with the row.
        stato.reso = movimento.IsRendered;
        stato.sellId = movimento.SellId;
        stato.sellLine = movimento.SellLine;
        stato.sellNotes = movimento.SellNotes.GetString();
        table.Delete();
        // Deletions count as work, so a run that removes movements without finding entries to
        // replace them is still committed.
        ++m_nRicostruiti;
        OnDuringBatchExecute(&movimento);
    }
    table.Close();
    return true;
}

// Shared by the query on the entries and by the two joined queries for branches and lines, so that
// all three cover the same entries. A condition added to only one of them would leave the maps out
// of step.
void BDRicostruzioneRizezudu::FiltraEntrate(SqlTable& table, erp::TInventoryEntries& entrata) {
    if (m_Selection) Tra(table, entrata.CustSupp, "C", m_ClienteInizio, m_ClienteFine);
    Tra(table, entrata.PostingDate, "D", m_DataInizio, m_DataFine);
    const std::string causale = table.GetColumnName(entrata.Reason);
    // The outer brackets keep the three reasons together as one condition beside the date and
    // customer bounds.
    table.SetFilter("((" + causale + " = ?) OR (" + causale + " = ?) OR (" + causale + " = ?))");
    // Added in the order of the question marks in the filter.
    for (const char* name : {"R1", "R2", "R3"}) table.AddParam(name, entrata.Reason);
    table.SetParamValue("R1", m_DeliveryReason);
    table.SetParamValue("R2", m_ReturnReason);
    table.SetParamValue("R3", m_InventoryReason);
}

void BDRicostruzioneRizezudu::UnisciEntrate(SqlTable& table, DataObj& entryId,
                                            erp::TInventoryEntries& entrata,
                                            std::initializer_list<DataObj*> colonne) {
    // The joined record belongs to the caller and is linked by pointer, so it has to live as long
    // as the table is in use.
    table.AddJoin(&entrata);
    table.Open(false);
    for (DataObj* colonna : colonne) table.Select(*colonna);
    // Ties each row to its entry by the entry id; without this condition every row would be paired
    // with every entry.
    table.SetFilter(table.GetColumnName(entryId) + " = " + table.GetColumnName(entrata.EntryId));
    FiltraEntrate(table, entrata);
}

bool BDRicostruzioneRizezudu::RicostruisciMovimenti() {
    // Has to come before the loop below, which looks up the branch of each entry to form the
    // groups.
    if (!LeggiFiliali()) return false;
    erp::TInventoryEntries entrata;
    SqlTable table(&entrata, GetUpdatableSqlSession());
    table.Open(false);
    for (DataObj* colonna :
         std::initializer_list<DataObj*>{&entrata.EntryId, &entrata.CustSupp, &entrata.PostingDate,
                                         &entrata.DocNo, &entrata.Reason, &entrata.Notes})
        table.Select(*colonna);
    FiltraEntrate(table, entrata);
    table.AddSortColumn(entrata.CustSupp);
    // Dates ascend within each customer, so the entries of a branch are added in that order and
    // the latest one with a document number signs the notes.
    table.AddSortColumn(entrata.PostingDate);
    table.Query();
    // The entries of each branch go into its plants document together, saved once: the
    // document stores all the branch's rows at each save.
    std::vector<std::string> ordine;
    // The map finds a group by its key, while ordine remembers the sequence in which the groups
    // first appeared.
    std::map<std::string, Sede> sedi;
    for (; !table.IsEOF(); table.MoveNext()) {
        if (Fermato()) return false;
        // A disabled customer's goods are no longer followed.
        if (IsClienteDisabilitato(entrata.CustSupp)) continue;
        const auto trovata = m_Filiali.find(entrata.EntryId);
        // An entry with no branch row belongs to the customer's plants with an empty branch, whose
        // key is the customer code alone.
        const DataStr filiale = trovata != m_Filiali.end() ? trovata->second : DataStr();
        const std::string chiave = entrata.CustSupp.GetString() + filiale.GetString();
        // Inserts a group only if the key is new: customer "0042" with branch "01" gives "004201",
        // and later entries with that key join the same group.
        auto [it, nuova] = sedi.try_emplace(chiave);
        if (nuova) {
            ordine.push_back(chiave);
            it->second.cliente = entrata.CustSupp;
            it->second.filiale = filiale;
        }
        it->second.entrate.push_back(
            {entrata.EntryId, entrata.PostingDate, entrata.DocNo, entrata.Reason, entrata.Notes});
        OnDuringBatchExecute(&entrata);
    }
    table.Close();
    // No longer needed, since each group now carries its own branch.
    m_Filiali.clear();
    // The lines are loaded in one query before any plants document is opened, rather than entry by
    // entry.
    if (!LeggiRighe()) return false;
    // The block closes the plants document before the empty plants are looked for.
    if (!ordine.empty()) {
        ImpiantiSede impianti(this);
        if (!impianti) {
            Rifiuta(_TB("Impossibile aprire Sedi/Impianti."));
            return false;
        }
        // Each branch is read afresh before its rows are added: what a save has just stored
        // need not be read back.
        if (CAbstractFormDoc* documento = impianti->GetDocument())
            documento->SetReadBackAfterSave(false);
        // A branch that fails ends the run; the branches saved before it are not committed either.
        for (const std::string& chiave : ordine)
            if (!RicostruisciSede(*impianti, sedi[chiave])) return false;
    }
    m_Righe.clear();
    // Called even when there were no entries, because the deletion alone can leave plants empty.
    return TogliImpiantiVuoti();
}

// A company built by entering its documents afresh has plants only where goods went or a person
// put something: the run's sign alone keeps none. The sign is known by its mark, never by its
// text: notes a person typed that read like it are the person's.
bool BDRicostruzioneRizezudu::TogliImpiantiVuoti() {
    lendtables::TBranchPlants testa;
    SqlTable table(&testa, GetUpdatableSqlSession());
    table.Open(true);
    table.SelectAll();
    // Only the customer range limits this search. Dates and items do not, so plants outside the
    // rebuilt movements are examined too.
    if (m_Selection) Tra(table, testa.Customer, "C", m_ClienteInizio, m_ClienteFine);
    table.AddSortColumn(testa.CustomerBranch);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (Fermato()) return false;
        // Both conditions are needed: the notes carry the run's mark and still count as the
        // program's own.
        if (!testa.NotesSigned || !testa.IsProgramsOwn()) continue;
        if (!IsImpiantoVuoto(testa.CustomerBranch)) continue;
        table.Delete();
        ++m_nRicostruiti;
        OnDuringBatchExecute(&testa);
    }
    table.Close();
    return true;
}

bool BDRicostruzioneRizezudu::IsImpiantoVuoto(const DataStr& chiave) {
    SqlSession* session = GetUpdatableSqlSession();
    SqlConnection* company = session ? session->GetSqlConnection() : nullptr;
    // Without a connection the answer is "not empty", so that plants which could not be checked
    // are kept.
    if (!company) return false;
    // One row in any of the four tables is enough to keep the plants, which is why each query
    // stops at the first.
    for (const char* tabella :
         {TFreeLoanMoviments::GetStaticName(), lendtables::TBranchInterventions::GetStaticName(),
          lendtables::TBranchProducts::GetStaticName(),
          lendtables::TBranchAvailability::GetStaticName()})
        if (!company
                 ->Query(
                     std::string("SELECT 1 FROM ") + tabella + " WHERE CustomerBranch = ? LIMIT 1",
                     {chiave.GetString()})
                 .empty())
            return false;
    return true;
}

bool BDRicostruzioneRizezudu::LeggiFiliali() {
    m_Filiali.clear();
    lendtables::TFreeLoanMovBranch filiale;
    erp::TInventoryEntries entrata;
    SqlTable table(&filiale, GetUpdatableSqlSession());
    UnisciEntrate(table, filiale.Document_Id, entrata,
                  {&filiale.Document_Id, &filiale.MovimenBranch});
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (Fermato()) return false;
        // If an entry has several branch rows, the last one read counts.
        m_Filiali[filiale.Document_Id] = filiale.MovimenBranch;
    }
    return true;
}

bool BDRicostruzioneRizezudu::LeggiRighe() {
    m_Righe.clear();
    erp::TInventoryEntriesDetail riga;
    erp::TInventoryEntries entrata;
    SqlTable table(&riga, GetUpdatableSqlSession());
    UnisciEntrate(table, riga.EntryId, entrata,
                  {&riga.EntryId, &riga.Line, &riga.Item, &riga.IdNumber, &riga.Qty});
    // The item range applies to the lines, not to the entries: an entry with no line in the range
    // still reaches AggiungiEntrata but adds no movement.
    if (m_SelArticoli) Tra(table, riga.Item, "I", m_ArticoloInizio, m_ArticoloFine);
    // Sorting by entry and line lets the lines of each entry be added in their original order.
    table.AddSortColumn(riga.EntryId);
    table.AddSortColumn(riga.Line);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        if (Fermato()) return false;
        const std::string* descrizione = DescrizioneArticolo(riga.Item);
        // Goods that are not found among the loan articles are left out here, so they never become
        // movements.
        if (!descrizione) continue;
        m_Righe[riga.EntryId].push_back(
            {riga.EntryId, riga.Line, riga.Item, riga.IdNumber, riga.Qty, *descrizione});
    }
    return true;
}

bool BDRicostruzioneRizezudu::RicostruisciSede(ADMMovimentiRizezuduObj& impianti,
                                               const Sede& sede) {
    const std::string riferimento =
        _TB("cliente ") + sede.cliente.GetString() + _TB(" sede ") + sede.filiale.GetString();
    impianti.SedeRizezudu = sede.filiale;
    // Built in the same way as the group key in RicostruisciMovimenti: customer code followed by
    // branch code.
    const DataStr chiave(sede.cliente.GetString() + sede.filiale.GetString());
    // Another customer's or branch's plants under the same key would take these goods.
    lendtables::TRBranchPlants titolare(this);
    // Joined codes can coincide: customer "A1" with branch "2" and customer "A" with branch "12"
    // both give "A12".
    if (titolare.IsKeyOfAnother(chiave, sede.cliente, sede.filiale)) {
        Rifiuta(lendtables::TRBranchPlants::ForeignKeyMessage(chiave) + _TB(": ") + riferimento);
        return false;
    }
    lendtables::TBranchPlants* testa = impianti.GetHeader();
    // The key fields are filled before ADMEditDocument, which uses them to find existing plants.
    testa->Customer = sede.cliente;
    testa->Branch = sede.filiale;
    testa->CustomerBranch = chiave;
    // Existing plants are opened for editing, and a new document is started only when that does
    // not succeed.
    if (!impianti.ADMEditDocument()) {
        if (!impianti.ADMNewDocument()) {
            Rifiuta(_TB("Impossibile aprire Sedi/Impianti per il ") + riferimento);
            return false;
        }
        // The header is taken again after the new document is started, and its key is filled in
        // once more.
        testa = impianti.GetHeader();
        testa->Customer = sede.cliente;
        testa->Branch = sede.filiale;
        testa->CustomerBranch = chiave;
    }
    for (const Entrata& entrata : sede.entrate)
        if (!AggiungiEntrata(impianti, entrata)) return false;
    if (impianti.ADMSaveDocument()) {
        // Counts one for the branch, however many movements were added to it.
        ++m_nRicostruiti;
        return true;
    }
    if (impianti.GetDocument()) GetMessages()->Copy(*impianti.GetDocument()->GetMessages());
    Rifiuta(_TB("Sedi/Impianti non salvato per il ") + riferimento);
    return false;
}

bool BDRicostruzioneRizezudu::AggiungiEntrata(lendparts::ADMMovimentiRizezuduObj& impianti,
                                              const Entrata& entrata) {
    // The entry's reason selects the action. The entries were filtered by these three reasons, so
    // one of them matches; if two parameters hold the same reason, the later test wins, with
    // inventory last.
    DataEnum azione;
    if (entrata.Reason == m_DeliveryReason) azione = DataEnum(lendtables::kFreeLoanDelivery);
    if (entrata.Reason == m_ReturnReason) azione = DataEnum(lendtables::kFreeLoanReturn);
    if (entrata.Reason == m_InventoryReason) azione = DataEnum(lendtables::kFreeLoanInventory);
    // Set before any line is added, so the document knows the action when AddaLine is called.
    impianti.SetAzioneRizezudu(azione);
    lendtables::TBranchPlants* testa = impianti.GetHeader();
    // The run signs the notes with the last movement, unless they are a person's: those stay.
    if (!entrata.DocNo.IsEmpty() && testa->IsProgramsOwn()) {
        // Each entry with a number replaces the text of the one before, so the last such entry of
        // the branch is the one that stays.
        testa->Notes = _TB("Ultimo movimento: ") + entrata.DocNo.GetString();
        testa->NotesSigned = true;
    }

    const auto righe = m_Righe.find(entrata.EntryId);
    // Not an error: the entry had no loan article in the chosen range. The notes have been signed
    // by then all the same.
    if (righe == m_Righe.end()) return true;
    // Goes into EntryNotes to tell where the movement came from; Notes takes the text of the entry
    // itself.
    const DataStr nota(_TB("Mov. Magazzino del ") + entrata.PostingDate.FormatData() +
                       _TB("  Nr.Prot : ") + entrata.DocNo.GetString());
    // An entry without a date gets fiscal year 0.
    const DataInt anno = entrata.PostingDate.IsEmpty() ? 0 : entrata.PostingDate.Year();
    for (const RigaEntrata& riga : righe->second) {
        if (Fermato()) return false;
        TFreeLoanMoviments* movimento = impianti.AddaLine();
        if (!movimento) {
            Rifiuta(_TB("Impossibile aggiungere un movimento per il movimento di magazzino ") +
                    entrata.DocNo.GetString());
            return false;
        }
        movimento->FreeLoanAction = azione;
        // The customer, branch and key come from the header, so that each movement agrees with the
        // plants it is stored under.
        movimento->CustomerBranch = testa->CustomerBranch;
        movimento->Customer = testa->Customer;
        movimento->Branch = testa->Branch;
        movimento->Item = riga.Item;
        movimento->Description = riga.descrizione;
        movimento->IdNumber = riga.IdNumber;
        movimento->Qty = riga.Qty;
        movimento->PlantDate = entrata.PostingDate;
        movimento->FiscalYear = anno;
        movimento->Notes = entrata.Notes;
        // Together with the item, the entry id and line identify the movement, and a later run
        // finds its state by them.
        movimento->EntryId = riga.EntryId;
        movimento->InvEntryLine = riga.Line;
        movimento->EntryNotes = nota;
        // A sold or returned good stays so.
        const auto stato = m_Stati.find(Chiave(riga.EntryId, riga.Line, riga.Item.GetString()));
        // Movements that did not exist before the run have no saved state and keep the values of
        // the new line.
        if (stato != m_Stati.end()) {
            movimento->IsRendered = stato->second.reso;
            movimento->SellId = stato->second.sellId;
            movimento->SellLine = stato->second.sellLine;
            movimento->SellNotes = stato->second.sellNotes;
        }
        OnDuringBatchExecute(movimento);
    }
    return true;
}

const std::string* BDRicostruzioneRizezudu::DescrizioneArticolo(const DataStr& item) {
    // Misses are cached as well as hits, so each item code is looked up once in a run.
    auto [it, nuovo] = m_ArticoliRizezudu.try_emplace(item.GetString());
    if (nuovo) {
        // A copy, because FindRecord takes a pointer it may write through and item is const.
        DataStr codice = item;
        it->second.first = m_pHKLArticoliRizezudu->FindRecord(&codice) == TableReader::FOUND;
        if (it->second.first)
            it->second.second = m_pHKLArticoliRizezudu->GetRecord()->Description.GetString();
    }
    // Null means the item is not a loan article, while an article with an empty description still
    // gives a pointer. It points into the cache, so it must not be kept after the cache is
    // cleared; LeggiRighe copies the text.
    return it->second.first ? &it->second.second : nullptr;
}

bool BDRicostruzioneRizezudu::IsClienteDisabilitato(const DataStr& cliente) {
    // The answer is kept per customer, since many entries usually share one.
    auto [it, nuovo] = m_ClientiDisabilitati.try_emplace(cliente.GetString());
    if (nuovo) {
        erp::TRCustSupp clienti(this);
        // The record is examined only after it was found. A customer that is not found counts as
        // not disabled, so its entries are still rebuilt.
        it->second = clienti.FindRecord(DataEnum(erp::enums::CustSuppCustomer), cliente) ==
                         TableReader::FOUND &&
                     clienti.GetRecord()->Disabled;
    }
    return it->second;
}

}  // namespace lendbatches
