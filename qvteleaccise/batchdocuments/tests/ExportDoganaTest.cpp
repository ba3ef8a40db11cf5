// The customs export run in process: the file it writes, the numbers it gives out, its
// settings and its refusals.
#include <algorithm>

#include "ExportFixture.h"
#include "qvteleaccise/batchdocuments/ExciseBatchesIds.h"
#include "tbgeneric/CMessages.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CClientDoc.h"
#include "tbges/CClientDocArray.h"

namespace exportdoganatest {

using excisebatches::BDExportDogana;

// Runs the export on documents opened in process, so a test can read the counters, the messages
// and the database rows behind the file as well as the file itself.
class ExportDoganaTest : public ExportFixture {
protected:
    // The command bus is pumped after the batch, so that what the run has queued is handled before
    // a test looks at the results.
    static void Run(BDExportDogana* document) {
        document->BatchStart();
        CCommandBus::Get().Pump();
    }
    std::string Messages(BDExportDogana* document) { return document->GetMessaggi().GetString(); }
};

// Follows one day from end to end: the proposed name and period, the bytes of the file, the
// counters on the document, and the numbers stored back in the movements and in the registers'
// protocols.
TEST_F(ExportDoganaTest, DailyRunWritesTheGoldenFileAndNumbersTheMovements) {
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    // The name is the code UA01, then month 03 and day 05, then the counter 01.
    EXPECT_EQ(document->GetNomeFlusso().GetString(), "UA010305.C01");
    EXPECT_EQ(document->GetExpoType().GetString(), "Giornaliera");
    EXPECT_EQ(document->GetExpoPeriod().GetString(), "Giovedì 5 Marzo 2026");
    EXPECT_TRUE(document->GetAmbienteProva());
    Run(document);
    EXPECT_FALSE(document->GetMessages()->ErrorFound()) << Messages(document);
    EXPECT_EQ(ReadFile(folder / "UA010305.C01"), Golden());
    EXPECT_EQ(document->GetRecordC(), 4);
    EXPECT_EQ(document->GetRecordE(), 2);
    EXPECT_EQ(document->GetRecordG(), 1);
    EXPECT_EQ(document->GetRecordR(), 1);
    // The total takes in the A record but not the header line: 4 + 2 + 1 + 1 records and the A
    // record make 9.
    EXPECT_EQ(document->GetTotaliRecord(), 9);
    EXPECT_NE(Messages(document).find("Fine Esportazione dati. "), std::string::npos);

    const auto lines = Rows(
        "SELECT Document_Id, Line, RegisterLine, DischargeLine FROM QV_InlandDutyDoc "
        "ORDER BY Document_Id, Line");
    const std::vector<std::vector<DbValue>> expected = {
        {1LL, 1LL, 11LL, 12LL}, {1LL, 2LL, 0LL, 0LL}, {2LL, 1LL, 4LL, 0LL}, {3LL, 2LL, 1LL, 0LL}};
    EXPECT_EQ(lines, expected);
    // A protocol holds the last number given, not the next one free, so B ends at 12.
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 12);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'D'"), 1);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'X'"), 4);
    EXPECT_EQ(Number("SELECT QV_RegisterLine FROM ERP_InventoryEntriesDetail"), 4);

    // A second run of the day gives the same numbers, consumes none and rewrites the file.
    Run(document);
    EXPECT_EQ(ReadFile(folder / "UA010305.C01"), Golden());
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 12);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'X'"), 4);
    EXPECT_EQ(Files(), std::vector<std::string>{"UA010305.C01"});
}

