/*
 * Posts, updates and deletes the inventory entries for a sale document's empties, one entry for
 * each kind: delivery, return and one-way. The grid's header row keeps the id and date of each
 * kind's entry, in the database and in memory. RunBackground opens the host's inventory document
 * for the length of one step, and the private steps work on it through m_pBackground.
 * SetTipoMovimento comes before a posting, because the kind decides which rows are taken, which
 * reason and quantity they carry and which header columns are written.
 */
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"

#include <string>
#include <utility>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/DInventoryEntries.h"
#include "erp/inventory/HKLInventoryReasons.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TRItems.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/EmptiesKindColumns.h"
#include "qvserver/components/EntryDocumentFields.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlTable.h"

namespace hubparts {

IMPLEMENT_DYNAMIC(RegistrazioneMagazzinoVuoti, CObject)

namespace {

constexpr const char* kInventoryEntries = "ERP.Inventory.Documents.InventoryEntries";

// The stored grid header row with the keys of `keys`, selected on `table` over `row`.
void SelectTestaVuoti(SqlTable& table, hubtables::TGrigliaVuoti& row,
                      const hubtables::TGrigliaVuoti& keys) {
    table.Open(true);
    table.SelectAll();
    table.AddFilterParam(row.Document_Id, "P1");
    table.AddFilterParam(row.DocType, "P2");
    // The columns come from `row` and the values from `keys`, so a scratch record can be read
    // while the header in memory stays as it is.
    table.SetParamValue("P1", keys.Document_Id);
    table.SetParamValue("P2", keys.DocType);
    table.Query();
}

// Without a connection the entry counts as stored, so that RemoveEntry reports a failure rather
// than a deletion nobody could check.
bool IsEntryStored(const DataLng& id) {
    SqlConnection* connection = AfxGetDefaultSqlConnection();
    return !connection ||
           !connection
                ->Query(std::string("SELECT 1 FROM ") + erp::TInventoryEntries::GetStaticName() +
                            " WHERE EntryId = ?",
                        {static_cast<long long>(static_cast<long>(id))})
                .empty();
}

void Trace(const char* format, const SqlException& e) {
    AfxGetApplicationContext()->Log(cwsprintf(format, e.m_strError.c_str()));
}

}  // namespace

// Only the reason lookup and the two readers are created here; the other pointers are the caller's
// objects and must outlive this one.
RegistrazioneMagazzinoVuoti::RegistrazioneMagazzinoVuoti(CAbstractFormDoc* document,
                                                         erp::TSaleDoc* saleDoc,
                                                         hubtables::TGrigliaVuoti* testaVuoti,
                                                         DBTTestaVuoti* dbtTesta,
                                                         DBTRigheVuoti* dbtRighe)
    : m_pSaleDoc(saleDoc),
      m_pTestaVuoti(testaVuoti),
      m_pDBTTesta(dbtTesta),
      m_pDBTRighe(dbtRighe),
      m_pMessageDoc(document),
      m_pHKLReasons(std::make_unique<erp::HKLInventoryReasons>()),
      m_pTRItems(std::make_unique<erp::TRItems>(document)),
      m_pTRParameters(std::make_unique<hubtables::TRCalicoreDefault>(document)) {}

// Defined here, where the types held by the unique_ptr members are complete.
RegistrazioneMagazzinoVuoti::~RegistrazioneMagazzinoVuoti() = default;

// Delivery and return entries take the returnable rows, a one-way entry the one-way rows, so
// exactly one of the two flags is set. An unknown kind is stored too, but leaves the flags as they
// were.
void RegistrazioneMagazzinoVuoti::SetTipoMovimento(DataEnum kind) {
    m_TipoMovimento = kind;
    switch (kind.GetValue()) {
        case MOVIMENTO_VUOTI_CONSEGNA:
        case MOVIMENTO_VUOTI_RESO:
            m_IncludiNOPerdere = true;
            m_IncludiPerdere = false;
            break;
        case MOVIMENTO_VUOTI_A_PERDERE:
            m_IncludiPerdere = true;
            m_IncludiNOPerdere = false;
            break;
        default:
            TB_ASSERT(0, "RegistrazioneMagazzinoVuoti::SetTipoMovimento");
    }
}

// Run at the start of each new posting. It also drops a movement date set earlier, so a new entry
// is dated by the sale document; only the update of an existing entry still sees such a date.
void RegistrazioneMagazzinoVuoti::PreparaAmbiente() {
    m_DataMovimento.Clear();
    m_IdMovimento.Clear();
}

// The caller has put the entry id in the header, because both the fetch and the check for a stored
// entry go by it.
bool RegistrazioneMagazzinoVuoti::RemoveEntry(erp::ADMTransactionsInventoryObj& background) {
    // Only an entry that is there and refuses fails: one deleted by hand already is gone.
    if (!background.ADMFetchDocument()) return !IsEntryStored(background.GetHeader()->EntryId);
    return background.ADMDeleteDocument();
}

// Works on a background document of its own and does not touch m_pBackground or the grid header:
// clearing the id kept there is up to the caller. False also when the inventory document cannot be
// opened.
bool RegistrazioneMagazzinoVuoti::DeleteEntry(CAbstractFormDoc* caller, const DataLng& id) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    if (!manager) return false;
    auto* background = dynamic_cast<erp::ADMTransactionsInventoryObj*>(
        manager->RunADMDocument(erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
                                "BackGround", kInventoryEntries, caller));
    if (!background) return false;
    bool deleted = false;
    try {
        background->GetHeader()->EntryId = id;
        deleted = RemoveEntry(*background);
    } catch (...) {
        // Closed before the exception goes on, otherwise the background document would stay open.
        manager->CloseADMDocument(background);
        throw;
    }
    manager->CloseADMDocument(background);
    return deleted;
}

