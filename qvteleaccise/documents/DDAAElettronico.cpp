/*
 * Builds the e-AD document, numbers new ones and guards their saving. OnAttachData assembles the
 * master with its blocks, the lookups and the parameter and company records, which the other
 * methods rely on. OnPrepareAuxData then gives a new e-AD its DocId and file name, and in every
 * mode loads the descriptions. Changes to the receipt's outcome or reasons adjust the fields that
 * depend on them. At the save OnOkTransaction renews the file name, clears what the outcome does
 * not admit and runs the checks, each failure going through Refuse.
 */
#include "qvteleaccise/documents/DDAAElettronico.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "tbgeneric/CLineFile.h"

#include "qvteleaccise/documents/ExciseFormsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/CWoormInfo.h"

namespace exciseforms {

using namespace excisetables;

IMPLEMENT_DYNCREATE(DDAAElettronico, CAbstractFormDoc)

DDAAElettronico::DDAAElettronico() {
    // Import and export are never enabled together: one needs a new e-AD, the other one shown in
    // browse mode.
    BeginMessageMap()
        .Command(ID_DAA_IMPORTA, [this] { OnImportazione(); })
        // One message a new e-AD: once filled, it is completed and saved, not imported again.
        .CommandState(ID_DAA_IMPORTA, [this] { return GetFormMode() == NEW && !m_bImported; })
        .Command(ID_DAA_ESPORTA, [this] { OnEsportazione(); })
        .CommandState(ID_DAA_ESPORTA, [this] { return GetFormMode() == BROWSE; })
        .Control(BEN_ROW_CHANGED, IDC_DAA_DETTAGLIO_BODY, [this] { OnDettaglioBodyChanged(); })
        .Control(BEN_ROW_CHANGED, IDC_DAA_MOTIVI_BODY, [this] { OnMotiviBodyChanged(); });
}

// Defined here and not in the header, where CLineFile is only declared: the unique_ptr to it needs
// the complete type to delete it.
DDAAElettronico::~DDAAElettronico() = default;

// Building the document.

bool DDAAElettronico::OnAttachData() {
    SetFormTitle(_TB("DAA Elettronico"));
    // The slave blocks hang on the master, which itself goes to the document last, once lookups
    // and parameter records are ready.
    auto* master = new DBTDAAElettronico(this);
    master->Attach(new DBTDAUImportazione(this));
    master->Attach(new DBTDAASpedizione(this));
    master->Attach(new DBTDAADestinazione(this));
    master->Attach(new DBTDAAGaranzie(this));
    master->Attach(new DBTDAATrasporto(this));
    master->Attach(new DBTDAATrasportoDettaglio(this));
    master->Attach(new DBTDAADettaglio(this));
    master->Attach(new DBTDAANotaRicevimento(this));
    master->Attach(new DBTDAAImballaggi(this));
    master->Attach(new DBTDAAVino(this));
    master->Attach(new DBTDAATrattamenti(this));
    master->Attach(new DBTDAACertificati(this));
    master->Attach(new DBTDAAMotiviInsoddisfazione(this));
    CreateHotLinks();

    // m_pDefault and m_pCompany are plain pointers obtained from these readers, so the readers are
    // held in members and must stay as long as the pointers are used.
    m_pTRDefault = std::make_unique<TRTeleAcciseDefault>(this);
    m_pTRDefault->FindRecord();
    m_pDefault = m_pTRDefault->GetRecord();
    m_pTRCompany = std::make_unique<erp::TRCompany>(this);
    m_pTRCompany->FindRecord();
    m_pCompany = m_pTRCompany->GetRecord();

    Attach(master);
    return true;
}

// Every lookup: no search when linked, no new codes from it, and a code typed into a bound
// field must exist in its code table.
template <class Link>
Link* DDAAElettronico::NewHotLink() {
    auto* link = new Link;
    link->EnableAddOnFly(false);
    link->MustExistData(true);
    AttachHotLink(link);
    ++m_nHotLinks;
    return link;
}

void DDAAElettronico::CreateHotLinks() {
    // One lookup for each language column, so that each keeps its own found record. With
    // LINGUE_COUNT at 20 and the 21 lookups below, the count ends at 41.
    for (HKLLingue*& lingua : m_Lingue) lingua = NewHotLink<HKLLingue>();
    m_pDurata = NewHotLink<HKLDurata>();
    m_pGaranzia = NewHotLink<HKLGaranzia>();
    m_pStatiMembri = NewHotLink<HKLStatiMembri>();
    m_pPaesiTerzi = NewHotLink<HKLPaesiTerzi>();
    m_pGarante = NewHotLink<HKLGarante>();
    m_pModoTrasporto = NewHotLink<HKLModoTrasporto>();
    m_pUnitaTrasporto = NewHotLink<HKLUnitaTrasporto>();
    m_pImballi = NewHotLink<HKLImballi>();
    m_pCancellazione = NewHotLink<HKLCancellazione>();
    m_pProdottiAccisa = NewHotLink<HKLProdottiAccisa>();
    m_pUnitaMisura = NewHotLink<HKLUnitaMisura>();
    m_pMessaggi = NewHotLink<HKLMessaggi>();
    m_pDestinazione = NewHotLink<HKLDestinazione>();
    m_pOrganizzazione = NewHotLink<HKLOrganizzazione>();
    m_pOrigineSpedizione = NewHotLink<HKLOrigineSpedizione>();
    m_pCategorieVino = NewHotLink<HKLCategorieVino>();
    m_pZoneVino = NewHotLink<HKLZoneVino>();
    m_pTrattamenti = NewHotLink<HKLTrattamenti>();
    m_pEsitoRicezione = NewHotLink<HKLEsitoRicezione>();
    m_pCali = NewHotLink<HKLCali>();
    m_pMotivi = NewHotLink<HKLMotivi>();
}

int DDAAElettronico::GetHotLinkCount() const {
    return m_nHotLinks;
}

// Blocks and records.

DBTDAAElettronico* DDAAElettronico::GetDBTDAA() const {
    return dynamic_cast<DBTDAAElettronico*>(GetMaster());
}

// Each getter finds its block by runtime class, so a document can hold only one block of a class
// for this to be unambiguous. The result is null when no such block is found.
#define EXCISEFORMS_BLOCK(getter, cls)                               \
    cls* DDAAElettronico::getter() const {                           \
        return dynamic_cast<cls*>(GetDBTObject(RUNTIME_CLASS(cls))); \
    }
EXCISEFORMS_BLOCK(GetDBTDAU, DBTDAUImportazione)
EXCISEFORMS_BLOCK(GetDBTSpedizione, DBTDAASpedizione)
EXCISEFORMS_BLOCK(GetDBTDestinazione, DBTDAADestinazione)
EXCISEFORMS_BLOCK(GetDBTGaranzie, DBTDAAGaranzie)
EXCISEFORMS_BLOCK(GetDBTTrasporto, DBTDAATrasporto)
EXCISEFORMS_BLOCK(GetDBTTrasportoDettaglio, DBTDAATrasportoDettaglio)
EXCISEFORMS_BLOCK(GetDBTDettaglio, DBTDAADettaglio)
EXCISEFORMS_BLOCK(GetDBTNotaRicevimento, DBTDAANotaRicevimento)
EXCISEFORMS_BLOCK(GetDBTImballaggi, DBTDAAImballaggi)
EXCISEFORMS_BLOCK(GetDBTVino, DBTDAAVino)
EXCISEFORMS_BLOCK(GetDBTTrattamenti, DBTDAATrattamenti)
EXCISEFORMS_BLOCK(GetDBTCertificati, DBTDAACertificati)
EXCISEFORMS_BLOCK(GetDBTMotivi, DBTDAAMotiviInsoddisfazione)
#undef EXCISEFORMS_BLOCK

TDAAElettronico* DDAAElettronico::GetDAA() const {
    DBTDAAElettronico* master = GetDBTDAA();
    return master ? master->GetDAA() : nullptr;
}

TDAAElettronico* DDAAElettronico::GetOldDAA() const {
    DBTDAAElettronico* master = GetDBTDAA();
    return master ? master->GetOldDAA() : nullptr;
}

TDAASpedizione* DDAAElettronico::GetSpedizione() const {
    // This and the following record getters go straight through their block, so they may be called
    // only after OnAttachData has attached it.
    return GetDBTSpedizione()->GetRow();
}
TDAADestinazione* DDAAElettronico::GetDestinazione() const {
    return GetDBTDestinazione()->GetRow();
}
TDAAGaranzie* DDAAElettronico::GetGaranzie() const {
    return GetDBTGaranzie()->GetRow();
}
TDAATrasporto* DDAAElettronico::GetTrasporto() const {
    return GetDBTTrasporto()->GetRow();
}
TDAANotaRicevimento* DDAAElettronico::GetNotaRicevimento() const {
    return GetDBTNotaRicevimento()->GetRow();
}
TDAAVino* DDAAElettronico::GetVino() const {
    return GetDBTVino()->GetRow();
}
TDAUImportazione* DDAAElettronico::GetDAU(int row) const {
    return GetDBTDAU()->GetRow(row);
}
TDAATrasportoDettaglio* DDAAElettronico::GetTrasportoDettaglio(int row) const {
    return GetDBTTrasportoDettaglio()->GetRow(row);
}
TDAADettaglio* DDAAElettronico::GetDettaglio(int row) const {
    return GetDBTDettaglio()->GetDettaglio(row);
}
TDAAImballaggi* DDAAElettronico::GetImballaggi(int row) const {
    return GetDBTImballaggi()->GetRow(row);
}
TDAATrattamenti* DDAAElettronico::GetTrattamenti(int row) const {
    return GetDBTTrattamenti()->GetRow(row);
}
TDAACertificati* DDAAElettronico::GetCertificati(int row) const {
    return GetDBTCertificati()->GetRow(row);
}
TDAAMotiviInsoddisfazione* DDAAElettronico::GetMotiviInsoddisfazione(int row) const {
    return GetDBTMotivi()->GetRow(row);
}

// Numbering and descriptions.

bool DDAAElettronico::OnPrepareAuxData() {
    TDAAElettronico* daa = GetDAA();
    if (GetFormMode() == NEW && daa) {
        // Makes Importa available again, since the same document object may go on to another new
        // e-AD after an import.
        m_bImported = false;
        daa->DocId = static_cast<std::int32_t>(GetDBTDAA()->NextDocId());
        CompilaNomeFile();
    }
    RefreshDescriptions();
    FillDescrizioni();
    return true;
}

void DDAAElettronico::FillDescrizione(TDAADettaglio& line) {
    // The find leaves its result in the lookup's own record, which the next find replaces, so the
    // description is copied out at once.
    m_pProdottiAccisa->FindRecord(&line.CPA, false, false, false);
    line.l_Descrizione = m_pProdottiAccisa->GetRecord()->Descrizione;
}

void DDAAElettronico::FillDescrizione(TDAATrattamenti& row) {
    m_pTrattamenti->FindRecord(&row.Trattamento, false, false, false);
    row.l_Descrizione = m_pTrattamenti->GetRecord()->Descrizione;
}

void DDAAElettronico::FillDescrizione(TDAAMotiviInsoddisfazione& row) {
    m_pMotivi->FindRecord(&row.CodiceMotivo, false, false, false);
    row.l_Descrizione = m_pMotivi->GetRecord()->Descrizione;
    // The lock is set here too, so that rows just loaded have it and not only rows the user edits.
    DBTDAAMotiviInsoddisfazione::ApplyReasonLock(row, true);
}

void DDAAElettronico::FillDescrizioni() {
    for (int i = 0; i < GetDBTDettaglio()->GetSize(); ++i) FillDescrizione(*GetDettaglio(i));
    for (int i = 0; i < GetDBTTrattamenti()->GetSize(); ++i) FillDescrizione(*GetTrattamenti(i));
    for (int i = 0; i < GetDBTMotivi()->GetSize(); ++i)
        FillDescrizione(*GetMotiviInsoddisfazione(i));
}

void DDAAElettronico::CompilaNomeFile() {
    TDAAElettronico* daa = GetDAA();
    if (!daa) return;
    const DataDate today = AfxGetApplicationDate();
    // With unit code "ABC" on 5 March the prefix is "ABC0305.C" and the day's first name
    // "ABC0305.C01". Without a parameters record the prefix starts at the date.
    m_PrefissoNomeFile = (m_pDefault ? m_pDefault->CodeUA.GetString() : std::string()) +
                         cwsprintf("%02d%02d", today.Month(), today.Day()) + ".C";
    m_NomeFileAssegnato = ProssimoNomeFile(m_PrefissoNomeFile);
    // The assigned name is also kept in a member, so that the save can tell it from one the user
    // typed.
    daa->NomeFile = m_NomeFileAssegnato;
}

// The pattern's '_' takes any letter: only the day's own names count, numbered with two digits
// or, from the hundredth of a day, more.
int DDAAElettronico::NumeroNomeFile(const std::string& nome, const std::string& prefisso) {
    // At least two characters must follow the prefix, compared without regard to case. For
    // "ABC0305.C", the name "ABC0305.C07" gives 7, while "ABC0305.C7" gives -1.
    if (nome.size() < prefisso.size() + 2 ||
        !EqualNoCase(nome.substr(0, prefisso.size()), prefisso))
        return -1;
    const std::string numero = nome.substr(prefisso.size());
    // Nine digits at most keep the value within an int, so stoi cannot overflow.
    if (numero.size() > 9 || numero.find_first_not_of("0123456789") != std::string::npos) return -1;
    return std::stoi(numero);
}

std::string DDAAElettronico::ProssimoNomeFile(const std::string& prefisso) const {
    TDAAElettronico stored;
    SqlTable table(&stored, GetReadOnlySqlSession());
    table.Open();
    table.Select(stored.NomeFile);
    table.AddFilterLike(stored.NomeFile);
    table.AddParam("P1", stored.NomeFile);
    table.SetParamLike("P1", DataStr(prefisso));
    int ultimo = 0;
    // The highest number is sought here and not by a sort on the name: as text "C100" comes before
    // "C99". Other names count as -1 and never raise the maximum.
    for (table.Query(); !table.IsEOF(); table.MoveNext())
        ultimo = std::max(ultimo, NumeroNomeFile(stored.NomeFile.GetString(), prefisso));
    // Two digits are a minimum width: 0 leads to "01" and 99 to "100".
    return prefisso + cwsprintf("%02d", ultimo + 1);
}

// Here the found records stay in the lookups and nothing is copied into the e-AD, unlike in
// FillDescrizione.
void DDAAElettronico::RefreshDescriptions() {
    if (TDAANotaRicevimento* nota = GetNotaRicevimento())
        m_pEsitoRicezione->FindRecord(&nota->EsitoRicezione);
    if (TDAAElettronico* daa = GetDAA()) {
        m_pDestinazione->FindRecord(&daa->TipoDestinazione);
        m_pOrganizzazione->FindRecord(&daa->ResponsabileTrasporto);
        m_pOrigineSpedizione->FindRecord(&daa->TipoSpeditore);
    }
    m_pGarante->FindRecord(&GetGaranzie()->CodiceTipoGaranti);
    m_pModoTrasporto->FindRecord(&GetTrasporto()->ModoTrasporto);
    m_pCategorieVino->FindRecord(&GetVino()->CategoriaVino);
    m_pZoneVino->FindRecord(&GetVino()->ZonaColtivazione);
}

// Receipt rules.

void DDAAElettronico::DoEsitoChanged() {
    // The lines are adjusted first and the view updated after, so the window shows the result.
    GetDBTDettaglio()->ApplyOutcome(GetNotaRicevimento()->EsitoRicezione.GetString());
    UpdateDataView();
}

void DDAAElettronico::OnDettaglioBodyChanged() {
    UpdateDataView();
}

// Complementary information is not asked for reasons "1", "2" and "6".
void DDAAElettronico::OnMotiviBodyChanged() {
    TDAAMotiviInsoddisfazione* motivo = GetDBTMotivi()->GetCurrent();
    // The grid may have no current row, and then there is nothing to lock.
    if (!motivo) return;
    DBTDAAMotiviInsoddisfazione::ApplyReasonLock(*motivo, false);
    UpdateDataView();
}

// Save checks, in order; the first that fails refuses the save.

bool DDAAElettronico::Refuse(const std::string& message, const char* field) {
    // An import shows its refusals once, at its end.
    const std::string campo = cwsprintf(_TB("Campo da compilare: %s").c_str(), field);
    // During an import or an unattended run no box may open, so both texts go to the message list
    // as errors. Otherwise the user sees the message in a box and the field's name is only added
    // as information.
    if (m_pMessage || IsInUnattendedMode()) {
        GetMessages()->Add(message, CDiagnostic::TYPE_ERROR);
        GetMessages()->Add(campo, CDiagnostic::TYPE_ERROR);
    } else {
        AfxTBMessageBox(message, MB_OK);
        GetMessages()->Add(campo, CDiagnostic::TYPE_INFO);
    }
    // The result is fixed so that a check can refuse and return in one statement.
    return false;
}

// More than a test: the file name and the body lines may already have changed when a later check
// refuses the save.
bool DDAAElettronico::OnOkTransaction() {
    // Under the save's write lock: of two saves of one ARC, the second finds the first.
    if (GetDBTDAA()->ArcStoredElsewhere())
        return Refuse(_TB("DAA elettronico già inserito in anagrafica."), "DAA_Testa_ARC");
    // The day's number is taken again: another e-AD of the day may have been saved meanwhile.
    if (TDAAElettronico* daa = GetDAA(); GetFormMode() == NEW && !m_PrefissoNomeFile.empty() &&
                                         daa->NomeFile.GetString() == m_NomeFileAssegnato) {
        // An assigned "C03" becomes "C04" if "C03" was stored meanwhile; a name typed by the user
        // differs from the assigned one and is kept. Remembering the new name lets another attempt
        // after a refusal renew it again.
        m_NomeFileAssegnato = ProssimoNomeFile(m_PrefissoNomeFile);
        daa->NomeFile = m_NomeFileAssegnato;
    }
    const std::string esito = GetNotaRicevimento()->EsitoRicezione.GetString();
    // Must come before the loop, so that values the outcome does not admit are gone and cannot
    // satisfy or trigger the checks.
    GetDBTDettaglio()->ClearOutsideOutcome(esito);
    bool rifiutata = false, indicatore = false, calo = false;
    const DBTDAADettaglio* righe = GetDBTDettaglio();
    // Each flag tells whether at least one line has the value: the checks below judge the e-AD as
    // a whole, not line by line.
    for (int i = 0; i < righe->GetSize(); ++i) {
        const TDAADettaglio* riga = righe->GetDettaglio(i);
        rifiutata = rifiutata || !riga->QtaRifiutata.IsEmpty();
        indicatore = indicatore || !riga->IndicatoreCalo.IsEmpty();
        calo = calo || !riga->CaloRilevato.IsEmpty();
    }
    // Outcome "4" appears in this check and the next, so it needs an indicator and a refused
    // quantity, and through the third check a shortage quantity as well. Outcome "5" needs only
    // the refused quantity.
    if ((esito == "3" || esito == "4" || esito == "23") && !indicatore)
        return Refuse(
            _TB("L'Indicatore Calo/Eccedenza è obbligatorio in base all'esito della ricezione"),
            "IndicatoreCalo");
    if ((esito == "4" || esito == "5") && !rifiutata)
        return Refuse(
            _TB("La Qta rifiutata/accettata è obbligatoria in base all'esito della ricezione"),
            "QtaRifiutata");
    // Depends on the indicator alone, whatever the outcome.
    if (indicatore && !calo)
        return Refuse(_TB("La Qta Calo/Eccedenza è obbligatoria in base all'esito della ricezione"),
                      "CaloRilevato");
    const TDAADestinazione* destinazione = GetDestinazione();
    // The rule runs one way: a street number without an address passes.
    if (!destinazione->IndirizzoDestinazione.IsEmpty() &&
        destinazione->NrCivicoDestinazione.IsEmpty())
        return Refuse(_TB("Destinazione: Se è compilato l'indirizzo è obbligatorio il Nr.Civico"),
                      "DAA_Destinazione_NrCivicoDestinazione");
    const TDAANotaRicevimento* nota = GetNotaRicevimento();
    if (!nota->InfoAggiuntive.IsEmpty() && nota->LinguaAggiuntive.IsEmpty())
        return Refuse(
            _TB("Nota di Ricevimento: Se è compilata l'informazione aggiuntiva è obbligatoria la "
                "Lingua"),
            "DAA_NotaRicevimento_LinguaAggiuntive");
    return true;
}

bool DDAAElettronico::OnRunReport(CWoormInfo* info) {
    // Without a report object or a record no parameter is added, yet the report is still allowed
    // to run.
    if (info && GetDAA()) info->AddParam("w_DocId", GetDAA()->DocId);
    return true;
}

}  // namespace exciseforms
