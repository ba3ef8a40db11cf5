// The e-AD's export of the report of receipt (IE818) for the customs' telematic service.
#include <algorithm>
#include <filesystem>
#include <system_error>

#include "qvteleaccise/documents/DDAAElettronico.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/CLineFile.h"
#include "tbgeneric/DataDate.h"
#include "tbgeneric/FixedWidthFields.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgeneric/Utf8Text.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CDiagnostic.h"

namespace exciseforms {

using namespace excisetables;

namespace {
namespace fs = std::filesystem;

// Testo turns every CR and LF inside a value into a blank, so this pair appears only where a
// record ends.
constexpr const char* kFineRecord = "\r\n";
constexpr const char* kTab = "\t";

// Outcomes that report the whole consignment received: no body line goes in the file.
bool IsEsitoSenzaRighe(const std::string& esito) {
    // ContaRecord_K, Set_FileIdoc and OnEsportazione all reach this test through EsitoSenzaRighe,
    // so the K count, the header's row count and the records written follow one rule.
    return esito == "1" || esito == "21";
}

// A TAB, CR or LF inside a value would break the record into other fields or lines.
std::string Testo(const std::string& text) {
    std::string field = text;
    // Each character is replaced one for one, so a width measured before this call still holds
    // after it. Going byte by byte is harmless to UTF-8, whose multi-byte characters have no byte
    // below 0x80.
    for (char& c : field)
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    return field;
}

// A name taken into the path must stay a name: the file is written in the export folder.
// A control character would also split the file's header line.
bool IsPlainName(const std::string& name) {
    // The cast matters where char is signed: the bytes of an accented letter would be negative,
    // hence below 0x20, and would be taken for control characters.
    const bool controllo = std::any_of(name.begin(), name.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
    });
    // Two dots in a row are refused anywhere in the name, so "a..b" fails too. An empty name
    // passes here: CheckImpostazioni tests for that on its own.
    return !controllo && name != "." && name.find('/') == std::string::npos &&
           name.find('\\') == std::string::npos && name.find("..") == std::string::npos;
}

bool IsNameUnder(const std::string& nome, const std::string& codeUA) {
    const size_t giorno = codeUA.size();
    // The 6 is the four digits of month and day plus ".C". The comparison with the code alone is
    // not enough: with code "AB1", the name "AB120315.C01" passes this line, and the tests below
    // must still refuse it.
    if (nome.size() < giorno + 6 || nome.compare(0, giorno, codeUA) != 0) return false;
    const std::string meseGiorno = nome.substr(giorno, 4);
    if (meseGiorno.find_first_not_of("0123456789") != std::string::npos) return false;
    // With code "AB12" and name "AB120315.C01" the prefix is "AB120315.C". With code "AB1" the
    // four digits would be "2031" and the prefix "AB12031.C", which the name does not begin with.
    // A negative result from NumeroNomeFile means the name is refused.
    const std::string prefisso = nome.substr(0, giorno + 4) + ".C";
    return DDAAElettronico::NumeroNomeFile(nome, prefisso) >= 0;
}

// Characters 3 to 8 of the office code (fewer when it is shorter).
std::string UfficioRidotto(const std::string& code) {
    // "IT123456" gives "123456", and "IT1" gives "1". The offset is the byte length of the first
    // two characters, not the number 2, so a multi-byte character is not split. It cannot pass the
    // end, because both cuts start from the same text: a code of two characters or fewer gives an
    // empty string.
    return Utf8Text::Left(code, 8).substr(Utf8Text::Left(code, 2).size());
}

std::string Quantita(const DataQty& quantity) {
    // An empty quantity writes nothing between its TABs. The field itself remains, so those after
    // it keep their position.
    return quantity.IsEmpty() ? std::string() : FixedWidthFields::Quantity(quantity, 3);
}
}  // namespace

// Field formats.

std::string DDAAElettronico::ClonaLettere(const std::string& text, int count) {
    return FixedWidthFields::Repeat(text, count);
}

std::string DDAAElettronico::ConvertiStringaInZero(const std::string& text, int width) {
    return FixedWidthFields::Zero(text, width);
}

std::string DDAAElettronico::ConvertiStringaInLunghezza(const std::string& text, int width) {
    // TABs and line ends are blanked before padding; as that keeps the length, the result still
    // has the asked width.
    return FixedWidthFields::Blank(Testo(text), width);
}