// The grid header is read and written on the calling document's updatable session; null without
// such a document.
SqlSession* RegistrazioneMagazzinoVuoti::GetSession() const {
    return m_pMessageDoc ? m_pMessageDoc->GetUpdatableSqlSession() : nullptr;
}

// Runs `step` with m_pBackground open and returns its result; the pointer holds only while the
// step runs. The step is run even when the document could not be opened, so each step tests
// m_pBackground itself and reports the failure, or succeeds when it has nothing to post.
bool RegistrazioneMagazzinoVuoti::RunBackground(const std::function<bool()>& step) {
    CTbCommandManager* manager = AfxGetTbCmdManager();
    if (!manager) return step();
    m_pBackground = dynamic_cast<erp::ADMTransactionsInventoryObj*>(
        manager->RunADMDocument(erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
                                "BackGround", kInventoryEntries, m_pMessageDoc));
    // The entry's lines name grid rows, not lines of the document: the hooks that value an entry
    // from the document lines it names leave this one as posted.
    if (auto* entries = dynamic_cast<erp::DInventoryEntries*>(
            m_pBackground ? m_pBackground->GetDocument() : nullptr))
        entries->m_nEntryState = erp::DInventoryEntries::kKeepLineValues;
    const auto close = [this, manager] {
        if (m_pBackground) manager->CloseADMDocument(m_pBackground);
        // Reset so that a later call, such as CopiaMessaggi, finds null and not a closed document.
        m_pBackground = nullptr;
    };
    try {
        const bool done = step();
        close();
        return done;
    } catch (...) {
        close();
        throw;
    }
}

bool RegistrazioneMagazzinoVuoti::RegistraMovimentoVuoti() {
    return RunBackground([this] { return RegistraMovMagPrimario(); });
}

// Also serves a grid that has no entry of this kind yet: AggiornaMovMagPrimario then posts a new
// one.
bool RegistrazioneMagazzinoVuoti::AggiornaMovimentoVuoti() {
    return RunBackground([this] { return AggiornaMovMagPrimario(); });
}

// Works only inside a RunBackground step, since the messages belong to the background document and
// are gone once it closes.
void RegistrazioneMagazzinoVuoti::CopiaMessaggi() {
    if (!m_pBackground || !m_pMessageDoc) return;
    m_pMessageDoc->GetMessages()->Copy(*m_pBackground->GetDocument()->GetMessages(), 1, "", "");
}

// The host's own messages come first, as they hold the cause; the general error follows.
void RegistrazioneMagazzinoVuoti::SegnalaErrore() {
    CopiaMessaggi();
    if (!m_pMessageDoc) return;
    m_pMessageDoc->GetMessages()->Add(
        SourceStrings::Load("RegistraMovMagVuoti",
                            "Errore nella registrazione di magazzino dei vuoti"),
        CMessages::MSG_ERROR);
}