// A letter of ISO-8859-1 is one byte of the file, one outside it a "?" that the run warns of;
// the size the run tells is the file's.
TEST_F(ExportDoganaTest, LettersOutsideTheFileAreQuestionMarksAndEachLetterIsOneByte) {
    // The note is a convenient carrier: it holds one letter the file can write and one it cannot,
    // and it ends up in the records.
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    document->GetNote() = "Perché €";
    Run(document);
    const std::string file = ReadFile(folder / "UA010305.C01");
    // The letter é becomes the single byte E9. In the literal the space after \xE9 also ends the
    // hexadecimal escape, which would otherwise take in a following hexadecimal digit.
    EXPECT_NE(file.find("\tPerch\xE9 ?\t"), std::string::npos) << file;
    // These are the three UTF-8 bytes of the euro sign: none of them may slip through beside the
    // question mark.
    EXPECT_EQ(file.find("\xE2\x82\xAC"), std::string::npos);
    EXPECT_NE(Messages(document).find("contiene caratteri che il file non può contenere"),
              std::string::npos)
        << Messages(document);
    // The size is compared with the bytes read back, because a count taken on the UTF-8 text would
    // be too high: é has two bytes there and the euro sign three.
    EXPECT_NE(Messages(document).find(
                  "Dimensione file UA010305.C01: " + std::to_string(file.size()) + " Byte"),
              std::string::npos)
        << Messages(document);
}

// Two runs on one document: the first has the cancellation flag but no note and is refused before
// anything is written or numbered, the second adds the note and goes through.
TEST_F(ExportDoganaTest, CancellationRunMarksEveryRecordButStockAndCountsApart) {
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    document->GetRettifica() = true;
    Run(document);
    EXPECT_NE(Messages(document).find("In caso di Rettifica inserire le Note"), std::string::npos);
    EXPECT_TRUE(Files().empty());
    // Still 10, the value before the run: a refused run uses up no numbers.
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 10);

    // The flag is set again along with the note, so that this run does not depend on what the
    // refused one left in it.
    document->GetRettifica() = true;
    document->GetNote() = "errata";
    Run(document);
    const std::string file = ReadFile(folder / "UA010305.C01");
    // On the document the cancelled records are counted in RecordCRet and RecordERet, and the
    // plain counters stay at 0.
    EXPECT_EQ(document->GetRecordCRet(), 4);
    EXPECT_EQ(document->GetRecordERet(), 2);
    EXPECT_EQ(document->GetRecordC(), 0);
    std::istringstream in(file);
    std::string line;
    std::getline(in, line);  // header
    std::getline(in, line);  // A
    // The A record keeps these counts in the same columns as a plain run, 4 and 2, each followed
    // by a 0. The total is again 9, with the A record included.
    EXPECT_EQ(line, "ALCOPPIT00DEP0000100000000A01234567890\t4\t0\t2\t0\t1\t1\t9\t\r");
    while (std::getline(in, line)) {
        EXPECT_EQ(line[27], 'C') << line;
        EXPECT_NE(line.find("errata"), std::string::npos) << line;
    }
}

// A movement left out of the file would be taken as sent: a register without its protocol for
// the year fails the run whole, saying so for each record it could not number, and nothing is
// numbered or written.
TEST_F(ExportDoganaTest, ARegisterWithoutItsProtocolFailsTheRunWholeAndWritesNothing) {
    Giornata();
    Rows("DELETE FROM QV_RegisterProtocol WHERE RegisterType = 'D'");
    // The same query text serves before and after the run, so the two results can be compared row
    // by row.
    const std::string numbered =
        "SELECT Document_Id, Line, RegisterLine, DischargeLine FROM QV_InlandDutyDoc ORDER BY "
        "Document_Id, Line";
    const auto before = Rows(numbered);
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    const std::string messages = Messages(document);
    const std::string error =
        "ERRORE: Il registro REGD, non ha il protocollo impostato per l'anno 2026.\n";
    // Two records need the missing protocol. Looking for the message twice in a row proves that
    // the run went on to report the second one instead of ending at the first.
    EXPECT_NE(messages.find(error + error), std::string::npos) << messages;
    bool failed = false;
    // The text shown on the document ends each message with a line break, while the entry in the
    // message list has none, hence the last character is cut before comparing.
    for (const auto& message : document->GetMessages()->GetMessages())
        failed |= message.type == CMessages::MSG_ERROR &&
                  message.text == error.substr(0, error.size() - 1);
    EXPECT_TRUE(failed);
    EXPECT_TRUE(Files().empty());
    // Lines of registers that do have a protocol must be unchanged too, which shows that numbers
    // are not stored piecemeal before the failure.
    EXPECT_EQ(Rows(numbered), before);
}