std::string DDAAElettronico::ConvertDateToString(const DataDate& date) {
    return FixedWidthFields::Date(date);
}

// A value is written whole or the file is not written: a cut number or code would tell the
// customs something else. Letters the file cannot hold are written "?", with a warning.
std::string DDAAElettronico::Campo(const std::string& text, const char* record, const char* field) {
    const std::string latin1 = Utf8Text::ToLatin1(text);
    if (std::count(latin1.begin(), latin1.end(), '?') != std::count(text.begin(), text.end(), '?'))
        m_Avvisi.push_back(cwsprintf(
            _TB("Record %s, campo %s: '%s' contiene caratteri che il file non può contenere, "
                "scritti come '?'.")
                .c_str(),
            record, field, text.c_str()));
    return Testo(text);
}

std::string DDAAElettronico::Zero(const std::string& text, int width, const char* record,
                                  const char* field) {
    // The check only records the problem and formatting goes on. The record built from a value
    // that is too long never reaches the user, because OnEsportazione aborts the file when
    // m_Troppo is not empty.
    TroppoLungo(text, width, record, field);
    return ConvertiStringaInZero(text, width);
}

std::string DDAAElettronico::Blank(const std::string& text, int width, const char* record,
                                   const char* field) {
    // Measured on the text as given, before padding would hide its real length.
    TroppoLungo(text, width, record, field);
    return ConvertiStringaInLunghezza(Campo(text, record, field), width);
}

void DDAAElettronico::TroppoLungo(const std::string& text, int width, const char* record,
                                  const char* field) {
    // The length is in characters, not bytes, so accented letters count once. A value that fills
    // the field exactly is accepted.
    if (static_cast<int>(Utf8Text::Length(text)) <= width) return;
    // Problems are collected rather than stopping at the first, so one export attempt lists every
    // value to correct. The value is cut to 40 characters in the message only.
    m_Troppo.push_back(cwsprintf(
        _TB("Record %s, campo %s: il valore '%s' supera i %d caratteri del campo.").c_str(), record,
        field, Utf8Text::Left(text, 40).c_str(), width));
}

// The road.

void DDAAElettronico::OnEsportazione() {
    if (!CheckImpostazioni()) {
        GetMessages()->Show();
        return;
    }
    GetMessages()->ClearMessages();
    const DataDate esportazione = DataDate::Now();
    // This must come before OpenFile, since it drops m_pFile, and before any record, since it sets
    // the record number back to 1.
    ResetExport();
    // No message is needed here: OpenFile has shown its own, or the user has chosen not to
    // overwrite.
    if (!OpenFile()) return;
    // The J record carries the number of K records that follow it, so they are counted before any
    // is written.
    m_nRecordK = ContaRecord_K();
    // Each Set call fills m_Fields and the matching Write call moves them into m_Line, so the two
    // must stay paired and in this order. The header ends its own line; the common part and the J
    // fields stay in m_Line, waiting for the note and reasons that complete the record.
    Set_FileIdoc();
    Write_FileIdoc();
    Set_FileRecord_ParteComune("J");
    Write_FileRecord_ParteComune();
    Set_FileRecord_J();
    Write_FileRecord_J();
    // This is the same condition under which Set_FileIdoc declares two rows: change one and the
    // header no longer agrees with the file.
    if (EsitoSenzaRighe() || GetDBTDettaglio()->GetSize() == 0) {
        // Without body lines the J record still takes its empty note and reason parts.
        Write_FileRecord_Nota_Vuota();
        Write_FileRecord_Q_Vuoto();
        Write_FileFineRecord();
    } else {
        CompletoRecord();
    }
    // Taking the file out of the member means it is released on every return below, and m_pFile is
    // left null.
    const std::unique_ptr<CLineFile> file = std::move(m_pFile);
    // Widths are checked while the records are built, so only now is it known whether everything
    // fitted. The test must precede Close, which is what completes the file.
    if (!m_Troppo.empty()) {
        file->Abort();
        for (const std::string& troppo : m_Troppo)
            GetMessages()->Add(troppo, CDiagnostic::TYPE_ERROR);
        GetMessages()->Show();
        return;
    }
    // A failed Close has two explanations: a file appeared at the path after OpenFile found none,
    // or the write itself failed and GetError tells why.
    if (!file->Close()) {
        ShowExportFailure(file->FoundExisting()
                              ? cwsprintf(_TB("Il file %s è stato scritto da un'altra esportazione "
                                              "nel frattempo: non è stato sostituito.")
                                              .c_str(),
                                          file->GetPath().string().c_str())
                              : file->GetError());
        return;
    }
    GetMessages()->Add(
        cwsprintf(_TB("Fine esportazione del %s").c_str(), esportazione.FormatData().c_str()),
        CDiagnostic::TYPE_INFO);
    // Replaced letters do not stop the export, so they are reported only once the file is there.
    for (const std::string& avviso : m_Avvisi)
        GetMessages()->Add(avviso, CDiagnostic::TYPE_WARNING);
    GetMessages()->Add(cwsprintf(_TB("Dimensione file %s: %s Byte").c_str(),
                                 GetDAA()->NomeFile.GetString().c_str(),
                                 std::to_string(file->GetLength()).c_str()),
                       CDiagnostic::TYPE_INFO);
    GetMessages()->Show();
}