bool RegistrazioneMagazzinoVuoti::RegistraMovMagPrimario() {
    PreparaAmbiente();
    // Tested before the background document, so that an empty grid succeeds even when none could
    // be opened. The header is still written, with an empty id and date.
    if (!m_pDBTRighe || m_pDBTRighe->GetSize() == 0) {
        // Nothing posted: the empty id goes without the date of an earlier posting.
        m_DataRegistrazione.Clear();
        return RegistrazioneEffettuataConSuccesso();
    }
    if (!m_pBackground || !m_pSaleDoc || !m_pTestaVuoti || !m_pBackground->ADMNewDocument()) {
        SegnalaErrore();
        return false;
    }
    CDiagnostic* messages = m_pBackground->GetDocument()->GetMessages();
    messages->StartSession();
    // The header goes before the lines: they copy its entry id and posting date, and the choice of
    // rows compares its reason.
    AssegnaDatiTestaMovMag();
    const int lines = RiempiRigheMovMag();
    // An entry without lines would move nothing and no grid would know it: it is not saved.
    const bool saved = lines == 0 || m_pBackground->ADMSaveDocument();
    // Ended before the result is looked at, so that the failing way closes the message session
    // too.
    messages->EndSession();
    if (!saved) {
        SegnalaErrore();
        return false;
    }
    CopiaMessaggi();
    if (lines == 0) {
        // Filling the header has already set the posting date, so it is cleared along with the id.
        m_IdMovimento.Clear();
        m_DataRegistrazione.Clear();
    } else {
        // The save may have given the entry another id than the one it was prepared with.
        m_IdMovimento = m_pBackground->GetHeader()->EntryId;
    }
    return RegistrazioneEffettuataConSuccesso();
}

bool RegistrazioneMagazzinoVuoti::RegistrazioneEffettuataConSuccesso() {
    return AggiornaTestaVuoti(m_TipoMovimento);
}

// Sets the kind but not the two include flags, which only SetTipoMovimento works out. Without a
// grid header there is nothing to write and the call succeeds; a kind without columns fails.
bool RegistrazioneMagazzinoVuoti::AggiornaTestaVuoti(DataEnum kind) {
    m_TipoMovimento = kind;
    if (!m_pTestaVuoti) return true;
    if (!ColumnsOfKind(*m_pTestaVuoti, kind).id) {
        TB_ASSERT(0, "RegistrazioneMagazzinoVuoti::AggiornaTestaVuoti");
        return false;
    }
    return WriteEntryHeader(kind, m_IdMovimento, m_DataRegistrazione,
                            "RegistrazioneMagazzinoVuoti::AggiornaTestaVuoti failed : %s\n");
}

// Writes the id and date of one kind's entry to the stored header row first and to memory after
// it, so that a database error leaves memory at the old values. An empty id and date make the grid
// forget the entry.
bool RegistrazioneMagazzinoVuoti::WriteEntryHeader(DWORD kind, const DataLng& id,
                                                   const DataDate& date, const char* traceFormat) {
    try {
        hubtables::TGrigliaVuoti row;
        SqlTable table(&row, GetSession());
        SelectTestaVuoti(table, row, *m_pTestaVuoti);
        // A header that is not stored counts as success, and the record in memory is left alone as
        // well.
        if (table.IsEOF()) return true;
        table.Edit();
        // The pointers lead into `row`, the record bound to the table, so what is assigned through
        // them is what Update writes.
        const EmptiesKindColumns stored = ColumnsOfKind(row, kind);
        *stored.date = date;
        *stored.id = id;
        table.Update();
        table.Close();
    } catch (const SqlException& e) {
        Trace(traceFormat, e);
        return false;
    }
    const EmptiesKindColumns memory = ColumnsOfKind(*m_pTestaVuoti, kind);
    *memory.date = date;
    *memory.id = id;
    return true;
}

void RegistrazioneMagazzinoVuoti::ImpostaTestaPerTipoMovimento(erp::TInventoryEntries* header) {
    const EmptiesKindColumns columns = ColumnsOfKind(*m_pTestaVuoti, m_TipoMovimento);
    if (!columns.reason) {
        TB_ASSERT(0, "RegistrazioneMagazzinoVuoti::ImpostaTestaPerTipoMovimento");
        return;
    }
    header->Reason = *columns.reason;
}