// The same document runs twice: first on a day without data, which still creates a file of 0
// bytes, then after one charge has been added, where the two record counts of the file can be told
// apart.
TEST_F(ExportDoganaTest, EmptyDayLeavesAnEmptyFileAndOneCOneEGivesHeaderFourAgainstThree) {
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    EXPECT_EQ(Files(), std::vector<std::string>{"UA010305.C01"});
    EXPECT_EQ(fs::file_size(folder / "UA010305.C01"), 0u);
    EXPECT_NE(Messages(document).find("Non ci sono Dati da esportare.Il file generato è vuoto. "),
              std::string::npos);

    Registro("B", "REGB", 0);
    Protocollo("B", "P-B", 0);
    Movimento("EST", true);
    Fornitore();
    Causale("CAR", true, false, "B", "EST", "", "");
    Articolo("BIRRA", "22030001", 0, 0.5, "T1");
    Documento(1, kBolla, "B001", DataDate(4, 3, 2026), "DAS");
    Accisa({1, 1, kBolla, "BIRRA", "", "LI", 1, 0.05, 1, 0, 0, 1, "CAR", 0});
    Run(document);
    const std::string file = ReadFile(folder / "UA010305.C01");
    // The last five characters of the first line count the whole file: header, A, C and E give
    // 00004. The A record counts itself, C and E but not the header, so it says 3.
    EXPECT_EQ(file.substr(0, file.find("\r\n")).substr(file.find("\r\n") - 5), "00004");
    EXPECT_NE(file.find("A01234567890\t1\t0\t1\t0\t0\t0\t3\t\r\n"), std::string::npos);
}

// A period code with its year, and the first and last day it must give. DataDate takes day, month
// and year in that order.
struct Periodo {
    const char* code;
    int year;
    DataDate from;
    DataDate to;
};

// Expects the monthly settings to open with no period chosen, then tries the codes one after the
// other on the same document, so a code must also replace the dates left by the one before.
TEST_F(ExportDoganaTest, PeriodCodesGiveTheirDates) {
    Parametri(true);
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->GetExpoType().GetString(), "Mensile");
    EXPECT_TRUE(document->GetExpoPeriod().IsEmpty());
    // Codes 01 to 12 are months, with February 2024 ending on the 29th as a leap year. Codes 21
    // and 22 split December after the 15th, and the unknown code 99 gives the dates of January.
    const Periodo cases[] = {
        {"01", 2026, DataDate(1, 1, 2026), DataDate(31, 1, 2026)},
        {"02", 2024, DataDate(1, 2, 2024), DataDate(29, 2, 2024)},
        {"12", 2026, DataDate(1, 12, 2026), DataDate(31, 12, 2026)},
        {"21", 2015, DataDate(1, 12, 2015), DataDate(15, 12, 2015)},
        {"22", 2015, DataDate(16, 12, 2015), DataDate(31, 12, 2015)},
        {"99", 2026, DataDate(1, 1, 2026), DataDate(31, 1, 2026)},
    };
    for (const Periodo& c : cases) {
        document->GetAnnoRif() = c.year;
        document->GetPeriodoRif() = c.code;
        // The values are assigned straight through the getters' references, so the test calls the
        // change handler itself; the dates are worked out there.
        document->OnPeriodoRifChanged();
        EXPECT_EQ(document->GetDataDa(), c.from) << c.code;
        EXPECT_EQ(document->GetDataA(), c.to) << c.code;
    }
}

// A monthly run without a period is refused with a message; once March is chosen it sends the same
// 4 C records and 1 R record as the daily run on these data.
TEST_F(ExportDoganaTest, MonthlyRunTakesThePeriodsMovementsAndCorrections) {
    Giornata();
    Parametri(true);
    // Dated 20 February, so outside the period chosen below: it must not add a fifth C record, and
    // its number must stay 0.
    Accisa({1, 3, kBolla, "BIRRA", "", "LI", 2, 0.05, 1, 0, 0, 1, "CAR", 0, DataDate(20, 2, 2026)});
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    EXPECT_NE(Messages(document).find("Scegliere il periodo"), std::string::npos);
    document->GetPeriodoRif() = "03";
    document->OnPeriodoRifChanged();
    Run(document);
    EXPECT_EQ(document->GetRecordC(), 4);
    EXPECT_EQ(document->GetRecordR(), 1);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_InlandDutyDoc WHERE Line = 3"), 0);
}

