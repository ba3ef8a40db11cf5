/*
 * Exports the excise data of one day, or of a chosen period, to the customs files, as a batch
 * behind a form. OnAttachData opens the links and readers and copies the parameters, and the
 * change handlers keep the form's dates and flags consistent with each other. OnBatchExecute
 * checks the settings, opens a transaction and lets Esegui gather the records into m_FileCompleti.
 * ScriviFile then writes those texts aside, and a second thread syncs them while the numbers are
 * stored. The files are noted as due in the same transaction, and only after its commit does
 * MettiAlPosto move them to their final names. A failure before the commit rolls back both the
 * numbers and the notes.
 */
#include "qvteleaccise/batchdocuments/BDExportDogana.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <future>

#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/TCompany.h"
#include "erp/core/TRCompany.h"
#include "erp/core/TRCustSupp.h"
#include "erp/core/TRCustSuppBranches.h"
#include "erp/inventory/TUInventoryEntriesDetail.h"
#include "erp/purchases/TRPurchaseDocShipping.h"
#include "qvteleaccise/batchdocuments/AlcoppRecord.h"
#include "qvteleaccise/batchdocuments/ExciseBatchesIds.h"
#include "qvteleaccise/batchdocuments/FileDoganaDovuti.h"
#include "qvteleaccise/dbl/BaseUnits.h"
#include "qvteleaccise/dbl/HKLPeriodi.h"
#include "qvteleaccise/dbl/TCausaliAccise.h"
#include "qvteleaccise/dbl/TCausaliMovimentazione.h"
#include "qvteleaccise/dbl/TDAAElettronico.h"
#include "qvteleaccise/dbl/TPeriodi.h"
#include "qvteleaccise/dbl/TRCustSuppAccise.h"
#include "qvteleaccise/dbl/TRTeleAcciseDefault.h"
#include "qvteleaccise/dbl/TRegistri.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "qvteleaccise/dbl/TUProtocolliRegistro.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CLineFile.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgeneric/Utf8Text.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"