void RegistrazioneMagazzinoVuoti::AssegnaDatiTestaMovMag() {
    if (!m_pBackground || m_pBackground->ADMIsAborted()) return;
    erp::TInventoryEntries* header = m_pBackground->GetHeader();
    const erp::TSaleDoc& sale = *m_pSaleDoc;
    // The reason must be in the header first: the lookup below searches by it, and the storage and
    // specificators come from the record it finds.
    ImpostaTestaPerTipoMovimento(header);
    // A reason not found leaves the lookup's record at its defaults: no presets.
    m_pHKLReasons->FindRecord(&header->Reason);
    const erp::TInventoryReasons& reason = *m_pHKLReasons->GetRecord();

    // The storage of the reason wins; the sale document's is used only when the reason has none.
    header->Storage = reason.Storage.IsEmpty() ? sale.Storage : reason.Storage;
    header->PostingDate = sale.DocumentDate;
    header->DocumentDate = sale.DocumentDate;
    header->CustSupp = sale.CustSupp;
    header->Language = sale.Language;
    header->DocNo = sale.DocNo;
    header->Notes = "Movimento vuoti";
    CopyEntryDocumentFields(*header, sale, reason);
    // Phase 1 takes its storage from the grid header, while its specificator and all of phase 2
    // come from the reason.
    header->StoragePhase1 = m_pTestaVuoti->StoragePhase1;
    header->SpecificatorTypePhase1 = reason.SpecificatorTypePhase1;
    header->SpecificatorPhase1 = reason.SpecificatorPhase1;
    header->StoragePhase2 = reason.StoragePhase2;
    header->SpecificatorTypePhase2 = reason.SpecificatorTypePhase2;
    header->SpecificatorPhase2 = reason.SpecificatorPhase2;
    // The two documents use different enumerations, so the value is mapped; whatever is not a
    // customer becomes a supplier.
    header->CustSuppType = sale.CustSuppType.GetValue() == erp::enums::CustSuppCustomer
                               ? erp::enums::InventoryCustSuppCustomer
                               : erp::enums::InventoryCustSuppSupplier;
    // Last, because it may replace the posting date set above.
    AssegnaDatiTestaAlternativi(header, m_pSaleDoc);
}

// A movement date, when set, overrides the posting date. The date chosen is also kept in
// m_DataRegistrazione, from where it reaches the grid header once the entry is saved.
void RegistrazioneMagazzinoVuoti::AssegnaDatiTestaAlternativi(erp::TInventoryEntries* header,
                                                              erp::TSaleDoc*) {
    m_DataRegistrazione = m_DataMovimento.IsEmpty() ? header->PostingDate : m_DataMovimento;
    header->PostingDate = m_DataRegistrazione;
}

int RegistrazioneMagazzinoVuoti::RiempiRigheMovMag() {
    erp::TInventoryEntries* header = m_pBackground->GetHeader();
    int lineNo = 1;
    for (int i = 0; i < m_pDBTRighe->GetSize(); ++i) {
        hubtables::TGrigliaVuotiDetail* row = m_pDBTRighe->GetDetailVuoti(i);
        if (!row || !row->IsStorable()) continue;
        // A one-way row needs m_IncludiPerdere, a returnable one m_IncludiNOPerdere.
        if (row->IsOneWay ? !m_IncludiPerdere : !m_IncludiNOPerdere) continue;
        // A row without a returned quantity has no place under the return reason, nor one without
        // a delivered quantity under the delivery reason. The test goes by the header's reason,
        // not by the kind.
        if (row->TotalReturnedQty.IsEmpty() && header->Reason == m_pTestaVuoti->ReturnReason)
            continue;
        if (row->TotalDeliveredQty.IsEmpty() && header->Reason == m_pTestaVuoti->DeliveryReason)
            continue;
        AssegnaDatiLineMovMag(lineNo, m_pSaleDoc, row, header);
        ++lineNo;
    }
    return lineNo - 1;
}

void RegistrazioneMagazzinoVuoti::AssegnaDatiLineMovMag(int lineNo, erp::TSaleDoc* saleDoc,
                                                        hubtables::TGrigliaVuotiDetail* row,
                                                        erp::TInventoryEntries* header) {
    erp::TInventoryEntriesDetail* line = m_pBackground->AddLine();
    if (!line) return;
    line->EntryId = header->EntryId;
    // Provisional for a new entry: RegistraMovMagPrimario reads the id again after the save.
    m_IdMovimento = header->EntryId;
    line->PostingDate = header->PostingDate;
    line->Line = lineNo;
    line->Item = row->Empty;
    if (m_pTRItems->FindRecord(row->Empty) == TableReader::FOUND)
        line->UoM = m_pTRItems->GetRecord()->BaseUoM;
    // Sets the unit value, which the next call multiplies by the quantity, so the two cannot
    // change places.
    UpdateCampiLine(line, row);
    ImpostaRighePerTipoMovimento(line, row);
    line->SaleDocId = saleDoc->SaleDocId;
    line->SaleDocLine = int(row->Line);
    line->SaleDocType = saleDoc->DocumentType;
}