TEST_F(ExportDoganaTest, SizeLimitSplitsFilesAndTheHundredthFileIsRefused) {
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    // A user-edited counter: the first further file takes the next one.
    document->SetDimensioneMassima(600);
    ASSERT_TRUE(document->GetFirstView());
    // The name is entered through the control, as a user would do, and the bus is pumped so that
    // the edit is handled before the run starts.
    auto* control = dynamic_cast<CParsedCtrl*>(
        document->GetFirstView()->FindControl(excisebatches::IDC_EXPORT_FLUSSO));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->SetUserValue("UA010305.C07"));
    CCommandBus::Get().Pump();
    Run(document);
    EXPECT_FALSE(document->GetMessages()->ErrorFound()) << Messages(document);
    const DataDate today = DataDate::Today();
    // Month and day of the further file come from DataDate::Today(), not from the 0305 in the name
    // of the first one; the counter goes on from 07 to 08.
    const std::string next = cwsprintf("UA01%02d%02d.C08", today.Month(), today.Day());
    const auto files = Files();
    ASSERT_EQ(files.size(), 2u) << Messages(document);
    EXPECT_TRUE(std::find(files.begin(), files.end(), "UA010305.C07") != files.end());
    ASSERT_TRUE(std::find(files.begin(), files.end(), next) != files.end())
        << files[0] << " " << files[1];
    const std::string first = ReadFile(folder / "UA010305.C07");
    const std::string second = ReadFile(folder / next);
    // The C lines pass 600 bytes with the fourth record, which stays in the first file; the
    // E records of the run's C records go to the second all the same.
    EXPECT_NE(first.find("A01234567890\t4\t0\t0\t0\t0\t0\t5\t\r\n"), std::string::npos) << first;
    // Each file counts its own records: 4 and the A record make 5 in the first, 2 + 1 + 1 and the
    // A record make 5 in the second.
    EXPECT_NE(second.find("A01234567890\t0\t0\t2\t0\t1\t1\t5\t\r\n"), std::string::npos) << second;
    // The second file must carry its own name inside, not that of the first.
    EXPECT_NE(second.find(next + "            UF1234"), std::string::npos) << second;
    EXPECT_NE(Messages(document).find("Dimensione file UA010305.C07: "), std::string::npos);

    // Counter 99 would need a 100th file: nothing written, nothing numbered.
    for (const auto& file : files) fs::remove(folder / file);
    // With all numbers and protocols back at 0, one number given by the refused run would be
    // enough to make the sums below differ from 0.
    Rows("UPDATE QV_InlandDutyDoc SET RegisterLine = 0, DischargeLine = 0");
    Rows("UPDATE ERP_InventoryEntriesDetail SET QV_RegisterLine = 0");
    Rows("UPDATE QV_RegisterProtocol SET RegisterLine = 0");
    ASSERT_TRUE(control->SetUserValue("UA010305.C99"));
    CCommandBus::Get().Pump();
    // The script must be in place before the run, because the message box it expects comes up
    // while the batch is working.
    MessageBoxScript script;
    script.Expect("L'esportazione richiede più di 99 file: nessun file è stato scritto.");
    Run(document);
    EXPECT_TRUE(document->GetMessages()->ErrorFound());
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(Number("SELECT SUM(RegisterLine) FROM QV_InlandDutyDoc"), 0);
    EXPECT_EQ(Number("SELECT SUM(RegisterLine) FROM QV_RegisterProtocol"), 0);
}

