// The rows of a run and the records they become.
#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCompany.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TRCustSupp.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TUInventoryEntriesDetail.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocShipping.h"
#include "erp/purchases/TRPurchaseDocShipping.h"
#include "qvteleaccise/batchdocuments/AlcoppRecord.h"
#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/dbl/BaseUnits.h"
#include "qvteleaccise/dbl/TAcciseBranchesAddOn.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TCustSuppAccise.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TProtocolliRegistro.h"
#include "qvteleaccise/dbl/TRCustSuppAccise.h"
#include "qvteleaccise/dbl/TRavvedimenti.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTAInvEntriesDetailAddOn.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "qvteleaccise/dbl/TUProtocolliRegistro.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRowView.h"
#include "tboledb/SqlStatement.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlText.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/dbl/TVersamentoAccisa.h"

namespace excisebatches {

namespace {
// The value packs the enum's tag in the high 16 bits and the item in the low 16: 150 * 65536 + 0 =
// 9830400, and the credit note is item 2 of the same tag.
constexpr DWORD kBollaDiCarico = 9830400;  // 150:0
constexpr DWORD kNotaDiCredito = 9830402;  // 150:2
constexpr WORD kSottoGaranzia = 1;         // item of 7017
constexpr WORD kPerGradiPlato = 1;         // item of 7004: excise by degrees Plato
// Zero already written with the five decimals of the litre fields, for the places where no
// quantity is computed.
constexpr std::string_view kZeroLitri = "0.00000";

std::string Numero(double value, int decimals) {
    return AlcoppRecord::Number(value, decimals);
}

// For these document codes the number is written twice in a line's record, in field 19 and again
// in field 21.
bool ConNumeroDocumento(std::string_view documento) {
    return documento == "DSC" || documento == "XAB" || documento == "DSN";
}

std::string_view PosizioneFiscale(const DataEnum& position) {
    static constexpr std::string_view kPosizioni[] = {"001", "002", "003", "004"};
    // The item is the index in the table, so item 1 gives "002"; an item past the fourth gives an
    // empty field instead of reading beyond the array.
    const WORD item = position.GetItemValue();
    return item < std::size(kPosizioni) ? kPosizioni[item] : std::string_view();
}

// Items 1 and 2, written "N" and "C", are also the ones for which CampiRiga fills the two
// packaging fields. An unknown item leaves the field empty.
std::string_view TipoDeposito(const DataEnum& storeType) {
    switch (storeType.GetItemValue()) {
        case 0:
            return "S";
        case 1:
            return "N";
        case 2:
            return "C";
        default:
            return "";
    }
}

// The dates of [from, to] as the filters of a query on `column`.
void FiltraDate(SqlTable& table, DataDate& column, const DataDate& from, const DataDate& to) {
    // Both ends are included, so passing one date twice, as ApriRavvedimenti does, selects that
    // date alone.
    table.AddFilterColumn(column, ">=");
    table.AddParam("D1", column);
    table.AddFilterColumn(column, "<=");
    table.AddParam("D2", column);
    table.SetParamValue("D1", from);
    table.SetParamValue("D2", to);
}
}  // namespace

// The offset is taken after the append, so it marks where the record ends: records of 80 and 75
// bytes give 80 and 155. Write_FileRecords cuts the text at these points when the file must be
// split.
void BDExportDogana::ParteRegistro::Aggiungi(const AlcoppRecord& record) {
    record.AppendTo(righe);
    fine.push_back(righe.size());
}

// The registers take their parts of the file in the order of their references. The period's
// lines are walked once for all of them: each line goes to the register of its reason's type
// and is numbered there in the walk's order; the parts are written when the walk is over.
void BDExportDogana::ApriRegistri() {
    std::size_t registri = 0;
    {
        excisetables::TRegistri registro;
        SqlTable table(&registro);
        table.Open(false);
        table.SelectAll();
        table.AddSortColumn(registro.RegisterRef);
        table.Query();
        for (; !table.IsEOF(); table.MoveNext(), ++registri) {
            // Parts left by an earlier call are used again with their record and buffers; a new
            // one is added only when the registers outnumber them.
            if (registri == m_Parti.size()) m_Parti.emplace_back();
            ParteRegistro& parte = m_Parti[registri];
            if (parte.registro)
                *parte.registro = registro;
            else
                parte.registro = std::make_unique<excisetables::TRegistri>(registro);
            // A part used again still holds the lines, offsets and duties of the earlier call,
            // which would otherwise be exported a second time.
            parte.righe.clear();
            parte.fine.clear();
            parte.somme.clear();
        }
        table.Close();
    }
    // Drops the parts left over when an earlier call had more registers. The size must not change
    // after this point, because perTipo keeps pointers to the elements.
    m_Parti.resize(registri);
    const std::string& deposito = m_pDefault->DutyRepository.GetString();
    // One record built again for each line, keeping the room of its fields.
    AlcoppRecord record(deposito, m_DataGiacenza, 'C');
    std::map<std::string, ParteRegistro*, MinoreSenzaMaiuscole> perTipo;
    for (ParteRegistro& parte : m_Parti) {
        const excisetables::TRegistri& registro = *parte.registro;
        // emplace keeps the first entry of a key: when two registers have the same type, the
        // period's lines go to the one that comes first by reference.
        perTipo.emplace(registro.RegisterType.GetString(), &parte);
        // The stock record enters the part before the walk starts, so it stands ahead of the
        // register's period lines. Register type "X", the one of the stamps, has no stock record.
        if (!m_OnlyGiacenza || registro.RegisterType == "X") continue;
        record.Start(deposito, m_DataGiacenza, 'C');
        if (Set_FileRecord_Giacenza(registro, m_DataGiacenza, record)) parte.Aggiungi(record);
    }

    // This creates m_pRiga, so the reference to the current row can be taken only afterwards.
    LeggiRighePeriodo();
    cratestables::TAccisaDocumenti& corrente = *m_pRiga;
    m_pRighe->ForEachRow([&] {
        if (Fermato()) return false;
        const cratestables::TAccisaArticolo* articolo = nullptr;
        const excisetables::TCausaliAccise* causale = CausaleDaRegistrare(corrente, articolo);
        if (!causale) return true;
        const auto found = perTipo.find(causale->RegisterType.GetString());
        if (found == perTipo.end()) return true;
        ParteRegistro& parte = *found->second;
        // These three members are the context of the current line: CampiRiga, CheckScarico,
        // Set_FileRecord_Scarico and SommaAccisa read them instead of taking arguments. They must
        // be set before any of those calls.
        m_pRegistro = parte.registro.get();
        m_pCausale = causale;
        m_pArticolo = articolo;
        record.Start(deposito, corrente.PostingDate, 'C');
        // The line's own record goes before its discharge for two reasons: it takes the earlier
        // register number, and building it asks for the document's payment, without which
        // CheckScarico finds nothing.
        if (Set_FileRecord_C(corrente, record)) parte.Aggiungi(record);
        // A discharge once sent goes with its line whatever its payment says now.
        if (!corrente.SentDischarge.IsEmpty() || CheckScarico(corrente)) {
            record.Start(deposito, corrente.PostingDate, 'C');
            if (Set_FileRecord_Scarico(corrente, record)) parte.Aggiungi(record);
        }
        // The duty is set aside with the register's part and reaches m_TeleAcciseArray after the
        // walk, so the sums are added in the order of the registers.
        parte.somme.push_back(SommaAccisa(corrente));
        OnDuringBatchExecute(&corrente);
        return true;
    });
    // The context is emptied when the walk ends, so that no later call works on the last line by
    // mistake.
    m_pRegistro = nullptr;
    m_pCausale = nullptr;
    m_pArticolo = nullptr;
    // The table was built on the row object, so it goes first and the row after it.
    m_pRighe.reset();
    m_pRiga.reset();

    // Writing here, and not during the walk, keeps each register's lines together in the file
    // although the walk meets them mixed by date. The file may be split in the middle of a part.
    for (ParteRegistro& parte : m_Parti) {
        Write_FileRecords(KIND_C, parte.righe, parte.fine, m_Rettifica);
        for (const TeleAcciseArrayElem& somma : parte.somme)
            m_TeleAcciseArray.Somma(somma.tribute, somma.date, somma.amount);
        OnDuringBatchExecute(parte.registro.get());
    }
}

// Sets up the period's lines without running the query: ApriRegistri does that with ForEachRow.
// The sort by date, document and line decides the register numbers, so changing it changes which
// line gets which number.
void BDExportDogana::LeggiRighePeriodo() {
    m_pRiga = std::make_unique<cratestables::TAccisaDocumenti>();
    m_pRighe = std::make_unique<SqlTable>(m_pRiga.get());
    cratestables::TAccisaDocumenti& riga = *m_pRiga;
    SqlTable& table = *m_pRighe;
    table.Open(false);
    table.SelectAll();
    FiltraDate(table, riga.PostingDate, m_DataDa, m_DataA);
    table.AddSortColumn(riga.PostingDate);
    table.AddSortColumn(riga.Document_Id);
    table.AddSortColumn(riga.Line);
    // Comes last because it takes table and column names from the row created above.
    PreparaDocumenti();
}

namespace {
// A record's column as the SQL of its table writes it, optionally qualified by an alias.
std::string Colonna(const SqlRecord& record, const DataObj& column, const char* alias = "") {
    // The name is looked up by the address of the column object, so the column must be a member of
    // the very record passed with it.
    const std::string name = QuoteSqlName(record.GetColumnName(&column));
    return *alias ? std::string(alias) + "." + name : name;
}
}  // namespace

// The payment rows and heads of the period's documents, read at once: a query for each
// document would cost more than the records it gives.
void BDExportDogana::PreparaDocumenti() {
    // One query fills both maps. The inner SELECT DISTINCT gives each document once however many
    // lines it has, and the LEFT JOINs keep those without a payment or a head.
    m_Versamenti.clear();
    m_VersamentiPeriodo.clear();
    m_Testate.clear();
    const cratestables::TAccisaDocumenti& riga = *m_pRiga;
    cratestables::TVersamentoAccisa versamento;
    erp::TPurchaseDoc testa;
    DataLng documento;
    // The reads below go by position: 0 is the document, 1 the payment's rowid, 2 to 4 its
    // columns, 5 the head's rowid, 6 to 8 its columns. A column added here shifts the numbers
    // there.
    const std::string sql =
        "SELECT d.Document_Id, p.rowid, " + Colonna(versamento, versamento.VerbalDoc, "p") + ", " +
        Colonna(versamento, versamento.DischargeDoc, "p") + ", " +
        Colonna(versamento, versamento.DischargeNo, "p") + ", t.rowid, " +
        Colonna(testa, testa.DocNo, "t") + ", " + Colonna(testa, testa.DocumentDate, "t") + ", " +
        Colonna(testa, testa.Supplier, "t") + " FROM (SELECT DISTINCT " +
        Colonna(riga, riga.Document_Id) + " AS Document_Id FROM " +
        QuoteSqlName(riga.GetTableName()) + " WHERE " + Colonna(riga, riga.PostingDate) +
        " >= ? AND " + Colonna(riga, riga.PostingDate) + " <= ?) d LEFT JOIN " +
        QuoteSqlName(versamento.GetTableName()) + " p ON " +
        Colonna(versamento, versamento.Document_Id, "p") + " = d.Document_Id LEFT JOIN " +
        QuoteSqlName(testa.GetTableName()) + " t ON " + Colonna(testa, testa.PurchaseDocId, "t") +
        " = d.Document_Id";
    AfxGetDefaultSqlConnection()->Prepare(sql)->ForEachRow(
        {m_DataDa.GetDbValue(), m_DataA.GetDbValue()}, [&](const SqlRowView& row) {
            row.Read(0, documento);
            const long id = documento;
            // After a LEFT JOIN a null rowid means that the document has no payment row; its other
            // payment columns are then null as well.
            if (!row.IsNull(1)) {
                // The first written when a document has several.
                const long long rowId = row.GetInt64(1);
                const auto found = m_VersamentiPeriodo.find(id);
                // The lowest rowid wins whatever order the rows come in: with 12, 7 and 9, the 12
                // is stored, the 7 replaces it and the 9 is ignored.
                if (found == m_VersamentiPeriodo.end() || rowId < found->second.first) {
                    row.Read(2, versamento.VerbalDoc);
                    row.Read(3, versamento.DischargeDoc);
                    row.Read(4, versamento.DischargeNo);
                    m_VersamentiPeriodo[id] = {
                        rowId, Pagamento{versamento.VerbalDoc, versamento.DischargeDoc,
                                         versamento.DischargeNo}};
                }
            }
            // A document with several payments repeats its head on each joined row, so the head is
            // stored once.
            if (!row.IsNull(5) && m_Testate.find(id) == m_Testate.end()) {
                row.Read(6, testa.DocNo);
                row.Read(7, testa.DocumentDate);
                row.Read(8, testa.Supplier);
                m_Testate.emplace(id, Testata{testa.DocNo, testa.DocumentDate, testa.Supplier});
            }
            return true;
        });
}

// The payment row of a document, the first written when it has several; an empty one when it
// has none. A document is known to the discharge check once its payment was asked for.
const BDExportDogana::Pagamento& BDExportDogana::Versamento(long documentId) {
    // m_VersamentiPeriodo holds what the query read, m_Versamenti what has been asked for. A
    // document without a payment is remembered too, with empty fields, so CheckScarico finds it
    // and answers no.
    const auto found = m_Versamenti.find(documentId);
    if (found != m_Versamenti.end()) return found->second;
    const auto letto = m_VersamentiPeriodo.find(documentId);
    return m_Versamenti
        .emplace(documentId,
                 letto == m_VersamentiPeriodo.end() ? Pagamento() : letto->second.second)
        .first->second;
}

// Null both for a line without a document and for a document whose head was not found; the callers
// must test it before reading a field.
const BDExportDogana::Testata* BDExportDogana::Documento(long documentId) {
    if (documentId == 0) return nullptr;
    const auto found = m_Testate.find(documentId);
    return found == m_Testate.end() ? nullptr : &found->second;
}

// The reason of a line that goes to a register, and its item; null for a line that does not.
const excisetables::TCausaliAccise* BDExportDogana::CausaleDaRegistrare(
    const cratestables::TAccisaDocumenti& riga,
    const cratestables::TAccisaArticolo*& articolo) const {
    // The item is looked up after this test, so the caller may use articolo only when a reason is
    // returned.
    if (riga.DocType.GetValue() != kBollaDiCarico && riga.DocType.GetValue() != kNotaDiCredito)
        return nullptr;
    const excisetables::TCausaliAccise* causale = Causale(riga.Reason);
    articolo = Articolo(riga.Item);
    // The reason must keep a register, charge or discharge it and have no strip reason, and the
    // item must be marked for export. Reasons with a strip reason are left to
    // ApriMovimentiContrassegni, so no reason feeds both paths.
    const bool registra =
        causale && articolo && causale->UseRegister && causale->StripReason.IsEmpty() &&
        (causale->RegisterCharge || causale->RegisterDischarge) && articolo->Export;
    return registra ? causale : nullptr;
}

// The lines of a document come one after the other in the table and, when they go to one
// register, take numbers one after the other: such a run is written by one statement.
void BDExportDogana::SalvaNumeri() {
    const std::string tabella = QuoteSqlName(cratestables::TAccisaDocumenti::GetStaticName());
    // The numbers of the lines and those of their discharges are queued apart by the two record
    // builders and saved here by the same steps, each in its own column.
    const std::pair<const char*, std::vector<std::pair<long long, long>>*> colonne[] = {
        {"RegisterLine", &m_NumeriRegistro}, {"DischargeLine", &m_NumeriScarico}};
    for (const auto& [colonna, numeri] : colonne) {
        if (numeri->empty()) continue;
        SqlConnection& connection = *AfxGetDefaultSqlConnection();
        // OR FAIL: a statement of several rows needs no journal of its own to undo just
        // itself, since a failure rolls the whole run back.
        const std::string set = "UPDATE OR FAIL " + tabella + " SET " + QuoteSqlName(colonna);
        const std::shared_ptr<SqlStatement> update =
            connection.Prepare(set + " = ? WHERE rowid = ?");
        const std::shared_ptr<SqlStatement> updateRun =
            connection.Prepare(set + " = rowid + ? WHERE rowid BETWEEN ? AND ?");
        // In the order of the rows, which keeps the writes of one page together.
        std::sort(numeri->begin(), numeri->end());
        // The pairs are now sorted by rowid, so a run of consecutive rows can be found by looking
        // at neighbours only.
        for (std::size_t inizio = 0; inizio < numeri->size();) {
            const auto [riga, numero] = (*numeri)[inizio];
            std::size_t fine = inizio + 1;
            // A run goes on while both the rowid and the number grow by one. With (501, 21), (502,
            // 22), (504, 23) it stops after 502: a range up to 504 would also number row 503.
            while (fine < numeri->size() &&
                   (*numeri)[fine].first == riga + static_cast<long long>(fine - inizio) &&
                   (*numeri)[fine].second == numero + static_cast<long>(fine - inizio))
                ++fine;
            // Within a run the number is the rowid plus a constant. For rows 501 to 503 numbered
            // 21 to 23 the constant is 21 - 501 = -480, and 503 - 480 gives 23.
            const int scritte =
                fine - inizio == 1
                    ? update->Execute({static_cast<long long>(numero), riga})
                    : updateRun->Execute({static_cast<long long>(numero) - riga, riga,
                                          riga + static_cast<long long>(fine - inizio - 1)});
            // The count of rows touched must equal the length of the run; a line deleted in the
            // meantime makes it smaller, and its number would be lost without notice.
            if (scritte != static_cast<int>(fine - inizio))
                throw std::runtime_error("a numbered excise line no longer exists");
            inizio = fine;
        }
        // The queue is emptied once saved, so a second call does not write the same numbers again.
        numeri->clear();
    }
    const std::string inventario = QuoteSqlName(erp::TInventoryEntriesDetail::GetStaticName());
    // The fields of the records sent for the first time, as queued by Congela. Each row has a text
    // of its own, so there are no runs to join and the updates go one by one.
    const std::tuple<const std::string*, const char*,
                     std::vector<std::pair<long long, std::string>>*>
        inviati[] = {{&tabella, "SentRecord", &m_InviatiRegistro},
                     {&tabella, "SentDischarge", &m_InviatiScarico},
                     {&inventario, "QV_SentRecord", &m_InviatiContrassegni}};
    for (const auto& [righe, colonna, records] : inviati) {
        if (records->empty()) continue;
        const std::shared_ptr<SqlStatement> update = AfxGetDefaultSqlConnection()->Prepare(
            "UPDATE OR FAIL " + *righe + " SET " + QuoteSqlName(colonna) + " = ? WHERE rowid = ?");
        for (const auto& [riga, campi] : *records)
            if (update->Execute({campi, riga}) != 1)
                throw std::runtime_error("a sent excise line no longer exists");
        records->clear();
    }
}

namespace {
// The fields a run sets of its own in every record it sends again: whether it inserts or
// corrects, and its note (of a line's record, of a stamped line's).
constexpr int kCampoInserimento = 1;
// Positions count from 1 in the order of the Add calls: the note is the 28th field in CampiRiga
// and in the stock record, the 13th in Set_FileRecord_G. Adding a field before it means changing
// these constants and the numbers passed to Set.
constexpr int kCampoNote = 28;
constexpr int kCampoNoteContrassegni = 13;
}  // namespace

// Must be the last step on a record. The first time, its finished fields are queued for
// SalvaNumeri to store; later, the stored fields replace the ones just built, so a change made to
// the line since then does not alter what was sent.
void BDExportDogana::Congela(const DataStr& inviato, long long rowId,
                             std::vector<std::pair<long long, std::string>>& inviati,
                             AlcoppRecord& record, int campoNote) {
    if (inviato.IsEmpty()) {
        inviati.emplace_back(rowId, record.GetFields());
        return;
    }
    record.SetFields(inviato.GetString(), {kCampoInserimento, campoNote});
}

void BDExportDogana::ErroreProtocollo(const std::string& riferimento, int anno) {
    // The text must end with the newline, in a translation too: the last character is cut off
    // below for the diagnostic.
    const std::string testo = cwsprintf(
        _TB("ERRORE: Il registro %s, non ha il protocollo impostato per l'anno %s.\n").c_str(),
        riferimento.c_str(), std::to_string(anno).c_str());
    AggiungiMessaggio(testo);
    // A movement left out of the file would be taken as sent: the run fails whole, and says
    // which protocol to enter.
    GetMessages()->Add(testo.substr(0, testo.size() - 1), CDiagnostic::TYPE_ERROR);
    m_bFallito = true;
}

// Each register and year is looked up once, and a missing protocol is remembered as well, with
// trovato false. The result is a reference into the cache, because NumeroRiga advances the counter
// there.
BDExportDogana::Protocollo& BDExportDogana::LeggiProtocollo(const std::string& registro, int anno) {
    const auto found = m_Protocolli.find({registro, anno});
    if (found != m_Protocolli.end()) return found->second;
    Protocollo protocollo;
    if (m_pTUProtocollo->FindRecord(DataStr(registro), DataInt(anno)) == TableReader::FOUND) {
        const excisetables::TProtocolliRegistro& riga = *m_pTUProtocollo->GetRecord();
        protocollo.trovato = true;
        protocollo.numero = riga.ProtocolNo.GetString();
        // Both start from the stored counter; SalvaProtocolli later compares them to tell whether
        // numbers were taken.
        protocollo.riga = protocollo.letta = riga.RegisterLine;
    }
    return m_Protocolli.emplace(std::make_pair(registro, anno), protocollo).first->second;
}

// The counters advance in memory during the run and are written back here, one update for each
// protocol whatever the lines numbered. Those that did not move are left alone.
void BDExportDogana::SalvaProtocolli() {
    for (const auto& [chiave, protocollo] : m_Protocolli) {
        if (!protocollo.trovato || protocollo.riga == protocollo.letta) continue;
        // The updater holds one row at a time, so the protocol is found again before its counter
        // is changed.
        if (m_pTUProtocollo->FindRecord(DataStr(chiave.first), DataInt(chiave.second)) !=
            TableReader::FOUND)
            continue;
        m_pTUProtocollo->GetRecord()->RegisterLine = static_cast<std::int32_t>(protocollo.riga);
        m_pTUProtocollo->UpdateRecord();
    }
    m_Protocolli.clear();
}

// Returns 0 when the register has no protocol for the year, and the callers then leave the record
// out. Otherwise protocollo is filled, and nuovo says whether the number was taken now and still
// has to be stored with the line.
long BDExportDogana::NumeroRiga(const std::string& registro, const std::string& riferimento,
                                long numero, std::string& protocollo, bool& nuovo) {
    nuovo = false;
    Protocollo& riga = LeggiProtocollo(registro, m_nAnno);
    if (!riga.trovato) {
        ErroreProtocollo(riferimento, m_nAnno);
        return 0;
    }
    protocollo = riga.numero;
    // A line numbered by an earlier run keeps its number and the counter stays where it is, so
    // exporting the period again does not renumber the register.
    if (numero != 0) return numero;
    // A counter that cannot give the next number fails the whole run: a skipped movement, or a
    // wrapped number, would be sent to the customs as if the register were kept.
    if (riga.riga < 0 || riga.riga >= std::numeric_limits<std::int32_t>::max())
        throw std::runtime_error(cwsprintf(
            _TB("Il registro %s (%s) dell'anno %d ha il contatore delle righe a %ld: la riga "
                "successiva deve essere tra 1 e %d. Correggere la riga registro del protocollo.")
                .c_str(),
            registro.c_str(), riferimento.c_str(), m_nAnno, riga.riga,
            std::numeric_limits<std::int32_t>::max()));
    nuovo = true;
    // The counter holds the last number used: at 41 the line gets 42, and 42 is what
    // SalvaProtocolli stores.
    return ++riga.riga;
}

// The litres of one unit are those of the line's unit, except for a beer by degrees Plato, whose
// litres are those of its base unit (one bottle of its capacity), in whatever unit it was bought.
double BDExportDogana::Litri(const cratestables::TAccisaDocumenti& riga, const DataStr& uom,
                             double litriUnita) const {
    // A line already kept in the litre unit needs no factor. Otherwise, with 0.33 litres a unit,
    // 10 units give 3.3; for a Plato beer bought as 2 cases of 24 bottles the base units are 48
    // and the litres 15.84.
    if (riga.UoM == uom) return riga.Qty.GetValue();
    const cratestables::TAccisaArticolo* articolo = Articolo(riga.Item);
    const bool plato = articolo && articolo->InlandDutyType.GetItemValue() == kPerGradiPlato;
    return litriUnita * (plato ? UnitaBase(riga) : riga.Qty.GetValue());
}

double BDExportDogana::UnitaBase(const DataStr& item, const DataStr& uom, const DataQty& qty,
                                 const std::string& riga) const {
    // No result means that the unit has no conversion for this item. The run then stops with an
    // error that names the line, the unit and the item, instead of exporting a wrong count; the
    // last argument serves just for that text.
    const std::optional<double> unita = m_pUnitaBase->Of(item, uom, qty);
    if (unita) return *unita;
    throw std::runtime_error(cwsprintf(
        _TB("%s: l'unità %s dell'articolo %s non si converte nella sua unità base, su cui si "
            "contano litri, confezioni e contrassegni")
            .c_str(),
        riga.c_str(), uom.GetString().c_str(), item.GetString().c_str()));
}

double BDExportDogana::UnitaBase(const cratestables::TAccisaDocumenti& riga) const {
    return UnitaBase(riga.Item, riga.UoM, riga.Qty,
                     cwsprintf(_TB("La riga %d di accisa del documento %d").c_str(),
                               static_cast<int>(riga.Line), static_cast<int>(riga.Document_Id)));
}

// Fills the three extra fields of the test environment for three document codes, when the
// electronic document is found by its number. It sets fields by position, so the caller must have
// added the blanks 29 to 31 first.
void BDExportDogana::CampiProva(std::string_view documento, std::string_view numero, int riga,
                                AlcoppRecord& record) {
    if (!m_AmbienteProva) return;
    if (documento != "ROR" && documento != "FBR" && documento != "NUL") return;
    if (m_pTRDAA->FindRecord(DataStr(std::string(numero))) != TableReader::FOUND) return;
    const excisetables::TDAAElettronico& daa = *m_pTRDAA->GetRecord();
    record.Set(29, daa.NumeroProgressivoScritto());
    record.Set(30, daa.NrDraftDAA.GetString());
    record.Set(31, std::to_string(riga));
}

// Fields are identified by position alone, so the order of the Add calls is the layout of the
// record, and a value that does not apply is added empty instead of skipped.
// Set_FileRecord_Scarico starts from the same fields and overwrites some by number.
void BDExportDogana::CampiRiga(const cratestables::TAccisaDocumenti& riga,
                               const std::string& protocollo, long numero, AlcoppRecord& record) {
    const excisetables::TTeleAcciseDefault& p = *m_pDefault;
    const excisetables::TRegistri& registro = *m_pRegistro;
    const excisetables::TCausaliAccise& causale = *m_pCausale;
    const cratestables::TAccisaArticolo& articolo = *m_pArticolo;
    // Besides giving the payment, this call makes the document known to CheckScarico.
    const Pagamento& versamento = Versamento(riga.Document_Id);
    const bool deposito =
        articolo.StoreType.GetItemValue() == 1 || articolo.StoreType.GetItemValue() == 2;

    // The purchase document, its supplier and the branch the goods came from.
    const Testata* testa = Documento(riga.Document_Id);
    const bool documento = testa != nullptr;
    const std::string_view numeroDoc = documento ? testa->DocNo.GetString() : std::string_view();

    // A correcting run marks its records "C", any other "I". Of the fields that follow, the
    // nomenclature comes from the line and falls back on the item's when the line has none.
    record.Add(m_Rettifica ? "C" : "I")
        .Add(registro.RegisterRef.GetString())
        .Add(p.OfficeCode.GetString())
        .AddInteger(m_nAnno)
        .Add(protocollo)
        .AddInteger(numero)
        .Add(!riga.Nomenclature.IsEmpty() ? riga.Nomenclature.GetString()
                                          : articolo.Nomenclature.GetString())
        .Add(kZeroLitri);
    // With all three conditions met, both litre fields are zero and AvvisaSenzaLitri is not
    // called, since the zeros are intended here.
    const bool senzaLitri = versamento.VerbalDoc == "DAN" &&
                            registro.FiscalPosition.GetItemValue() == kSottoGaranzia &&
                            causale.RegisterDischarge;
    if (senzaLitri) {
        record.Add(kZeroLitri).Add(kZeroLitri);
    } else {
        AvvisaSenzaLitri(riga);
        record.AddNumber(Litri(riga, p.AnhydrousUM, riga.AnhydrousLT), 5)
            .AddNumber(Litri(riga, p.HydrateUM, riga.HydrateLT), 5);
    }
    record.AddEmpty(2)
        .AddNumber(riga.TotHL, 5)
        .AddNumber(riga.GrPlato, 5)
        .Add(TipoDeposito(articolo.StoreType));
    // The capacity is kept in hectolitres and written in litres: 0.0075 becomes 0.750. The second
    // field is the number of base units as a whole number, and asking for it throws when the
    // line's unit does not convert.
    if (deposito)
        record.AddNumber(articolo.Hectoliters.GetValue() * 100.0, 3)
            .AddInteger(static_cast<long long>(UnitaBase(riga)));
    else
        record.AddEmpty(2);
    record.Add(versamento.VerbalDoc.GetString()).Add(numeroDoc);
    if (documento)
        record.AddDate(testa->DocumentDate);
    else
        record.AddEmpty();
    record.Add(ConNumeroDocumento(versamento.VerbalDoc.GetString()) ? numeroDoc
                                                                    : std::string_view());

    // The supplier, when the movement is with an outside party.
    std::string identificativo, codiceAccisa;
    const excisetables::TCausaliMovimentazione* movimento =
        CausaleMovimento(causale.MovementReason);
    const DataEnum fornitore(erp::enums::CustSuppSupplier);
    // The supplier's table is read only for an external movement with a known document; in the
    // other cases both identifying fields stay empty.
    if (movimento && movimento->IsExternal && documento &&
        m_pTRFornitore->FindRecord(fornitore, testa->Supplier) == TableReader::FOUND) {
        const erp::TCustSupp& anagrafica = *m_pTRFornitore->GetRecord();
        identificativo = anagrafica.VATNumber.GetString();
        // The excise code is sought from the most specific place: first the branch named in the
        // document's shipping data, then the supplier's own excise data, last its fiscal code.
        // Each step is tried only while the code is still empty.
        if (m_pTRSpedizione->FindRecord(riga.Document_Id) == TableReader::FOUND &&
            m_pTRSede->FindRecord(fornitore, testa->Supplier,
                                  m_pTRSpedizione->GetRecord()->Branch) == TableReader::FOUND) {
            if (const auto* sede =
                    AddOnFieldsOf<excisetables::TAcciseBranchesAddOn>(m_pTRSede->GetRecord()))
                codiceAccisa = sede->QV_AccisaCode.GetString();
        }
        if (codiceAccisa.empty() &&
            m_pTRCodiceAccisa->FindRecord(fornitore, testa->Supplier) == TableReader::FOUND)
            codiceAccisa = m_pTRCodiceAccisa->GetRecord()->AccisaCode.GetString();
        if (codiceAccisa.empty()) codiceAccisa = anagrafica.FiscalCode.GetString();
    }
    // Discharge is tested first, so a reason with both flags is written as "S".
    record.Add(identificativo)
        .Add(codiceAccisa)
        .Add(causale.RegisterDischarge ? "S"
             : causale.RegisterCharge  ? "C"
                                       : "")
        .Add(causale.MovementReason.GetString())
        .Add(PosizioneFiscale(registro.FiscalPosition))
        .AddNumber(riga.InlandDuty, 2)
        .Add(m_Note.GetString());
    // The three blanks must be there before CampiProva sets them. They take the record from 28
    // fields to 31, in the test environment only.
    if (m_AmbienteProva) {
        record.AddEmpty(3);
        CampiProva(versamento.VerbalDoc.GetString(), numeroDoc, riga.Line, record);
    }
}

// False means that the register has no protocol for the year: nothing is written, and the error
// has already been recorded.
bool BDExportDogana::Set_FileRecord_C(const cratestables::TAccisaDocumenti& riga,
                                      AlcoppRecord& record) {
    std::string protocollo;
    bool nuovo = false;
    const long numero = NumeroRiga(m_pRegistro->RegisterType, m_pRegistro->RegisterRef,
                                   riga.RegisterLine, protocollo, nuovo);
    if (!numero) return false;
    // Only a number taken now is queued; SalvaNumeri writes it to the line by its rowid.
    if (nuovo) m_NumeriRegistro.emplace_back(riga.GetRowId(), numero);
    CampiRiga(riga, protocollo, numero, record);
    Congela(riga.SentRecord, riga.GetRowId(), m_InviatiRegistro, record, kCampoNote);
    return true;
}

bool BDExportDogana::CheckScarico(const cratestables::TAccisaDocumenti& riga) const {
    const excisetables::TCausaliAccise* causale = m_pCausale;
    // The map is searched directly, not through Versamento: a document whose payment nobody asked
    // for counts as one without a discharge.
    const auto found = m_Versamenti.find(riga.Document_Id);
    if (!causale || found == m_Versamenti.end()) return false;
    return !causale->DischargeReason.IsEmpty() && !found->second.DischargeDoc.IsEmpty() &&
           !found->second.DischargeNo.IsEmpty();
}

bool BDExportDogana::Set_FileRecord_Scarico(const cratestables::TAccisaDocumenti& riga,
                                            AlcoppRecord& record) {
    // The discharge is a second record of the same line, with a number of its own kept in
    // DischargeLine. It is built as a copy of the line's record, and the fields that differ are
    // then replaced.
    std::string protocollo;
    bool nuovo = false;
    const long numero = NumeroRiga(m_pRegistro->RegisterType, m_pRegistro->RegisterRef,
                                   riga.DischargeLine, protocollo, nuovo);
    if (!numero) return false;
    if (nuovo) m_NumeriScarico.emplace_back(riga.GetRowId(), numero);
    // Fills the record with the values of the charge; what is not set again below, such as the
    // document date in field 20, stays as it is there.
    CampiRiga(riga, protocollo, numero, record);

    const excisetables::TTeleAcciseDefault& p = *m_pDefault;
    const excisetables::TCausaliAccise& causale = *m_pCausale;
    const Pagamento& versamento = Versamento(riga.Document_Id);
    // The discharge takes the item's nomenclature, even where the line has one of its own.
    record.Set(7, m_pArticolo->Nomenclature.GetString());
    // Here the discharge document decides whether the litres are zero, not the payment's first
    // document, so fields 9 and 10 are set again in both cases.
    if (versamento.DischargeDoc == "DAN" &&
        m_pRegistro->FiscalPosition.GetItemValue() == kSottoGaranzia) {
        record.Set(9, kZeroLitri);
        record.Set(10, kZeroLitri);
    } else {
        record.Set(9, Numero(Litri(riga, p.AnhydrousUM, riga.AnhydrousLT), 5));
        record.Set(10, Numero(Litri(riga, p.HydrateUM, riga.HydrateLT), 5));
    }
    const std::string& documento = versamento.DischargeDoc.GetString();
    const std::string& numeroScarico = versamento.DischargeNo.GetString();
    // Code and number of the discharge document take the place of the purchase document's; field
    // 21 repeats the number under the same rule as in CampiRiga.
    record.Set(18, documento);
    record.Set(19, numeroScarico);
    record.Set(21, ConNumeroDocumento(documento) ? numeroScarico : std::string());
    const excisetables::TCausaliMovimentazione* movimento =
        CausaleMovimento(causale.DischargeReason);
    const bool esterno = movimento && movimento->IsExternal && m_bCompanyTrovata;
    record.Set(22, esterno ? m_pCompany->FiscalCode.GetString() : std::string());
    record.Set(23, esterno ? m_pCompany->VATNumber.GetString() : std::string());
    // This record is a discharge even when the reason itself is a charge. The duty in field 27 is
    // zero, since the amount is already in the line's own record.
    record.Set(24, "S");
    record.Set(25, causale.DischargeReason.GetString());
    record.Set(27, "0.00");
    // The charge's own test fields give way to the discharge's.
    for (const int campo : {29, 30, 31}) record.Set(campo, "");
    CampiProva(documento, numeroScarico, riga.Line, record);
    // Kept apart from the line's own record, in a column and a queue of its own, so each of the
    // two can be sent again exactly as it first was.
    Congela(riga.SentDischarge, riga.GetRowId(), m_InviatiScarico, record, kCampoNote);
    return true;
}

void BDExportDogana::Giacenza(const excisetables::TRegistri& registro, const DataDate& date,
                              double& anidri, double& idrati, double& ettogradi) {
    // The three totals are results only: they start from zero whatever the caller passes in.
    anidri = idrati = ettogradi = 0.0;
    const excisetables::TTeleAcciseDefault& p = *m_pDefault;
    cratestables::TAccisaDocumenti riga;
    SqlTable table(&riga);
    table.Open(false);
    table.SelectAll();
    // The stock at a date is the one of that date's fiscal year: a stock at 31 December
    // exported in January sums the year it closes, not the export's.
    const CompanyInfo* company = AfxGetCompanyInfo();
    FiltraDate(table, riga.PostingDate,
               company->GetFiscalYearOpeningDate(company->GetFiscalYear(date, 0)), date);
    table.Query();
    for (; !table.IsEOF(); table.MoveNext()) {
        const excisetables::TCausaliAccise* causale = Causale(riga.Reason);
        // The query reads the lines of the whole period; those of other registers are dropped
        // here, by the type of their reason.
        if (!causale || !causale->UseRegister || !(causale->RegisterType == registro.RegisterType))
            continue;
        double segno = 0.0;
        // Charges and inventories add, discharges subtract: 100 litres charged and 30 discharged
        // leave 70. A reason with none of the flags keeps the sign at 0 and changes nothing.
        if (causale->RegisterCharge || causale->RegisterInventory)
            segno = 1.0;
        else if (causale->RegisterDischarge)
            segno = -1.0;
        anidri += segno * Litri(riga, p.AnhydrousUM, riga.AnhydrousLT);
        idrati += segno * Litri(riga, p.HydrateUM, riga.HydrateLT);
        ettogradi += segno * riga.TotHL.GetValue();
    }
    table.Close();
}

bool BDExportDogana::Set_FileRecord_Giacenza(const excisetables::TRegistri& registro,
                                             const DataDate& date, AlcoppRecord& record) {
    // Filed under the year of its own date: the stock of 31 December, sent in January, is the
    // old year's.
    const int anno = date.Year();
    // The protocol is read but no line number is taken: the stock record leaves its number field
    // empty and the register's counter does not move.
    const Protocollo& riga = LeggiProtocollo(registro.RegisterType, anno);
    if (!riga.trovato) {
        ErroreProtocollo(registro.RegisterRef, anno);
        return false;
    }
    const std::string protocollo = riga.numero;
    double anidri = 0, idrati = 0, ettogradi = 0;
    Giacenza(registro, date, anidri, idrati, ettogradi);
    // Same 28 positions as a line's record, with "G" in field 24 where a line has its charge or
    // discharge mark. The blanks hold the places of what a stock does not have, such as document
    // and supplier.
    record.Add("I")
        .Add(registro.RegisterRef.GetString())
        .Add(m_pDefault->OfficeCode.GetString())
        .AddInteger(anno)
        .Add(protocollo)
        .AddEmpty(2)
        .Add(kZeroLitri)
        .AddNumber(anidri, 5)
        .AddNumber(idrati, 5)
        .AddEmpty(2)
        .AddNumber(ettogradi, 5)
        .Add(kZeroLitri)
        .AddEmpty(9)
        .Add("G")
        .AddEmpty(3)
        .Add(m_Note.GetString());
    if (m_AmbienteProva) record.AddEmpty(3);
    return true;
}

TeleAcciseArrayElem BDExportDogana::SommaAccisa(const cratestables::TAccisaDocumenti& riga) const {
    const cratestables::TAccisaArticolo* articolo = m_pArticolo;
    // Works on the item of the current line, so it must be called before the context is emptied. A
    // credit note gives its duty back: 50.00 enters the sum as -50.00.
    double importo = riga.InlandDuty.GetValue();
    if (riga.DocType.GetValue() == kNotaDiCredito) importo = -importo;
    return {articolo ? articolo->TributeCharges.GetString() : std::string(),
            DataDate(riga.PostingDate.Day(), riga.PostingDate.Month(), riga.PostingDate.Year()),
            importo};
}

void BDExportDogana::Set_FileRecord_E(const TeleAcciseArrayElem& elem, AlcoppRecord& record) const {
    // The amount is the sum already gathered for the tribute, not the duty of one line. The five
    // blanks keep it in the seventh field.
    record.Add(m_Rettifica ? "C" : "I")
        .AddEmpty(5)
        .AddNumber(elem.amount, 2)
        .Add(elem.tribute)
        .Add(m_Note.GetString());
}

// The stamps follow the stock movements instead of the excise lines. The records go straight to
// the file as they are built, so a split may fall between two rows of one movement.
void BDExportDogana::ApriMovimentiContrassegni() {
    if (Fermato()) return;
    erp::TInventoryEntries movimento;
    SqlTable table(&movimento);
    table.Open(false);
    table.SelectAll();
    FiltraDate(table, movimento.PostingDate, m_DataDa, m_DataA);
    table.AddSortColumn(movimento.PostingDate);
    table.AddSortColumn(movimento.EntryId);
    table.Query();
    for (; !table.IsEOF() && !Fermato(); table.MoveNext()) {
        const excisetables::TCausaliAccise* causale = Causale(movimento.Reason);
        // Here the strip reason is required, the opposite of CausaleDaRegistrare, and the register
        // must be the one of type "X".
        if (!causale || !causale->UseRegister || causale->StripReason.IsEmpty() ||
            !(causale->RegisterCharge || causale->RegisterDischarge) ||
            !(causale->RegisterType == "X"))
            continue;
        ApriRigheContrassegni(movimento, *causale);
        OnDuringBatchExecute(&movimento);
    }
    table.Close();
}

void BDExportDogana::ApriRigheContrassegni(const erp::TInventoryEntries& movimento,
                                           const excisetables::TCausaliAccise& causale) {
    erp::TInventoryEntriesDetail riga;
    SqlTable table(&riga);
    table.Open(false);
    table.SelectAll();
    // The filter binds the rows to the movement in hand, and the sort by line fixes the order in
    // which they take their register numbers.
    table.AddFilterParam(riga.EntryId, "P1");
    table.AddSortColumn(riga.Line);
    table.SetParamValue("P1", movimento.EntryId);
    table.Query();
    for (; !table.IsEOF() && !Fermato(); table.MoveNext()) {
        const cratestables::TAccisaArticolo* articolo = Articolo(riga.Item);
        // Without both the cut and the type of the strip the record could not say which stamps
        // moved, so the row is passed over.
        if (!articolo || !articolo->Export || articolo->StripCut.IsEmpty() ||
            articolo->StripType.IsEmpty())
            continue;
        AlcoppRecord record(m_pDefault->DutyRepository.GetString(), movimento.PostingDate, 'G');
        // A false result means no stamp data on the row or no protocol for the register, and
        // nothing is written.
        if (Set_FileRecord_G(movimento, riga, causale, *articolo, record))
            Write_FileRecord(KIND_G, record, m_Rettifica);
        OnDuringBatchExecute(&riga);
    }
    table.Close();
}

bool BDExportDogana::Set_FileRecord_G(const erp::TInventoryEntries&,
                                      erp::TInventoryEntriesDetail& riga,
                                      const excisetables::TCausaliAccise& causale,
                                      const cratestables::TAccisaArticolo& articolo,
                                      AlcoppRecord& record) {
    // The stamp fields are an extension of the inventory row; a row that lacks them gives no
    // record and takes no number.
    auto* contrassegni = AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(&riga);
    if (!contrassegni) return false;
    // The count beside the range: the stamps, one on each base unit the line moves.
    const double bollini =
        UnitaBase(riga.Item, riga.UoM, riga.Qty,
                  cwsprintf(_TB("La riga %d del movimento di magazzino %s").c_str(),
                            static_cast<int>(riga.Line), riga.EntryId.FormatData().c_str()));
    std::string protocollo;
    bool nuovo = false;
    // The stamps' register is passed as "X" both as type, which finds the protocol, and as
    // reference, which only serves the error text.
    const long numero = NumeroRiga("X", "X", contrassegni->QV_RegisterLine, protocollo, nuovo);
    if (!numero) return false;
    // Unlike the numbers of the excise lines, which are queued, this one is stored at once through
    // the updater. The row being read in the loop is not touched.
    if (nuovo && m_pTUInventario->FindRecord(riga.EntryId, riga.Line) == TableReader::FOUND) {
        if (auto* stored = AddOnFieldsOf<excisetables::TTAInvEntriesDetailAddOn>(
                m_pTUInventario->GetRecord())) {
            stored->QV_RegisterLine = static_cast<std::int32_t>(numero);
            m_pTUInventario->UpdateRecord();
        }
    }
    record.Add(m_Rettifica ? "C" : "I")
        .Add(m_pDefault->OfficeCode.GetString())
        .AddInteger(m_nAnno)
        .Add(protocollo)
        .AddInteger(numero)
        .Add(articolo.StripType.GetString())
        .Add(articolo.StripCut.GetString())
        .Add(contrassegni->QV_StripSeries.GetString())
        .AddInteger(static_cast<std::int32_t>(contrassegni->QV_FromStrip))
        .AddInteger(static_cast<std::int32_t>(contrassegni->QV_ToStrip))
        .Add(causale.StripReason.GetString())
        .AddNumber(bollini, 0)
        .Add(m_Note.GetString());
    // The position of the note differs from the one in a line's record, hence the other constant;
    // the queue is the one SalvaNumeri writes to the inventory table.
    Congela(contrassegni->QV_SentRecord, riga.GetRowId(), m_InviatiContrassegni, record,
            kCampoNoteContrassegni);
    return true;
}

void BDExportDogana::ApriRavvedimenti() {
    if (Fermato()) return;
    excisetables::TRavvedimenti ravvedimento;
    SqlTable table(&ravvedimento);
    table.Open(false);
    table.SelectAll();
    // A monthly export takes the rows of its period and fiscal year, whatever their date;
    // otherwise they are those whose reference date is the export date.
    if (m_pDefault->MonthlyExport) {
        table.AddFilterParam(ravvedimento.Period, "P1");
        table.AddFilterParam(ravvedimento.FiscalYear, "P2");
        table.SetParamValue("P1", m_PeriodoRif);
        table.SetParamValue("P2", m_AnnoRif);
    } else {
        FiltraDate(table, ravvedimento.ReferenceDate, m_ExportDate, m_ExportDate);
    }
    table.AddSortColumn(ravvedimento.IdReformation);
    table.Query();
    for (; !table.IsEOF() && !Fermato(); table.MoveNext()) {
        // Each record carries the reference date of its own row, not the date of the export.
        AlcoppRecord record(m_pDefault->DutyRepository.GetString(), ravvedimento.ReferenceDate,
                            'R');
        Set_FileRecord_R(ravvedimento, record);
        Write_FileRecord(KIND_R, record, m_Rettifica);
        OnDuringBatchExecute(&ravvedimento);
    }
    table.Close();
}

void BDExportDogana::Set_FileRecord_R(const excisetables::TRavvedimenti& r,
                                      AlcoppRecord& record) const {
    // The date is written as month and day without the year, which is the field before it: 5 March
    // gives "0305". A correcting run writes its own note in place of the row's.
    record.Add(m_Rettifica ? "C" : "I")
        .AddInteger(static_cast<int>(r.FiscalYear))
        .Add(cwsprintf("%02d%02d", r.ReferenceDate.Month(), r.ReferenceDate.Day()))
        .AddNumber(r.TributesAmount, 2)
        .AddNumber(r.LeastSanction, 2)
        .AddNumber(r.ReductionPerc, 2)
        .AddNumber(r.SanctionAmount, 2)
        .AddNumber(r.LegalRate, 2)
        .AddInteger(static_cast<int>(r.ArrearDays))
        .AddNumber(r.InterestOnArrears, 2)
        .Add(r.TributeCharges.GetString())
        .Add(m_Rettifica ? m_Note.GetString() : r.Notes.GetString());
}

}  // namespace excisebatches