// The first test that fails says why, in this order.
bool DDAAElettronico::CheckImpostazioni() {
    // The parameters and the company as they are now, not as the window found them.
    m_pTRDefault->FindRecord();
    m_pTRCompany->FindRecord();
    // It only adds the message and gives false back; OnEsportazione shows the list.
    const auto refuse = [this](const std::string& message) {
        GetMessages()->Add(message, CDiagnostic::TYPE_ERROR);
        return false;
    };
    // The null tests here and on the receipt note below are preconditions of the export: later
    // methods use both pointers without testing them again.
    const TDAAElettronico* daa = GetDAA();
    if (!daa || daa->DocId.IsEmpty() || !HasRecord())
        return refuse(_TB("Posizionarsi su un documento valido."));
    const TDAANotaRicevimento* nota = GetNotaRicevimento();
    // The outcome decides whether body lines are written at all, so no record can be built without
    // it.
    if (!nota || nota->EsitoRicezione.IsEmpty())
        return refuse(_TB("Impostare l'esito della ricezione."));
    if (m_pDefault->PathFile.IsEmpty())
        return refuse(_TB("Impostare un percorso di esportazione nei parametri."));
    if (m_pDefault->CodeUA.IsEmpty()) return refuse(_TB("Impostare codice UA nei parametri."));
    if (m_pDefault->OfficeCode.IsEmpty())
        return refuse(_TB("Impostare codice ufficio nei parametri."));
    if (m_pDefault->BranchProgressive.IsEmpty())
        return refuse(_TB("Impostare progressivo sede nei parametri."));
    if (m_pCompany->VATNumber.IsEmpty())
        return refuse(_TB("Impostare Partita IVA nei dati aziendali."));
    const std::string nome = daa->NomeFile.GetString();
    // The name is trimmed only for this test, to refuse one made of blanks. What is used later is
    // the name as stored.
    if (Trim(nome).empty() || !IsPlainName(nome))
        return refuse(cwsprintf(
            _TB("Il nome del file '%s' non è valido per l'esportazione.").c_str(), nome.c_str()));
    const std::string codeUA = m_pDefault->CodeUA.GetString();
    if (!IsPlainName(codeUA))
        return refuse(cwsprintf(_TB("Il codice UA '%s' non è valido per un nome di file.").c_str(),
                                codeUA.c_str()));
    // A name given before the code was set, or under another code that begins as this one
    // does, would send the report under another administrative unit: the name is the code, the
    // month and day, ".C" and the number of the day.
    if (!IsNameUnder(nome, codeUA))
        return refuse(cwsprintf(
            _TB("Il nome del file '%s' non inizia con il codice UA '%s' dei parametri.").c_str(),
            nome.c_str(), codeUA.c_str()));
    return true;
}

// The fixed false lets OpenFile report and leave in one statement.
bool DDAAElettronico::ShowExportFailure(const std::string& message) {
    GetMessages()->Add(message, CDiagnostic::TYPE_ERROR);
    GetMessages()->Show();
    return false;
}