// Picks the line's unit value. The tests run in rising priority and the last one that holds wins:
// with a market value of 2.00, a deposit of 3.00 and both switches on, the line gets 3.00. The
// market value also stays when no switch is on or there is no parameters record. The base price
// relies on the caller having just looked up this row's item in m_pTRItems.
void RegistrazioneMagazzinoVuoti::UpdateCampiLine(erp::TInventoryEntriesDetail* line,
                                                  hubtables::TGrigliaVuotiDetail* row) {
    line->UnitValue = row->MarketListValue;
    if (m_pTRParameters->FindRecord() != TableReader::FOUND) return;
    const hubtables::TCalicoreDefault& parameters = *m_pTRParameters->GetRecord();
    if (parameters.MarketListDelivery) line->UnitValue = row->MarketListValue;
    if (parameters.DepositDelivery) line->UnitValue = row->DepositValue;
    // The reader holds the row's item, or its defaults (a base price of 0) when not found.
    if (parameters.BasePriceDelivery) line->UnitValue = m_pTRItems->GetRecord()->BasePrice;
}

// Sets the quantity by kind and the amount from it: 12 pieces at a unit value of 0.50 give 6.00.
// An unknown kind takes the delivered quantity with the grid's own market amount, and skips the
// multiplication.
void RegistrazioneMagazzinoVuoti::ImpostaRighePerTipoMovimento(
    erp::TInventoryEntriesDetail* line, hubtables::TGrigliaVuotiDetail* row) {
    switch (m_TipoMovimento.GetValue()) {
        case MOVIMENTO_VUOTI_CONSEGNA:
        case MOVIMENTO_VUOTI_A_PERDERE:
            line->Qty = row->TotalDeliveredQty;
            break;
        case MOVIMENTO_VUOTI_RESO:
            line->Qty = row->TotalReturnedQty;
            break;
        default:
            TB_ASSERT(0, "RegistrazioneMagazzinoVuoti::ImpostaRighePerTipoMovimento");
            line->Qty = row->TotalDeliveredQty;
            line->LineAmount = row->MarketListTaxAmount;
            return;
    }
    line->LineAmount = line->Qty.GetValue() * line->UnitValue.GetValue();
}

// Brings the entry of the current kind in line with the grid. Without a stored header row nothing
// is done; without an entry id a new entry is posted; otherwise the entry is opened, its lines are
// rebuilt, and it is saved, or deleted when no line is left.
bool RegistrazioneMagazzinoVuoti::AggiornaMovMagPrimario() {
    if (!m_pBackground || !m_pTestaVuoti) return false;
    const DWORD kind = m_TipoMovimento.GetValue();
    const EmptiesKindColumns columns = ColumnsOfKind(*m_pTestaVuoti, kind);
    if (!columns.id) {
        TB_ASSERT(0, "RegistrazioneMagazzinoVuoti::AggiornaMovMagPrimario");
        return false;
    }
    constexpr const char* kTrace =
        "RegistrazioneMagazzinoVuoti::AggiornaMovMagPrimario failed : %s\n";
    // Only asks whether the header row is stored, before any entry is touched; WriteEntryHeader
    // selects the row again for the write.
    try {
        hubtables::TGrigliaVuoti row;
        SqlTable table(&row, GetSession());
        SelectTestaVuoti(table, row, *m_pTestaVuoti);
        if (table.IsEOF()) return true;
    } catch (const SqlException& e) {
        Trace(kTrace, e);
        return false;
    }
    // Copies, because the columns point into the header record in memory, which WriteEntryHeader
    // changes.
    const DataStr reason = *columns.reason;
    const DataLng id = *columns.id;
    if (id.IsEmpty()) return RegistraMovMagPrimario();

    // The id names the entry to open, so it is set before ADMEditDocument.
    m_pBackground->GetHeader()->EntryId = id;
    m_pBackground->GetReasonRecord()->Reason = reason;
    // Works out the include flags again from the kind, since AggiornaTestaVuoti can change the
    // kind alone.
    SetTipoMovimento(m_TipoMovimento);
    if (!m_pBackground->ADMEditDocument()) {
        SegnalaErrore();
        return false;
    }
    // The lines are rebuilt and not matched one by one: a row gone from the grid leaves no line
    // behind, and numbering starts again at 1.
    m_pBackground->GetLinesDBT()->RemoveAll();
    AssegnaDatiTestaMovMag();
    if (RiempiRigheMovMag() == 0) {
        // No container left to move: the entry goes, and the grid forgets it only when it went.
        if (!m_pBackground->ADMFetchDocument() || !m_pBackground->ADMDeleteDocument()) {
            SegnalaErrore();
            return false;
        }
        return WriteEntryHeader(kind, DataLng(), DataDate(), kTrace);
    }
    if (!m_pBackground->ADMSaveDocument()) {
        SegnalaErrore();
        return false;
    }
    // The entry keeps its id; only the date may have changed.
    return WriteEntryHeader(kind, id, m_DataRegistrazione, kTrace);
}

