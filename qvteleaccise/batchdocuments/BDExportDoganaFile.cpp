// The customs file: its name, its header and A record, and the split past the size limit.
#include <algorithm>
#include <stdexcept>
#include <string_view>

#include "erp/core/TCompany.h"
#include "qvteleaccise/batchdocuments/AlcoppRecord.h"
#include "qvteleaccise/batchdocuments/BDExportDogana.h"
#include "qvteleaccise/dbl/TTeleAcciseDefault.h"
#include "tbgeneric/FixedWidthFields.h"
#include "tbgeneric/SourceStrings.h"
#include "tbgeneric/StrUtil.h"
#include "tbgeneric/Utf8Text.h"
#include "tbges/CDiagnostic.h"

namespace excisebatches {

namespace {
constexpr int kUltimoContatore = 99;

// The header's fixed-width text field: blanks up to the width even when empty, upper case.
std::string Spazi(const std::string& text, int width) {
    // Only the letters a to z are raised, so the bytes of an accented UTF-8 letter pass through
    // unchanged.
    std::string field =
        text.empty() ? FixedWidthFields::Repeat(" ", width) : FixedWidthFields::Blank(text, width);
    for (char& c : field)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return field;
}

// An empty counter or one with any character that is not a digit counts as 0, so NuovoFile goes on
// from there with number 1; "07" gives 7.
int ValoreContatore(const std::string& counter) {
    int value = 0;
    for (char c : counter) {
        if (c < '0' || c > '9') return 0;
        value = value * 10 + (c - '0');
    }
    return value;
}
}  // namespace

// The month comes before the day: on 5 March with counter 07 the name is the code followed by
// "0305.C07". m_Contatore must already hold the number of the file being named. Without defaults
// the code part is left empty.
std::string BDExportDogana::CompilaNomeFlusso(const DataDate& date) const {
    const std::string codice = m_pDefault ? m_pDefault->CodeUA.GetString() : std::string();
    return codice + cwsprintf("%02d%02d", date.Month(), date.Day()) + ".C" +
           FixedWidthFields::Zero(m_Contatore, 2);
}

// Ordinary records and corrections are counted apart but declared to the customs as one figure for
// the kind.
long BDExportDogana::RecordDiTipo(Kind kind) const {
    switch (kind) {
        case KIND_C:
            return m_RecordC + m_RecordC_ret;
        case KIND_E:
            return m_RecordE + m_RecordE_ret;
        case KIND_G:
            return m_RecordG + m_RecordG_ret;
        case KIND_R:
            return m_RecordR + m_RecordR_ret;
        default:
            return 0;
    }
}

// A letter outside ISO-8859-1 goes into the file as "?": the run says where. The lines'
// length in characters, one byte each in the file.
std::uintmax_t BDExportDogana::AvvisaLettere(Kind kind, std::string_view lines) {
    // In plain ASCII a character is one byte and nothing can be replaced, so the field by field
    // search is skipped.
    if (Utf8Text::IsAscii(lines)) return lines.size();
    static constexpr char kLettere[KIND_COUNT] = {'C', 'E', 'G', 'R'};
    std::size_t inizio = 0;
    while (inizio < lines.size()) {
        std::size_t fine = lines.find("\r\n", inizio);
        if (fine == std::string_view::npos) fine = lines.size();
        const std::string_view riga = lines.substr(inizio, fine - inizio);
        int campo = 1;
        std::size_t da = 0;
        // The test is <= so that an empty last field is visited too. For "A\tB" the fields start
        // at 0 and 2; the next start, 4, is past the length 3 and ends the loop.
        while (da <= riga.size()) {
            std::size_t a = riga.find('\t', da);
            if (a == std::string_view::npos) a = riga.size();
            const std::string_view testo = riga.substr(da, a - da);
            const std::string latin1 = Utf8Text::ToLatin1(testo);
            if (std::count(latin1.begin(), latin1.end(), '?') !=
                std::count(testo.begin(), testo.end(), '?')) {
                const std::string avviso = cwsprintf(
                    _TB("Record %c, campo %d: '%s' contiene caratteri che il file non può "
                        "contenere, scritti come '?'.")
                        .c_str(),
                    kLettere[kind], campo, std::string(testo).c_str());
                AggiungiMessaggio(avviso + "\n");
                GetMessages()->Add(avviso, CDiagnostic::TYPE_WARNING);
            }
            ++campo;
            da = a + 1;
        }
        // Steps over the two bytes of "\r\n"; after a last line without them the start falls past
        // the end and the loop stops.
        inizio = fine + 2;
    }
    return Utf8Text::Length(lines);
}

// Only the tail added by this record is checked and measured. The counting comes last, because it
// may close the file and move the lines away.
void BDExportDogana::Write_FileRecord(Kind kind, const AlcoppRecord& record, bool rettifica) {
    std::string& righe = m_Righe[kind];
    const std::size_t inizio = righe.size();
    record.AppendTo(righe);
    ContaRecord(kind, AvvisaLettere(kind, std::string_view(righe).substr(inizio)), 1, rettifica);
}

// Takes a whole batch of lines, where ends holds the offset just past each record. The caller's
// string may be swapped away, so its content must not be relied on afterwards.
void BDExportDogana::Write_FileRecords(Kind kind, std::string& lines,
                                       const std::vector<std::size_t>& ends, bool rettifica) {
    if (ends.empty()) return;
    std::string& righe = m_Righe[kind];
    const std::uintmax_t byte = AvvisaLettere(kind, lines);
    // The batch would cross the limit, so its records go in one at a time and ContaRecord can
    // close the file between them. With a limit of 1000, 900 bytes present and three records of
    // 60, the second reaches 1020 and closes the file; the third opens the next one.
    if (m_nByte[kind] + byte > m_nDimensioneMassima) {
        // The file is split between two of them.
        std::size_t inizio = 0;
        for (const std::size_t fine : ends) {
            const std::string_view riga = std::string_view(lines).substr(inizio, fine - inizio);
            m_Righe[kind] += riga;
            ContaRecord(kind, Utf8Text::Length(riga), 1, rettifica);
            inizio = fine;
        }
        return;
    }
    if (righe.empty())
        righe.swap(lines);
    else
        righe += lines;
    ContaRecord(kind, byte, static_cast<long>(ends.size()), rettifica);
}

// Call it after the lines are in m_Righe: crossing the limit closes the file with whatever is
// there. The limit is compared with the bytes of the kind just written.
void BDExportDogana::ContaRecord(Kind kind, std::uintmax_t byte, long count, bool rettifica) {
    DataLng* counters[KIND_COUNT][2] = {{&m_RecordC, &m_RecordC_ret},
                                        {&m_RecordE, &m_RecordE_ret},
                                        {&m_RecordG, &m_RecordG_ret},
                                        {&m_RecordR, &m_RecordR_ret}};
    DataLng& counter = *counters[kind][rettifica ? 1 : 0];
    counter = counter + count;
    // These two counts belong to the run: AzzeraFile leaves them alone, so they go on across the
    // files of a split.
    if (kind == KIND_C) (rettifica ? m_nRecordCRetRun : m_nRecordCRun) += count;
    m_TotaliRecord = m_TotaliRecord + count;
    m_nByte[kind] += byte;
    m_nDimensioneFile = m_nByte[kind];
    // The comparison is strict and comes after the adding, so the record that crosses the limit
    // stays in the file being closed.
    if (m_nDimensioneFile > m_nDimensioneMassima) NuovoFile();
}

// Needs both m_pDefault and m_pCompany. The argument is the number of lines in the file, this
// header included.
std::string BDExportDogana::Set_FileTestata(long righe) const {
    const excisetables::TTeleAcciseDefault& p = *m_pDefault;
    // The office code is cut to 8 characters and then loses its first two: "AB123456" is written
    // as "123456".
    const std::string ufficio = Utf8Text::Left(p.OfficeCode.GetString(), 8);
    return p.CodeUA.GetString() + FixedWidthFields::Repeat(" ", 12) + m_NomeCorrente +
           FixedWidthFields::Repeat(" ", 12) + ufficio.substr(Utf8Text::Left(ufficio, 2).size()) +
           FixedWidthFields::Repeat(" ", 4) + Spazi(m_pCompany->VATNumber.GetString(), 16) +
           FixedWidthFields::Zero(p.BranchProgressive.GetString(), 3) + " " +
           FixedWidthFields::Zero(std::to_string(righe), 5) + "\r\n";
}

// The last figure counts this record too, but not the header. With 10 C, 2 E, no G and 1 R it is
// 14, while the header says 15.
std::string BDExportDogana::Set_FileRecord_A() const {
    AlcoppRecord record(m_pDefault->DutyRepository.GetString(), DataDate(), 'A');
    record.Add(m_pCompany->VATNumber.GetString())
        .AddInteger(RecordDiTipo(KIND_C))
        .Add("0")
        .AddInteger(RecordDiTipo(KIND_E))
        .Add("0")
        .AddInteger(RecordDiTipo(KIND_G))
        .AddInteger(RecordDiTipo(KIND_R))
        .AddInteger(1 + RecordDiTipo(KIND_C) + RecordDiTipo(KIND_E) + RecordDiTipo(KIND_G) +
                    RecordDiTipo(KIND_R));
    return record.GetLine();
}

// Must run before AzzeraFile, since the name, the counters and the byte counts it uses are still
// those of the file being closed.
void BDExportDogana::ChiudiFile() {
    const long totale = 1 + RecordDiTipo(KIND_C) + RecordDiTipo(KIND_E) + RecordDiTipo(KIND_G) +
                        RecordDiTipo(KIND_R);
    m_TotaliRecord = static_cast<std::int32_t>(totale);
    FileCompleto completo{m_NomeCorrente, {}};
    // One byte a character in the file: the kinds' lines were counted as they came.
    m_nDimensioneFile = 0;
    // A total of 1 is the A record alone. The file still joins the completed ones, but with no
    // parts.
    if (totale == 1) {
        AggiungiMessaggio(_TB("Non ci sono Dati da esportare.Il file generato è vuoto. ") +
                          m_InizioEsecuzione.FormatData() + "\n");
    } else {
        // One more than the records, for the header line itself.
        completo.parti.push_back(Set_FileTestata(totale + 1) + Set_FileRecord_A());
        m_nDimensioneFile = Utf8Text::Length(completo.parti.front());
        // The kinds' lines go to the file as they are; the next file gathers its own.
        for (int kind = 0; kind < KIND_COUNT; ++kind) {
            completo.parti.push_back(std::move(m_Righe[kind]));
            // A moved-from string has no guaranteed content; clearing it makes sure the next file
            // starts empty.
            m_Righe[kind].clear();
            m_nDimensioneFile += m_nByte[kind];
        }
    }
    m_FileCompleti.push_back(std::move(completo));
}

// Hands the large buffers of the closed files back to m_Righe, so that later lines need not grow
// them again. The list is dropped at the end, so its content must have been used by then.
void BDExportDogana::LiberaFileCompleti() {
    for (FileCompleto& completo : m_FileCompleti) {
        // A file closed without records has no parts to give back. In the others part 0 is the
        // header with the A record, hence kind + 1 below.
        if (completo.parti.size() != KIND_COUNT + 1) continue;
        for (int kind = 0; kind < KIND_COUNT; ++kind) {
            std::string& parte = completo.parti[kind + 1];
            // Lines already gathered must not be lost, and a smaller buffer is not worth the swap.
            if (!m_Righe[kind].empty() || m_Righe[kind].capacity() >= parte.capacity()) continue;
            parte.clear();
            m_Righe[kind].swap(parte);
        }
    }
    m_FileCompleti.clear();
}

// The old file is closed under its own name and size before the counter moves on. The new name is
// composed last, because it contains the counter.
void BDExportDogana::NuovoFile() {
    ChiudiFile();
    AggiungiMessaggio(cwsprintf(_TB("Dimensione file %s: %s Byte\n").c_str(),
                                m_NomeCorrente.c_str(), std::to_string(m_nDimensioneFile).c_str()));
    const int prossimo = ValoreContatore(m_Contatore) + 1;
    // Two digits name at most 99 files: a further one would take an earlier file's name.
    if (prossimo > kUltimoContatore)
        throw std::runtime_error(
            _TB("L'esportazione richiede più di 99 file: nessun file è stato scritto."));
    AzzeraFile();
    m_Contatore = FixedWidthFields::Zero(std::to_string(prossimo), 2);
    m_Cartella = m_pDefault->PathFile.GetString();
    m_InizioEsecuzione = DataDate::Now();
    m_InizioEsecuzione.SetFullDate();
    m_NomeCorrente = CompilaNomeFlusso(DataDate::Today());
}

// Empties the current file: its lines, sizes and counters.
void BDExportDogana::AzzeraFile() {
    for (std::string& righe : m_Righe) righe.clear();
    for (std::uintmax_t& bytes : m_nByte) bytes = 0;
    for (DataLng* counter : {&m_RecordC, &m_RecordE, &m_RecordG, &m_RecordR, &m_RecordC_ret,
                             &m_RecordE_ret, &m_RecordG_ret, &m_RecordR_ret})
        *counter = 0;
    // The A record is counted from the start, which is why ChiudiFile reads a total of 1 as an
    // empty file.
    m_TotaliRecord = 1;
    m_nDimensioneFile = 0;
}

}  // namespace excisebatches