bool DDAAElettronico::OpenFile() {
    const fs::path cartella = fs::path(m_pDefault->PathFile.GetString()) / "DAA";
    std::error_code error;
    // The error_code form reports failure without throwing. Its return value is of no use as a
    // test, being false also when the folder is already there.
    fs::create_directories(cartella, error);
    if (error)
        return ShowExportFailure(cwsprintf(_TB("Impossibile creare la cartella %s: %s").c_str(),
                                           cartella.string().c_str(), error.message().c_str()));
    // This relies on IsPlainName having refused slashes: a name starting with one would replace
    // the folder in this join instead of being added to it.
    const fs::path path = cartella / GetDAA()->NomeFile.GetString();
    m_ExportPath = path.string();
    // Only a file the user agreed to replace is replaced: one that another export puts there
    // meanwhile is kept, and this export then fails.
    const bool replace = fs::exists(path, error);
    // Any answer but yes leaves without opening anything, so the existing file stays untouched.
    if (replace && AfxTBMessageBox(_TB("Il file selezionato esiste già. Seleziona\nSI per "
                                       "sovrascrivere il file,\nNO per terminare l'operazione."),
                                   MB_YESNO) != IDYES)
        return false;
    m_pFile = std::make_unique<CLineFile>();
    // The user's consent must be handed over before Open. When there was no file to ask about, it
    // is false, and Close can then detect one written meanwhile.
    m_pFile->SetReplace(replace);
    if (!m_pFile->Open(path, CLineFile::modeCreate | CLineFile::modeWrite | CLineFile::typeText)) {
        // The reason is copied first because the reset on the next line destroys the object that
        // holds it.
        const std::string reason = m_pFile->GetError();
        m_pFile.reset();
        return ShowExportFailure(reason);
    }
    return true;
}

void DDAAElettronico::ResetExport() {
    m_pFile.reset();
    m_ExportPath.clear();
    m_Line.clear();
    m_Fields.clear();
    // Number 1 is the J record. CompletoRecord raises it before each K record, so the first K is
    // number 2, and Set_FileRecord_Nota tells J from K by this value.
    m_nRecord = 1;
    m_nRecordK = 0;
    m_nMotivi = 0;
    m_Troppo.clear();
    m_Avvisi.clear();
}

bool DDAAElettronico::EsitoSenzaRighe() const {
    return IsEsitoSenzaRighe(GetNotaRicevimento()->EsitoRicezione.GetString());
}

int DDAAElettronico::ContaRecord_K() const {
    if (EsitoSenzaRighe()) return 0;
    const int righe = GetDBTDettaglio()->GetSize();
    // The first body line is part of the J record, so four lines give three K records; one line or
    // none gives 0.
    return righe > 1 ? righe - 1 : 0;
}

int DDAAElettronico::ContaRecord_Q(const TDAADettaglio& line) const {
    int count = 0;
    // CompletoRecord selects reasons with the same comparison of SubId and Progressivo, so the
    // count written in the note equals the number of Q parts that follow it.
    for (int i = 0; i < GetDBTMotivi()->GetSize(); ++i)
        if (GetMotiviInsoddisfazione(i)->SubId == static_cast<int>(line.Progressivo)) ++count;
    return count;
}

// Records.

void DDAAElettronico::WriteFields() {
    // The TAB follows every field, the last included: "a" and "b" become "a", TAB, "b", TAB. That
    // is why further parts can be appended to the same line without adding a separator first.
    for (const std::string& field : m_Fields) m_Line += field + kTab;
    m_Fields.clear();
}

void DDAAElettronico::Write_FileFineRecord() {
    // The only place where m_Line reaches the file. It is emptied afterwards, or the next record
    // would begin with a copy of this one.
    m_Line += kFineRecord;
    if (m_pFile) m_pFile->WriteString(m_Line);
    m_Line.clear();
}

void DDAAElettronico::Set_FileIdoc() {
    // The header counts itself: three body lines give 4, that is the header, the J record and two
    // K records. Without body lines it is 2, the header and the J record.
    const int righe = EsitoSenzaRighe() || GetDBTDettaglio()->GetSize() == 0
                          ? 2
                          : GetDBTDettaglio()->GetSize() + 1;
    const std::string ufficio = m_pDefault->OfficeCode.GetString();
    // UfficioRidotto drops whatever follows the eighth character without a word, so the whole code
    // is measured here and a longer one stops the export.
    TroppoLungo(ufficio, 8, "testata", "OfficeCode");
    m_Fields = {Campo(m_pDefault->CodeUA.GetString(), "testata", "CodeUA"),
                ClonaLettere(" ", 12),
                Campo(GetDAA()->NomeFile.GetString(), "testata", "NomeFile"),
                ClonaLettere(" ", 12),
                UfficioRidotto(ufficio),
                ClonaLettere(" ", 4),
                Blank(m_pCompany->VATNumber.GetString(), 16, "testata", "VATNumber"),
                Zero(m_pDefault->BranchProgressive.GetString(), 3, "testata", "BranchProgressive"),
                " ",
                Zero(std::to_string(righe), 5, "testata", "righe")};
}