// Covers both the date proposed when stock alone is chosen and the sums written for a register at
// a given day.
TEST_F(ExportDoganaTest, StockRecordsCarryTheRegistersSums) {
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    // The application date is moved before the click because the proposed stock date depends on
    // it: from 10 March 2026 it is the last day of the month before, 28 February.
    AfxSetApplicationDate(DataDate(10, 3, 2026));
    auto* control = dynamic_cast<CParsedCtrl*>(
        document->GetFirstView()->FindControl(excisebatches::IDC_EXPORT_ONLY_GIACENZA));
    ASSERT_NE(control, nullptr);
    ASSERT_TRUE(control->Click());
    CCommandBus::Get().Pump();
    EXPECT_EQ(document->GetDataGiacenza(), DataDate(28, 2, 2026));
    // The stock at 5 March: register B holds the charge of 5 March, D loses its discharges.
    document->GetDataGiacenza() = DataDate(5, 3, 2026);
    AfxSetApplicationDate(DataDate(5, 3, 2026));
    Run(document);
    const std::string file = ReadFile(folder / "UA010305.C01");
    // A stock record has the layout of a movement, but the fields after the protocol are empty
    // where a movement has its number and goods code. Fields 9 and 10 then carry the register's
    // sums, here 5.35000 and 107.00000.
    EXPECT_NE(file.find("CI\tREGB\tITUF1234\t2026\tP-B\t\t\t0.00000\t5.35000\t107.00000\t\t\t"
                        "600.00000\t0.00000\t\t\t\t\t\t\t\t\t\tG\t\t\t\t\t\t\t\t\r\n"),
              std::string::npos)
        << file;
    // A register whose discharges exceed its charges is written with negative litres, not cut off
    // at 0.
    EXPECT_NE(file.find("CI\tREGD\tITUF1234\t2026\tP-D\t\t\t0.00000\t-11.25000\t-19.37500\t"),
              std::string::npos)
        << file;
    // Register X takes part in the daily run but gets no stock record.
    EXPECT_EQ(file.find("REGX\t"), std::string::npos);
}

// Two reasons for refusing a run: a file name that would lead out of the export folder, and
// incomplete module settings.
TEST_F(ExportDoganaTest, RefusedRunsWriteNothing) {
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    document->GetNomeFlusso() = "../fuori.C01";
    Run(document);
    EXPECT_TRUE(document->GetMessages()->ErrorFound());
    EXPECT_TRUE(Files().empty());
    // Files() lists the export folder, so the place the name points to, one level up, is looked at
    // separately.
    EXPECT_FALSE(fs::exists(folder.parent_path() / "fuori.C01"));
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 10);

    Parametri(false, "");
    // A second document is opened after the parameters have changed, and its run names the
    // settings to be checked.
    BDExportDogana* other = Open();
    ASSERT_NE(other, nullptr);
    Run(other);
    EXPECT_NE(Messages(other).find("Verificare le Impostazioni del modulo: QV_TeleAcciseDefault_"),
              std::string::npos)
        << Messages(other);
    EXPECT_TRUE(Files().empty());
}

}  // namespace exportdoganatest

namespace exportdoganatest {

// Plays the user who presses Stop once the run has handled its first excise line.
class StopAfterFirstLine : public CClientDoc {
public:
    explicit StopAfterFirstLine(BDExportDogana* document) : m_pDocument(document) {}
    // The run passes records of several types through here; the cast picks out the excise lines,
    // so that nothing else can stop the batch earlier.
    void OnDuringBatchExecute(SqlRecord* record) override {
        if (dynamic_cast<cratestables::TAccisaDocumenti*>(record)) m_pDocument->StopBatch();
    }

private:
    BDExportDogana* m_pDocument;
};

// Stopping ends the reading of further movements but not the writing: the file is still produced
// with what was handled, and the numbers in it are stored, so they cannot be given out again.
TEST_F(ExportDoganaTest, AStoppedRunKeepsTheNumbersOfWhatItWrote) {
    Giornata();
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    // The client document has to be attached before the run, or its callback would miss the first
    // line.
    document->GetClientDocs()->Add(new StopAfterFirstLine(document));
    Run(document);
    EXPECT_TRUE(document->IsBatchStopped());
    // The first line alone gives two C records, the charge numbered 11 and its discharge numbered
    // 12, with one E record. The G and R records come later and are not reached.
    EXPECT_EQ(document->GetRecordC(), 2);
    EXPECT_EQ(document->GetRecordE(), 1);
    EXPECT_EQ(document->GetRecordG(), 0);
    EXPECT_EQ(document->GetRecordR(), 0);
    const std::string file = ReadFile(folder / "UA010305.C01");
    EXPECT_NE(file.find("\tP-B\t12\t"), std::string::npos);
    EXPECT_NE(file.find("\t45.50\tT1\t"), std::string::npos);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 12);
    // Movements not reached keep 0 and can be numbered by a later run.
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_InlandDutyDoc WHERE Document_Id = 3"), 0);
    EXPECT_EQ(Number("SELECT QV_RegisterLine FROM ERP_InventoryEntriesDetail"), 0);
}