namespace excisebatches {

IMPLEMENT_DYNCREATE(BDExportDogana, CAbstractFormDoc)

namespace {
namespace fs = std::filesystem;

// Indexed by DayOfWeek() without an offset, so Sunday has to stay first.
const char* const kGiorni[] = {"Domenica", "Lunedì",  "Martedì", "Mercoledì",
                               "Giovedì",  "Venerdì", "Sabato"};
// Indexed by Month() - 1.
const char* const kMesi[] = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                             "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};

// Syncs the files written aside: the first that cannot be synced, or null.
const CLineFile* SincronizzaFile(const std::vector<std::unique_ptr<CLineFile>>& files) {
    // Stops at the first failure and leaves the later files unsynced: one bad file is enough to
    // roll back the whole run.
    for (const auto& file : files)
        if (!file->Finish()) return file.get();
    return nullptr;
}

// Every row of a table, by its code; the first row of codes that differ only by case.
template <class TMap, class TRecord, class TKey>
void LeggiTutti(TMap& into, TKey TRecord::*key) {
    into.clear();
    TRecord record;
    SqlTable table(&record);
    table.Open(false);
    table.SelectAll();
    table.Query();
    // The table refills the same `record` for each row and emplace stores a copy of it. Emplace
    // does nothing when the key is already there, which is what keeps the first row; an assignment
    // would keep the last.
    for (; !table.IsEOF(); table.MoveNext()) into.emplace((record.*key).GetString(), record);
    table.Close();
}

}  // namespace

BDExportDogana::BDExportDogana() {
    SetBatch();
    m_PeriodoRif.SetUpperCase();
    m_InizioEsecuzione.SetFullDate();
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_EXPORT_PERIODO_RIF, [this] { OnPeriodoRifChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXPORT_FLUSSO, [this] { OnNomeFlussoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXPORT_RETTIFICA, [this] { OnRettificaChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXPORT_INSERIMENTO, [this] { OnInserimentoChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_EXPORT_ONLY_GIACENZA, [this] { OnOnlyGiacenzaChanged(); });
}

BDExportDogana::~BDExportDogana() = default;

bool BDExportDogana::OnAttachData() {
    SetFormTitle(_TB("Esportazione Dati"));
    m_pHKLPeriodi =
        static_cast<excisetables::HKLPeriodi*>(AttachHotLink(new excisetables::HKLPeriodi, ""));
    // Period and year are picked from the stored ones: neither link lets the user add a new one
    // from this form.
    m_pHKLPeriodi->EnableAddOnFly(false);
    m_pHKLPeriodi->MustExistData(true);
    m_pHKLAnni =
        static_cast<erp::HKLCompanyFiscalYears*>(AttachHotLink(new erp::HKLCompanyFiscalYears, ""));
    m_pHKLAnni->EnableAddOnFly(false);
    m_pHKLAnni->MustExistData(true);

    // Later changes of the parameters are seen by a procedure opened afterwards.
    excisetables::TRTeleAcciseDefault parameters(this);
    parameters.FindRecord();
    // Copied because the reader is a local of this method, while the parameters are used until the
    // form closes.
    m_pDefault = std::make_unique<excisetables::TTeleAcciseDefault>(*parameters.GetRecord());
    erp::TRCompany company(this);
    m_bCompanyTrovata = company.FindRecord() == TableReader::FOUND;
    m_pCompany = std::make_unique<erp::TCompany>(*company.GetRecord());

    m_pTUProtocollo = std::make_unique<excisetables::TUProtocolliRegistro>(this);
    m_pTUInventario = std::make_unique<erp::TUInventoryEntriesDetail>(this);
    m_pTRSpedizione = std::make_unique<erp::TRPurchaseDocShipping>(this);
    m_pTRFornitore = std::make_unique<erp::TRCustSupp>(this);
    m_pTRSede = std::make_unique<erp::TRCustSuppBranches>(this);
    m_pTRCodiceAccisa = std::make_unique<excisetables::TRCustSuppAccise>(this);
    m_pTRDAA = std::make_unique<excisetables::TRDAAElettronico>(this);
    m_pUnitaBase = std::make_unique<excisetables::BaseUnits>(this);
    // Has to come after the parameters are read: the daily or monthly form, the folder and the
    // read-only fields all depend on m_pDefault.
    DisableControlsForBatch();
    return true;
}

// Puts the form back to its starting values. It runs when the form is attached and again after
// each run that was committed, so it must give the same result however the fields were left.
void BDExportDogana::DisableControlsForBatch() {
    m_InizioEsecuzione = DataDate::Now();
    m_InizioEsecuzione.SetFullDate();
    m_ExportDate = AfxGetApplicationDate();
    m_nAnno = m_ExportDate.Year();
    m_AnnoRif = m_nAnno;
    const bool mensile = m_pDefault && m_pDefault->MonthlyExport;
    if (mensile) {
        m_ExpoType = "Mensile";
        m_ExpoPeriod.Clear();
    } else {
        m_ExpoType = "Giornaliera";
        // On 10 March 2026, a Tuesday, this gives "Martedì 10 Marzo 2026".
        m_ExpoPeriod = std::string(kGiorni[m_ExportDate.DayOfWeek()]) + " " +
                       std::to_string(m_ExportDate.Day()) + " " + kMesi[m_ExportDate.Month() - 1] +
                       " " + std::to_string(m_ExportDate.Year());
    }
    // Only a monthly export takes its dates from a period and a year; a daily one uses the export
    // date for both ends, so there is nothing to type.
    m_PeriodoRif.SetAlwaysReadOnly(!mensile);
    m_AnnoRif.SetAlwaysReadOnly(!mensile);
    m_Contatore = "01";
    m_Cartella = m_pDefault ? m_pDefault->PathFile.GetString() : std::string();
    m_NomeFlusso = CompilaNomeFlusso(m_ExportDate);
    m_Rettifica = false;
    m_Inserimento = false;
    // Set again at every reset: whoever clears this flag has to do so after the form is attached,
    // and once more after each run that succeeds.
    m_AmbienteProva = true;
    m_OnlyGiacenza = false;
    m_DataGiacenza.Clear();
    m_DataGiacenza.SetAlwaysReadOnly(true);
}

// Turns the period code into the first and last day to export. Codes "01" to "12" are whole
// months, while December can also be sent in halves: with year 2026, "21" gives 1 to 15 December
// and "22" gives 16 to 31 December.
void BDExportDogana::OnPeriodoRifChanged() {
    const std::string codice = m_PeriodoRif.GetString();
    // An emptied code leaves the dates of the last choice in place.
    if (codice.empty()) return;
    const int anno = m_AnnoRif;
    // A zero `ultimo` stands for the month's last day, worked out below once month and year are
    // known: "02" in 2026 ends on 28 February, in 2028 on the 29th.
    int mese = 1, primo = 1, ultimo = 0;
    if (codice.size() == 2 && codice >= "01" && codice <= "12") {
        mese = std::stoi(codice);
    } else if (codice == "21") {
        mese = 12;
        ultimo = 15;
    } else if (codice == "22") {
        mese = 12;
        primo = 16;
    }
    if (!ultimo) ultimo = DataDate::DaysInMonth(mese, anno);
    m_DataDa = DataDate(primo, mese, anno);
    m_DataA = DataDate(ultimo, mese, anno);
}

void BDExportDogana::OnNomeFlussoChanged() {
    const std::string& nome = m_NomeFlusso.GetString();
    // The counter follows the name as typed: a name ending in "07" sets it to "07", and one
    // shorter than two characters is taken whole.
    m_Contatore = nome.size() >= 2 ? nome.substr(nome.size() - 2) : nome;
}

void BDExportDogana::OnRettificaChanged() {
    // The two flags exclude each other, and the one ticked last wins. Clearing a flag leaves the
    // other as it is.
    if (m_Rettifica) m_Inserimento = false;
}

void BDExportDogana::OnInserimentoChanged() {
    if (m_Inserimento) m_Rettifica = false;
}

void BDExportDogana::OnOnlyGiacenzaChanged() {
    if (m_OnlyGiacenza) {
        const DataDate oggi = AfxGetApplicationDate();
        // The day before the first of the current month: on 10 March 2026, 1 March less one day
        // gives 28 February 2026.
        m_DataGiacenza = DataDate(1, oggi.Month(), oggi.Year()).AddDays(-1);
        m_Rettifica = false;
        m_Inserimento = false;
    } else {
        m_DataGiacenza.Clear();
    }
    // The date can be changed by hand only while the flag is set.
    m_DataGiacenza.SetAlwaysReadOnly(!m_OnlyGiacenza);
}

void BDExportDogana::AggiungiMessaggio(const std::string& text) {
    m_Messaggi = m_Messaggi.GetString() + text;
}

// A run that cannot start: said in the form, and as an error, so that whoever started it
// learns that nothing was exported.
void BDExportDogana::Rifiuta(const std::string& text) {
    AggiungiMessaggio(text);
    // The form's text needs the closing line breaks to keep its messages apart; the message list
    // holds one entry per message and takes it without them.
    std::string line = text;
    while (!line.empty() && line.back() == '\n') line.pop_back();
    GetMessages()->Add(line, CDiagnostic::TYPE_ERROR);
}

// A line whose unit does not convert to litres was stored with none: the file sends 0 litres
// for goods that have them, so whoever runs the export is told which line.
void BDExportDogana::AvvisaSenzaLitri(const cratestables::TAccisaDocumenti& riga) {
    constexpr DWORD kAccisaPlato = DataEnum::MakeValue(7004, 1);
    // An article of this duty type is never reported. With no current article the check goes on,
    // so a row of an unknown item can still be reported.
    if (m_pArticolo && m_pArticolo->InlandDutyType.GetValue() == kAccisaPlato) return;
    // A row with no quantity has no litres to miss.
    if (std::fabs(riga.Qty.GetValue()) < DataQty::Epsilon) return;
    const excisetables::TTeleAcciseDefault& p = *m_pDefault;
    // The litres the excise is computed from.
    if (riga.UoM == p.AnhydrousUM || !riga.AnhydrousLT.IsEmpty()) return;
    const std::string testo = cwsprintf(
        _TB("La riga %d del documento %d (%s in %s) non ha litri: la sua unità di misura non si "
            "converte in %s; il file riporta 0 litri.")
            .c_str(),
        static_cast<int>(riga.Line), static_cast<int>(riga.Document_Id),
        riga.Item.GetString().c_str(), riga.UoM.GetString().c_str(),
        p.AnhydrousUM.GetString().c_str());
    // The same row can be met more than once in a run. Its text carries the line and document
    // numbers, so an equal text means the same row, already reported. The search is in the message
    // list, which each run empties, and not in the form's history, so a later run reports the row
    // again.
    for (const auto& message : GetMessages()->GetMessages())
        if (message.text == testo) return;
    AggiungiMessaggio(testo + "\n");
    GetMessages()->Add(testo, CDiagnostic::TYPE_WARNING);
}

// The first setting the file needs that the excise parameters leave empty, by its field; empty
// when all are set.
std::string BDExportDogana::ImpostazioneMancante() const {
    const excisetables::TTeleAcciseDefault& p = *m_pDefault;
    // The order here decides which setting is named when several are empty, since the loop stops
    // at the first.
    const std::pair<const char*, const DataStr*> impostazioni[] = {
        {"PathFile", &p.PathFile},     {"CodeUA", &p.CodeUA},
        {"OfficeCode", &p.OfficeCode}, {"AnhydrousUM", &p.AnhydrousUM},
        {"HydrateUM", &p.HydrateUM},   {"BranchProgressive", &p.BranchProgressive}};
    for (const auto& [campo, valore] : impostazioni)
        if (valore->IsEmpty()) return std::string("QV_TeleAcciseDefault_") + campo;
    return {};
}

// The header's fixed-width fields take the settings whole: one that does not fit is not cut.
std::string BDExportDogana::CampiTroppoLunghi() const {
    // Widths are in characters, not bytes: an accented letter takes two bytes in UTF-8 but counts
    // as one. A BranchProgressive of "0012" has four characters against three and is refused.
    // Without a company record the VAT number is empty and fits.
    const struct {
        const char* campo;
        std::string valore;
        std::size_t larghezza;
    } campi[] = {{"OfficeCode", m_pDefault->OfficeCode.GetString(), 8},
                 {"BranchProgressive", m_pDefault->BranchProgressive.GetString(), 3},
                 {"VATNumber", m_pCompany ? m_pCompany->VATNumber.GetString() : std::string(), 16}};
    for (const auto& c : campi)
        if (Utf8Text::Length(c.valore) > c.larghezza)
            return cwsprintf(_TB("Il campo %s '%s' supera i %d caratteri della testata del "
                                 "file.\n")
                                 .c_str(),
                             c.campo, c.valore.c_str(), static_cast<int>(c.larghezza));
    return {};
}

// Every check comes before the transaction is opened, so a refused run has written nothing and can
// simply return. From the transaction on, each way out either commits or rolls back.
void BDExportDogana::OnBatchExecute() {
    m_FileScritti.clear();
    // The list tells whoever started this run how it went; the form keeps the history.
    GetMessages()->ClearMessages();
    if (const std::string manca = ImpostazioneMancante(); !manca.empty()) {
        Rifiuta(cwsprintf(_TB("Verificare le Impostazioni del modulo: %s è vuoto nei parametri "
                              "Calicore.QVTeleAccise.Documents.TeleAcciseDefault.\n")
                              .c_str(),
                          manca.c_str()));
        return;
    }
    if (const std::string troppo = CampiTroppoLunghi(); !troppo.empty()) {
        Rifiuta(troppo);
        return;
    }
    if ((m_Rettifica || m_Inserimento) && m_Note.IsEmpty()) {
        Rifiuta(_TB("In caso di Rettifica inserire le Note (obbligatorie).\n"));
        return;
    }
    const std::string& nome = m_NomeFlusso.GetString();
    // A name stays one file of the folder, and one line of the file's header.
    const bool controllo = std::any_of(nome.begin(), nome.end(), [](char c) {
        // The cast matters where char is signed: the bytes of an accented UTF-8 letter would be
        // negative there, and so be taken for control characters.
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    // ScriviFile joins the name to the folder as a path, where a separator or ".." could lead
    // elsewhere: joining an absolute name drops the folder altogether. A single "." would stand
    // for the folder itself.
    if (nome.empty() || nome == "." || controllo || nome.find('/') != std::string::npos ||
        nome.find('\\') != std::string::npos || nome.find("..") != std::string::npos) {
        Rifiuta(cwsprintf(_TB("Nome del flusso non valido: %s\n").c_str(), nome.c_str()));
        return;
    }
    if (!m_pDefault->MonthlyExport) {
        // A daily export covers one day, so both ends are the same. In the monthly case the dates
        // come from OnPeriodoRifChanged, and an empty start means that no period was chosen.
        m_DataDa = m_DataA = m_ExportDate;
    } else if (m_DataDa.IsEmpty()) {
        Rifiuta(_TB("Scegliere il periodo di riferimento.\n"));
        return;
    }
    // The year is that of the data, not of the day the export runs: December 2025 exported in
    // January 2026 gives 2025.
    m_nAnno = m_DataDa.Year();

    CTransactionScope transaction(*GetTBContext());
    if (!transaction.IsOpen()) {
        Rifiuta(_TB("Impossibile aprire una nuova transazione.\n"));
        return;
    }
    SqlConnection& connection = *GetTBContext()->GetConnection();
    m_bFallito = false;
    std::vector<std::unique_ptr<CLineFile>> files;
    // After the files: whatever way the run ends, it waits for their sync before they go.
    std::future<const CLineFile*> sincronizzati;
    bool scritti = false;
    try {
        Esegui();
        // The files are written aside and synced on a thread of their own while the numbers are
        // written: the numbers are stored only once every file lies synced aside.
        scritti = !m_bFallito && ScriviFile(files);
        if (scritti) {
            // The thread reads `files` by reference, so the vector must not be changed until get()
            // has returned.
            sincronizzati =
                std::async(std::launch::async, [&files] { return SincronizzaFile(files); });
            SalvaNumeri();
            SalvaProtocolli();
        }
    } catch (const std::exception& e) {
        const std::string testo = std::string(e.what()).substr(0, 256);
        AfxTBMessageBox(testo, MB_OK | MB_ICONSTOP);
        Rifiuta(testo + "\n");
        // The flag also keeps the condition below from reaching get(). An exception thrown before
        // the thread was started leaves a future without a result to wait for, on which get() must
        // not be called.
        m_bFallito = true;
    }
    // Synced and noted in the transaction: the numbers and the files go together.
    if (m_bFallito || !scritti || !AnnotaFile(connection, files, sincronizzati.get())) {
        transaction.Rollback();
        LiberaFileCompleti();
        return;
    }
    if (!transaction.Commit()) {
        // Nothing is stored: the files written aside go with the transaction.
        Rifiuta(_TB("Esportazione non registrata.\n"));
        LiberaFileCompleti();
        return;
    }
    // Only after the commit: from here on the export counts as done, and a file that cannot be
    // moved is reported without undoing the numbers.
    MettiAlPosto(connection, files);
    AggiungiMessaggio(_TB("Fine Esportazione dati. ") + m_InizioEsecuzione.FormatData() + "\n");
    AggiungiMessaggio(cwsprintf(_TB("Dimensione file %s: %s Byte\n").c_str(),
                                m_NomeCorrente.c_str(), std::to_string(m_nDimensioneFile).c_str()));
    LiberaFileCompleti();
    // Reached only after a commit, so a refused or rolled back run leaves the user's choices as
    // they were. The reset also overwrites m_InizioEsecuzione, so the closing message has to be
    // composed before it.
    DisableControlsForBatch();
}

// Gathers the whole run without writing to the folder. What an earlier run of the same form left
// behind is cleared first, since the counters, the array and the finished files are members.
void BDExportDogana::Esegui() {
    AzzeraFile();
    LiberaFileCompleti();
    m_NomeCorrente = m_NomeFlusso.GetString();
    m_Cartella = m_pDefault->PathFile.GetString();
    m_TeleAcciseArray.RemoveAll();
    m_nRecordCRun = m_nRecordCRetRun = 0;
    m_nDimensioneFile = 0;
    // Loaded before any document is read, because Causale, CausaleMovimento and Articolo answer
    // only from these maps.
    LeggiTabelle();
    ApriRegistri();
    // The summary goes with the run's C records, whichever file holds them now.
    const long recordC = m_Rettifica ? m_nRecordCRetRun : m_nRecordCRun;
    // A run without C records gets no E records either, even if the array holds elements.
    if (recordC > 0) {
        for (const TeleAcciseArrayElem& elem : m_TeleAcciseArray.GetElements()) {
            AlcoppRecord record(m_pDefault->DutyRepository.GetString(), elem.date, 'E');
            Set_FileRecord_E(elem, record);
            Write_FileRecord(KIND_E, record, m_Rettifica);
        }
    }
    m_TeleAcciseArray.RemoveAll();
    ApriMovimentiContrassegni();
    ApriRavvedimenti();
    ChiudiFile();
}

// Every file of the run is written aside, not yet synced; a failure is said and leaves the
// folder as it was.
bool BDExportDogana::ScriviFile(std::vector<std::unique_ptr<CLineFile>>& files) {
    for (const FileCompleto& completo : m_FileCompleti) {
        // The file joins the caller's list before it is opened, so the caller owns it even when
        // the opening or a write fails.
        files.push_back(std::make_unique<CLineFile>());
        CLineFile& file = *files.back();
        // Once a step fails, the && below skips every later part, so the first failure is the one
        // reported.
        bool scritto = file.Open(fs::path(m_Cartella) / completo.nome);
        for (const std::string& parte : completo.parti)
            scritto = scritto && file.WriteString(parte);
        if (!scritto) return FileNonScritto(file);
    }
    return true;
}

// The files synced aside are noted as due in the run's transaction; one that could not be
// synced is said and leaves the folder as it was.
bool BDExportDogana::AnnotaFile(SqlConnection& connection,
                                const std::vector<std::unique_ptr<CLineFile>>& files,
                                const CLineFile* nonSincronizzato) {
    if (nonSincronizzato) return FileNonScritto(*nonSincronizzato);
    // The notes go through the connection of the open transaction: a rollback removes them
    // together with the numbers, and after the commit they say which files are still to be moved.
    for (const auto& file : files)
        FileDoganaDovuti::Annota(connection, file->GetAsidePath(), file->GetPath());
    return true;
}

// Returns false in every case, so that a caller can report the failure and leave with a single
// return.
bool BDExportDogana::FileNonScritto(const CLineFile& file) {
    const std::string reason = file.GetError();
    AfxTBMessageBox(reason.substr(0, 256), MB_OK | MB_ICONSTOP);
    Rifiuta(reason + "\n");
    return false;
}

// The numbers are stored: each file goes in place. One that cannot stays aside, still due, and
// the run says so; the next program to open the company puts it in place.
void BDExportDogana::MettiAlPosto(SqlConnection& connection,
                                  std::vector<std::unique_ptr<CLineFile>>& files) {
    std::vector<fs::path> posti;
    for (auto& file : files) {
        // The aside path is what the file was noted under, so it is also the key for removing the
        // note.
        const fs::path aside = file->GetAsidePath();
        if (!file->PutInPlace()) {
            file->Release();
            Rifiuta(cwsprintf(
                _TB("Il file %s è esportato ma resta da mettere al suo posto: %s\n").c_str(),
                file->GetPath().string().c_str(), file->GetError().c_str()));
            // Skips both lists below: the note stays stored, so the move can still be completed
            // later, and m_FileScritti names only files that are in place.
            continue;
        }
        posti.push_back(aside);
        m_FileScritti.push_back(file->GetPath().string());
    }
    // The notes of all the moved files are removed in one call. A failure here is only logged,
    // since the files are in place and the export is committed.
    if (const std::string failure = FileDoganaDovuti::Dimentica(connection, posti);
        !failure.empty())
        ApplicationContext::Get().Log(
            "calicore: warning: the customs files put in place are "
            "still noted as due: " +
            failure);
}

// Reads the three code tables whole, once per run, so that each row is resolved in memory instead
// of by a query. Changes made to them between two runs of an open form are therefore seen, unlike
// those to the parameters, which are read when the form is attached.
void BDExportDogana::LeggiTabelle() {
    LeggiTutti(m_Causali, &excisetables::TCausaliAccise::Reason);
    LeggiTutti(m_CausaliMovimento, &excisetables::TCausaliMovimentazione::Reason);
    LeggiTutti(m_Articoli, &cratestables::TAccisaArticolo::Item);
    // These collections belong to one run: without the clearing, a second run of the same form
    // would start with the entries of the first, even if that one was rolled back.
    m_Versamenti.clear();
    m_Testate.clear();
    m_Protocolli.clear();
    m_NumeriRegistro.clear();
    m_NumeriScarico.clear();
    m_InviatiRegistro.clear();
    m_InviatiScarico.clear();
    m_InviatiContrassegni.clear();
}

bool BDExportDogana::MinoreSenzaMaiuscole::operator()(std::string_view a,
                                                      std::string_view b) const {
    // Two codes that compare equal without regard to case are neither less than the other, so a
    // map ordered this way treats "abc" and "ABC" as one key.
    return CompareNoCase(a, b) < 0;
}

// Null when the reason is not in the table. The pointer leads into the map, so it must not be kept
// past the next LeggiTabelle, which empties it; the same goes for the two lookups below.
const excisetables::TCausaliAccise* BDExportDogana::Causale(const std::string& reason) const {
    const auto found = m_Causali.find(reason);
    return found == m_Causali.end() ? nullptr : &found->second;
}

const excisetables::TCausaliMovimentazione* BDExportDogana::CausaleMovimento(
    const std::string& reason) const {
    // An empty reason means none, even if the table had a row with an empty code.
    if (reason.empty()) return nullptr;
    const auto found = m_CausaliMovimento.find(reason);
    return found == m_CausaliMovimento.end() ? nullptr : &found->second;
}

const cratestables::TAccisaArticolo* BDExportDogana::Articolo(const std::string& item) const {
    const auto found = m_Articoli.find(item);
    return found == m_Articoli.end() ? nullptr : &found->second;
}

bool BDExportDogana::InPeriodo(const DataDate& date) const {
    // Rebuilt from day, month and year to drop the time of day: with a period ending on 31 March,
    // a date of 31 March at 18:00 would otherwise fall after the end.
    DataDate giorno(date.Day(), date.Month(), date.Year());
    // Both ends are included. While no period is set, no date is inside it.
    return !m_DataDa.IsEmpty() && m_DataDa <= giorno && giorno <= m_DataA;
}

}  // namespace excisebatches