// The file header has no separators.
void DDAAElettronico::Write_FileIdoc() {
    for (const std::string& field : m_Fields) m_Line += field;
    m_Fields.clear();
    Write_FileFineRecord();
}

void DDAAElettronico::Set_FileRecord_ParteComune(const char* type) {
    // Message code, repository, ARC, date and record letter form one field with no TAB between
    // them, so the padding to 18 and 21 characters is what keeps each at a fixed position. The
    // record number is the second field, for example "0002" for the first K record.
    m_Fields = {"IE818" +
                    Blank(m_pDefault->DutyRepository.GetString(), 18, type, "DutyRepository") +
                    Blank(GetDAA()->ARC.GetString(), 21, type, "ARC") +
                    ConvertDateToString(AfxGetApplicationDate()) + type,
                Zero(std::to_string(m_nRecord), 4, type, "numero record")};
}

void DDAAElettronico::Write_FileRecord_ParteComune() {
    WriteFields();
}

void DDAAElettronico::Set_FileRecord_J() {
    const TDAAElettronico* daa = GetDAA();
    const TDAADestinazione* d = GetDestinazione();
    const TDAANotaRicevimento* nota = GetNotaRicevimento();
    // The place of delivery is not reported for these destination types.
    const std::string tipo = daa->TipoDestinazione.GetString();
    // The fields that luogo leaves out are written empty, not skipped: their TABs keep the
    // following fields in place. The place's identifier does not go through luogo and is written
    // for every type.
    const bool senzaLuogo = tipo == "8" || tipo == "6";
    const auto testo = [this](const DataStr& column, const char* field) {
        return Campo(column.GetString(), "J", field);
    };
    const auto luogo = [&](const DataStr& column, const char* field) {
        return senzaLuogo ? std::string() : testo(column, field);
    };
    // The order of this list is the order in the record, where a free text is found only by
    // counting TABs. A new field must therefore go in its exact position.
    m_Fields = {
        "0001",
        Zero(std::to_string(m_nRecordK), 3, "J", "numero record K"),
        Zero(daa->NumeroProgressivoScritto(), 2, "J", "NumeroProgressivo"),
        Blank(d->IdentificativoDestinatario.GetString(), 18, "J", "IdentificativoDestinatario"),
        testo(d->DenominazioneDestinatario, "DenominazioneDestinatario"),
        testo(d->IndirizzoDestinatario, "IndirizzoDestinatario"),
        testo(d->NrCivicoDestinatario, "NrCivicoDestinatario"),
        testo(d->CodicePostaleDestinatario, "CodicePostaleDestinatario"),
        testo(d->CittaDestinatario, "CittaDestinatario"),
        testo(d->LinguaDestinatario, "LinguaDestinatario"),
        Blank(d->IdentificativoDestinazione.GetString(), 18, "J", "IdentificativoDestinazione"),
        luogo(d->DenominazioneDestinazione, "DenominazioneDestinazione"),
        luogo(d->IndirizzoDestinazione, "IndirizzoDestinazione"),
        luogo(d->NrCivicoDestinazione, "NrCivicoDestinazione"),
        luogo(d->CodicePostaleDestinazione, "CodicePostaleDestinazione"),
        luogo(d->CittaDestinazione, "CittaDestinazione"),
        luogo(d->LinguaDestinazione, "LinguaDestinazione"),
        Blank(d->UfficioDestinazione.GetString(), 8, "J", "UfficioDestinazione"),
        ConvertDateToString(nota->DataArrivo),
        testo(nota->EsitoRicezione, "EsitoRicezione"),
        testo(nota->InfoAggiuntive, "InfoAggiuntive"),
        testo(nota->LinguaAggiuntive, "LinguaAggiuntive")};
}