// The item of the enumeration and the code expected for it: item plus one on three digits, so item
// 0 gives 001 and item 3 gives 004.
struct PosizioneCase {
    WORD item;
    const char* code;
};

// The register's fiscal position as field 26 writes it.
TEST_F(ExportDoganaTest, FiscalPositionsAreWrittenAsTheirCodes) {
    Giornata();
    const PosizioneCase cases[] = {{0, "001"}, {1, "002"}, {2, "003"}, {3, "004"}};
    for (const PosizioneCase& c : cases) {
        Rows("UPDATE QV_Register SET FiscalPosition = " +
             std::to_string(DataEnum::MakeValue(7017, c.item)) + " WHERE RegisterType = 'B'");
        // Each case sends its lines afresh: a line once sent is sent again as it was.
        Rows("UPDATE QV_InlandDutyDoc SET SentRecord = '', SentDischarge = ''");
        BDExportDogana* document = Open();
        ASSERT_NE(document, nullptr);
        Run(document);
        const std::string file = ReadFile(folder / "UA010305.C01");
        EXPECT_NE(file.find(std::string("\tEST\t") + c.code + "\t45.50\t"), std::string::npos)
            << c.code;
        // Closing the document makes the next pass open a new one, which meets the position just
        // changed.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace exportdoganatest

namespace exportdoganatest {

// Fields 9 and 10 of the C records of a file: one pair per record, in order.
std::vector<std::pair<std::string, std::string>> Litri(const std::string& file) {
    std::vector<std::pair<std::string, std::string>> litri;
    std::istringstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        // The header line is skipped because it does not begin with ALCOPP. In the others 26
        // characters come before the record's letter, so the fields start at position 27.
        if (line.size() < 28 || line[26] != 'C' || line.compare(0, 6, "ALCOPP") != 0) continue;
        std::vector<std::string> fields;
        std::istringstream cells(line.substr(27));
        std::string cell;
        while (std::getline(cells, cell, '\t')) fields.push_back(cell);
        // Field 9 is index 8 and field 10 is index 9. The at() calls throw on a record that is too
        // short, which fails the test instead of reading past the end.
        litri.emplace_back(fields.at(8), fields.at(9));
    }
    return litri;
}

// One combination of document type, fiscal position, kind of reason and unit, with the litres
// expected in each C record. A non-empty dischargeDoc adds a second record, so such cases expect
// two pairs.
struct LitriCase {
    const char* verbal;
    const char* dischargeDoc;
    WORD position;
    bool discharge;
    const char* uom;
    std::vector<std::pair<std::string, std::string>> expected;
};

// Runs the cases one by one on register B, with the same item and the same quantity of 4
// throughout.
TEST_F(ExportDoganaTest, LitresFollowTheUnitAndAreZeroForDanUnderGuarantee) {
    Registro("B", "REGB", 0);
    Protocollo("B", "P-B", 0);
    Articolo("BIRRA", "22030001", 0, 0.5, "T1");
    Movimento("SCA", false);
    Fornitore();
    // Quantity 4 at 0.05 anhydrous and 1 hydrated litre per unit gives 0.20000 and 4.00000. A
    // quantity already in LA is taken as it is, so the anhydrous litres become 4.00000.
    const std::pair<std::string, std::string> plain{"0.20000", "4.00000"};
    const std::pair<std::string, std::string> zero{"0.00000", "0.00000"};
    // The litres drop to 0 when three things meet: type DAN, position item 1 and a discharge. The
    // DAN cases change one of these at a time and get their litres back. In the DAS charge with a
    // DAN discharge just the second record is zeroed.
    const LitriCase cases[] = {
        {"DAS", "", 0, false, "PZ", {plain}},
        {"DAS", "", 0, false, "LA", {{"4.00000", "4.00000"}}},
        {"DAS", "", 0, false, "LI", {{"0.20000", "4.00000"}}},
        {"DAN", "", 1, true, "PZ", {zero}},
        {"DAN", "", 1, false, "PZ", {plain}},
        {"DAN", "", 0, true, "PZ", {plain}},
        {"DAS", "DAN", 1, false, "PZ", {plain, zero}},
        {"DAS", "DSC", 1, false, "PZ", {plain, plain}},
    };
    int document = 0;
    for (const LitriCase& c : cases) {
        ++document;
        // Lines and reasons of the case before are removed, so the file holds this case alone.
        // Documents stay, which is why each case uses a new document number.
        Rows("DELETE FROM QV_InlandDutyDoc");
        Rows("DELETE FROM QV_InlandDutyReason");
        Rows("UPDATE QV_Register SET FiscalPosition = " +
             std::to_string(DataEnum::MakeValue(7017, c.position)));
        // The discharge movement SCA is given to the reason just for the cases with a discharge
        // document; it is what makes a charge send its second record.
        Causale("R", !c.discharge, c.discharge, "B", "", "", *c.dischargeDoc ? "SCA" : "");
        Documento(document, kBolla, "N", DataDate(4, 3, 2026), c.verbal, c.dischargeDoc,
                  *c.dischargeDoc ? "S1" : "");
        Accisa({document, 1, kBolla, "BIRRA", "", c.uom, 4, 0.05, 1, 0, 0, 1, "R", 0});
        BDExportDogana* document_ = Open();
        ASSERT_NE(document_, nullptr);
        Run(document_);
        EXPECT_EQ(Litri(ReadFile(folder / "UA010305.C01")), c.expected)
            << c.verbal << "/" << c.dischargeDoc << " position " << c.position << " " << c.uom;
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

}  // namespace exportdoganatest

namespace exportdoganatest {

// A failed lookup of the document or the supplier must not drop the movement: all 4 C records are
// still counted.
TEST_F(ExportDoganaTest, AMissingPurchaseDocumentLeavesItsFieldsEmptyAndTheRecordWritten) {
    Giornata();
    Rows("DELETE FROM ERP_PurchaseDoc WHERE PurchaseDocId = 1");
    Rows("DELETE FROM ERP_CustSupp");
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    EXPECT_EQ(document->GetRecordC(), 4);
    const std::string file = ReadFile(folder / "UA010305.C01");
    // Number, date and counterparty empty; the discharge keeps its own document.
    EXPECT_NE(file.find("\tS\t\t\tDAS\t\t\t\t\t\tC\tEST\t001\t45.50\t"), std::string::npos) << file;
    EXPECT_NE(file.find("\tDSC\tSC9\t\tSC9\tBVNSRL80A01H501Z\t01234567890\tS\tSCA\t"),
              std::string::npos)
        << file;
}

// A charge sent with an e-AD carries the e-AD's test fields; its discharge, sent with a
// document of its own, carries none of them.
TEST_F(ExportDoganaTest, ADischargeLeavesOutTheTestFieldsOfItsCharge) {
    Giornata();
    // These two updates turn the charge of document 1 into one sent with an e-AD; its discharge is
    // left as it was.
    Rows("UPDATE QV_InlandDutyPayment SET VerbalDoc = 'ROR' WHERE Document_Id = 1");
    Rows("UPDATE ERP_PurchaseDoc SET DocNo = 'ARC0001' WHERE PurchaseDocId = 1");
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    const std::string file = ReadFile(folder / "UA010305.C01");
    // Cuts a record from its protocol to its line end, the two characters of the line break
    // included. A number not found gives an empty string, so the comparison fails and prints the
    // file.
    const auto line = [&](const std::string& number) {
        const std::size_t at = file.find("\tP-B\t" + number + "\t");
        if (at == std::string::npos) return std::string();
        return file.substr(at, file.find("\r\n", at) + 2 - at);
    };
    // After the amount 45.50 come the test fields 01, DR9 and 1. In the discharge below the amount
    // is 0.00 and the same places are empty.
    EXPECT_EQ(line("11"),
              "\tP-B\t11\t22030001\t0.00000\t5.00000\t100.00000\t\t\t600.00000\t12.00000\tS\t\t\t"
              "ROR\tARC0001\t20260304\t\tIT111\tACC-SEDE\tC\tEST\t001\t45.50\t\t01\tDR9\t1\t\r\n")
        << file;
    EXPECT_EQ(
        line("12"),
        "\tP-B\t12\t22030001\t0.00000\t5.00000\t100.00000\t\t\t600.00000\t12.00000\tS\t\t\t"
        "DSC\tSC9\t20260304\tSC9\tBVNSRL80A01H501Z\t01234567890\tS\tSCA\t001\t0.00\t\t\t\t\t\r\n")
        << file;
}

// Lines stored one after the other and numbered one after the other, a kept number and
// another register's line between them: each line keeps the number it was given.
TEST_F(ExportDoganaTest, EachLineStoresItsOwnNumber) {
    Registri();
    Movimentazioni();
    Fornitore();
    AltreAnagrafiche(false);
    Documento(4, kBolla, "B004", DataDate(5, 3, 2026), "DAS");
    Documento(5, kBolla, "B005", DataDate(5, 3, 2026), "DAS");
    Accisa({4, 1, kBolla, "BIRRA", "", "LI", 1, 0.05, 1, 0, 0, 1, "CAR", 0});
    Accisa({4, 2, kBolla, "BIRRA", "", "LI", 1, 0.05, 1, 0, 0, 1, "CAR", 0});
    Accisa({5, 1, kBolla, "BIRRA", "", "LI", 1, 0.05, 1, 0, 0, 1, "SCD", 0});
    // The last value is a number the line already has. It must stay 7 and must not move the
    // register's counter.
    Accisa({4, 3, kBolla, "BIRRA", "", "LI", 1, 0.05, 1, 0, 0, 1, "CAR", 7});
    for (int line = 4; line <= 6; ++line)
        Accisa({4, line, kBolla, "BIRRA", "", "LI", 1, 0.05, 1, 0, 0, 1, "CAR", 0});
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    EXPECT_FALSE(document->GetMessages()->ErrorFound()) << Messages(document);
    EXPECT_EQ(document->GetRecordC(), 7);

    const auto lines = Rows(
        "SELECT Document_Id, Line, RegisterLine FROM QV_InlandDutyDoc ORDER BY Document_Id, Line");
    const std::vector<std::vector<DbValue>> expected = {
        {4LL, 1LL, 11LL}, {4LL, 2LL, 12LL}, {4LL, 3LL, 7LL}, {4LL, 4LL, 13LL},
        {4LL, 5LL, 14LL}, {4LL, 6LL, 15LL}, {5LL, 1LL, 1LL}};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'B'"), 15);
    EXPECT_EQ(Number("SELECT RegisterLine FROM QV_RegisterProtocol WHERE RegisterType = 'D'"), 1);
}

// A document with payment rows of several document types: the one written first counts, and
// a row of a document outside the period changes nothing.
TEST_F(ExportDoganaTest, TheFirstPaymentRowWrittenForADocumentCounts) {
    Giornata();
    Codice(&cratestables::TDocumentiVerbali::Doc, "ZZZ");
    Codice(&cratestables::TDocumentiVerbali::Doc, "YYY");
    // A second payment row for document 3, under another document type and stored after the one it
    // already has, so it must lose.
    cratestables::TVersamentoAccisa later;
    later.Document_Id = 3;
    later.DocType = DataEnum(kFattura);
    later.VerbalDoc = "ZZZ";
    Store(later);
    // Document 9 has no movement in the period, so its row must not affect the others.
    cratestables::TVersamentoAccisa other;
    other.Document_Id = 9;
    other.DocType = DataEnum(kBolla);
    other.VerbalDoc = "YYY";
    Store(other);
    BDExportDogana* document = Open();
    ASSERT_NE(document, nullptr);
    Run(document);
    EXPECT_FALSE(document->GetMessages()->ErrorFound()) << Messages(document);
    // The expected file is the one of the plain daily run, so a ZZZ or YYY taken from the added
    // rows would break the comparison.
    EXPECT_EQ(ReadFile(folder / "UA010305.C01"), Golden());
}

}  // namespace exportdoganatest