// Deletes the posted entries of the chosen kinds. With `oldRecord` the ids come from the header's
// old record, and then only that record is cleared, not the stored row.
bool RegistrazioneMagazzinoVuoti::DeleteMovimentoVuoti(DataBool oldRecord, SelVuotiType selection) {
    if (!m_pDBTTesta) return false;
    const bool useOld = oldRecord;
    auto* testa = dynamic_cast<hubtables::TGrigliaVuoti*>(useOld ? m_pDBTTesta->GetOldRecord()
                                                                 : m_pDBTTesta->GetRecord());
    if (!testa) return false;
    const std::pair<DWORD, SelVuotiType> kinds[] = {
        {MOVIMENTO_VUOTI_CONSEGNA, SEL_VUOTI_CONSEGNA},
        {MOVIMENTO_VUOTI_RESO, SEL_VUOTI_RESO},
        {MOVIMENTO_VUOTI_A_PERDERE, SEL_VUOTI_A_PERDERE}};
    std::vector<DWORD> posted;
    for (const auto& [kind, selected] : kinds)
        if ((selection == SEL_VUOTI_ALL || selection == selected) &&
            !ColumnsOfKind(*testa, kind).id->IsEmpty())
            posted.push_back(kind);
    // Kinds without an id have no entry; when none is left, the call succeeds without opening the
    // inventory document.
    if (posted.empty()) return true;
    return RunBackground([&] { return CancellaMovimenti(*testa, posted, useOld); });
}

// Tries each kind even after another one was refused, and returns false if one failed. The id and
// date are cleared only for entries that were really deleted.
bool RegistrazioneMagazzinoVuoti::CancellaMovimenti(hubtables::TGrigliaVuoti& testa,
                                                    const std::vector<DWORD>& kinds,
                                                    bool memoryOnly) {
    if (!m_pBackground) {
        SegnalaErrore();
        return false;
    }
    CDiagnostic* messages = m_pBackground->GetDocument()->GetMessages();
    messages->StartSession();
    bool deleted = true;
    try {
        hubtables::TGrigliaVuoti row;
        SqlTable table(&row, GetSession());
        SelectTestaVuoti(table, row, testa);
        const bool found = !table.IsEOF();
        for (const DWORD kind : kinds) {
            const EmptiesKindColumns columns = ColumnsOfKind(testa, kind);
            m_pBackground->GetHeader()->EntryId = *columns.id;
            m_pBackground->GetReasonRecord()->Reason = *columns.reason;
            // An entry that is still there keeps its id: it still moves the stock.
            if (!m_pBackground->ADMFetchDocument() || !m_pBackground->ADMDeleteDocument()) {
                deleted = false;
                continue;
            }
            if (!memoryOnly && found) {
                // Saved kind by kind, so that the id of an entry already deleted is cleared even
                // when a later one is refused.
                table.Edit();
                const EmptiesKindColumns stored = ColumnsOfKind(row, kind);
                stored.date->Clear();
                stored.id->Clear();
                table.Update();
            }
            // Memory follows the stored row: if the update throws, this kind's id stays here.
            columns.date->Clear();
            columns.id->Clear();
        }
        table.Close();
    } catch (const SqlException& e) {
        // A database error ends the loop, so the kinds not yet reached keep both their entry and
        // their id.
        Trace("RegistrazioneMagazzinoVuoti::DeleteMovimentoVuoti failed : %s\n", e);
        deleted = false;
    }
    messages->EndSession();
    if (!deleted) SegnalaErrore();
    return deleted;
}

}  // namespace hubparts