void DDAAElettronico::Write_FileRecord_J() {
    // The line is not ended here: the note and the reasons of the first body line, or their empty
    // parts, still belong to this record.
    WriteFields();
}

void DDAAElettronico::Set_FileRecord_Nota(const TDAADettaglio& line) {
    // The letter serves only to name the record in the messages about a value; it is not written
    // in the note.
    const char* record = m_nRecord == 1 ? "J" : "K";
    // m_nMotivi must already hold the count for this same line, which CompletoRecord sets just
    // before. Progressivo 7 is written "007"; 1000 would not fit the three digits and would stop
    // the export.
    m_Fields = {Zero(std::to_string(static_cast<int>(line.Progressivo)), 3, record, "Progressivo"),
                Campo(line.IndicatoreCalo.GetString(), record, "IndicatoreCalo"),
                Quantita(line.CaloRilevato),
                Blank(line.CPA.GetString(), 4, record, "CPA"),
                Quantita(line.QtaRifiutata),
                Zero(std::to_string(m_nMotivi), 3, record, "numero motivi")};
}

void DDAAElettronico::Write_FileRecord_Nota(const TDAADettaglio& line) {
    Set_FileRecord_Nota(line);
    WriteFields();
}

void DDAAElettronico::Write_FileRecord_Nota_Vuota() {
    // These are the six fields of Set_FileRecord_Nota: five empty ones, each with its TAB, then a
    // count of reasons equal to zero.
    m_Line += ClonaLettere(kTab, 5) + "000" + kTab;
}

void DDAAElettronico::Set_FileRecord_Q(const TDAAMotiviInsoddisfazione& reason, int number) {
    const std::string codice = reason.CodiceMotivo.GetString();
    // The language describes the additional text, so without a text its field stays empty even if
    // a language is stored.
    const bool conInfo = !reason.InfoAggiuntive.IsEmpty();
    m_Fields = {"Q", Zero(std::to_string(number), 3, "Q", "numero motivo"),
                Campo(codice, "Q", "CodiceMotivo"),
                DBTDAAMotiviInsoddisfazione::TakesNoInfo(codice)
                    ? std::string()
                    : Campo(reason.InfoAggiuntive.GetString(), "Q", "InfoAggiuntive"),
                conInfo ? Campo(reason.LinguaAggiuntive.GetString(), "Q", "LinguaAggiuntive")
                        : std::string()};
}

void DDAAElettronico::Write_FileRecord_Q(const TDAAMotiviInsoddisfazione&) {
    // The fields come from the preceding Set_FileRecord_Q call, not from the argument, which is
    // unused.
    WriteFields();
}

void DDAAElettronico::Write_FileRecord_Q_Vuoto() {
    m_Line += ClonaLettere(kTab, 4);
}

// Note and reasons of every body line: the first completes the J record, each further one
// is a K record of its own.
void DDAAElettronico::CompletoRecord() {
    const DBTDAADettaglio* righe = GetDBTDettaglio();
    for (int i = 0; i < righe->GetSize(); ++i) {
        const TDAADettaglio& riga = *righe->GetDettaglio(i);
        // Set before the note is written, because the note carries this count ahead of the reasons
        // themselves.
        m_nMotivi = ContaRecord_Q(riga);
        if (i > 0) {
            // Raised before the common part, which writes it. With three body lines the records
            // are J number 1, then K numbers 2 and 3, matching the two that ContaRecord_K
            // announced in the J record.
            ++m_nRecord;
            Set_FileRecord_ParteComune("K");
            Write_FileRecord_ParteComune();
        }
        Write_FileRecord_Nota(riga);
        if (m_nMotivi == 0) Write_FileRecord_Q_Vuoto();
        // Numbering restarts for each body line: a line with two reasons has the count "002" in
        // its note, then parts "001" and "002", in the order of the grid.
        int numero = 0;
        for (int m = 0; m < GetDBTMotivi()->GetSize(); ++m) {
            const TDAAMotiviInsoddisfazione& motivo = *GetMotiviInsoddisfazione(m);
            if (motivo.SubId != static_cast<int>(riga.Progressivo)) continue;
            Set_FileRecord_Q(motivo, ++numero);
            Write_FileRecord_Q(motivo);
        }
        // Ends the J record on the first pass and a K record on each later one; the note and all
        // its reasons are thus on a single line.
        Write_FileFineRecord();
    }
}

}  // namespace exciseforms
