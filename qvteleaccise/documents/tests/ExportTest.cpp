// The export of the report of receipt (IE818): the files compared byte for byte with files
// written by hand from the record layout, the settings it needs and the overwrite question.
#include "EadFixture.h"
#include "Ie801Messages.h"

namespace eadtest {

using exciseforms::DDAAElettronico;
using exciseforms::IDD_DAA_DESTINAZIONE;
using exciseforms::IDD_DAA_DETTAGLIO;
using exciseforms::IDD_DAA_MOTIVI;
using exciseforms::IDD_DAA_NOTA_RICEVIMENTO;

namespace fs = std::filesystem;

// The file header and the fixed part of the records of the fixture's company and e-AD.
constexpr const char* kIdoc =
    "UA01            UA011213.C01            1234    01234567890     001 ";
// These fields have fixed widths and no separators: IE818, the code IT00DEP00001 padded with
// blanks to 18 characters, the 21 characters of the ARC and the date 20261213. The letter J or K
// follows directly, so a change of width here shifts the rest of the record.
constexpr const char* kFixed = "IE818IT00DEP00001      26ITAAA0000000000000120261213";
// The consignee and the place of delivery of the message (destination type "5").
constexpr const char* kConsignee =
    "IT00CONS          \tBirreria Rossi\tVia Roma\t1\t20100\tMilano\tit\t";
// Seven fields end in a TAB before the office: the identification padded to 18 characters, name,
// street, number, postcode, city and language. The office is padded to 8, so UF1234 carries two
// blanks.
constexpr const char* kDeliveryPlace =
    "IT00DELIV         \tMagazzino Po\tVia Po\t7\t10100\tTorino\tit\tUF1234  \t";
// Five empty body line fields, then the reason count 000, then four empty reason fields. A real
// reason has five fields because it starts with the mark Q; without a reason the mark goes
// together with its TAB, which is why five TABs and not six follow the count.
constexpr const char* kEmptyNoteAndReasons = "\t\t\t\t\t000\t\t\t\t\t";

// The message with a third body line, numbered 4.
std::string ThreeLines(const MessageForm& form = {.destinationType = "5"}) {
    return ReplaceAll(Ie801(form), "<ie:Ead>",
                      "<ie:BodyEad><ie:BodyRecordUniqueReference>4</ie:BodyRecordUniqueReference>"
                      "<ie:ExciseProductCode>B000</ie:ExciseProductCode><ie:Quantity>5"
                      "</ie:Quantity></ie:BodyEad><ie:Ead>");
}

// Each test brings an e-AD into the window with Imported, types the receipt with Receive, runs the
// command with Export or its own script, and compares the bytes that Read gets from File().
class ExportTest : public EadFixture {
protected:
    // The base set-up comes first because the lines after it use its folder and the settings
    // table. An UPDATE changes existing rows only, so the settings row must be there by then. The
    // export folder is only named here and not created: the tests expect the export to make it.
    void SetUp() override {
        EadFixture::SetUp();
        exportFolder = folder / "export";
        Rows("UPDATE QV_TeleAcciseDefault SET PathFile = '" + exportFolder.string() +
             "', BranchProgressive = '1'");
    }
    // The name is the one stored in DAA_Testa.NomeFile for the fixture's first e-AD of the day. A
    // second e-AD of that day gets C02, so this path does not fit it.
    fs::path File() const { return exportFolder / "DAA" / "UA011213.C01"; }
    // Binary mode keeps the "\r\n" of the records as two characters where a text stream would
    // convert them. A missing file gives an empty string and no error, so the comparison with the
    // expected text is what fails.
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Edit, the outcome and arrival date typed, the body lines' cells and the reasons rows
    // typed, Save.
    struct Cells {
        // The row is the grid's index from 0, not the number of the body line: row 1 is the line
        // numbered 3.
        int row;
        UINT column;
        const char* text;
    };
    // These are texts as typed. Here the line is the body line's number, such as "3", unlike the
    // row index in Cells. Empty info and language are not typed at all.
    struct Reason {
        const char* line;
        const char* code;
        const char* info;
        const char* language;
    };
    // The order is that of a user: Edit opens the form for typing, then come the receipt fields,
    // the body cells and the reasons, and Save ends it. A failed ASSERT leaves this helper only,
    // and the calling test goes on after it.
    void Receive(DDAAElettronico* document, const char* outcome, const std::vector<Cells>& cells,
                 const std::vector<Reason>& reasons = {}, const char* arrival = "2026-12-12") {
        ASSERT_TRUE(Press(document, ID_EXTDOC_EDIT));
        ASSERT_TRUE(Type(document, IDD_DAA_NOTA_RICEVIMENTO, 41538, outcome));
        // An empty arrival leaves the date field as it stands.
        if (*arrival) {
            ASSERT_TRUE(Type(document, IDD_DAA_NOTA_RICEVIMENTO, 41537, arrival));
        }
        CBodyEdit* lines = Grid(document, IDD_DAA_DETTAGLIO, exciseforms::IDC_DAA_DETTAGLIO_BODY);
        for (const Cells& c : cells) ASSERT_TRUE(TypeCell(lines, c.row, c.column, c.text));
        CBodyEdit* grid = Grid(document, IDD_DAA_MOTIVI, exciseforms::IDC_DAA_MOTIVI_BODY);
        for (const Reason& r : reasons) {
            // The new row's index is needed for the cells that follow. The command bus is pumped
            // before the row is used, and a negative index stops the helper before anything is
            // typed.
            const int row = grid->AddRow();
            CCommandBus::Get().Pump();
            ASSERT_GE(row, 0);
            ASSERT_TRUE(TypeCell(grid, row, 41632, r.line));
            ASSERT_TRUE(TypeCell(grid, row, exciseforms::IDC_DAA_CODICE_MOTIVO, r.code));
            if (*r.info) {
                ASSERT_TRUE(TypeCell(grid, row, 41534, r.info));
            }
            if (*r.language) {
                ASSERT_TRUE(TypeCell(grid, row, 41535, r.language));
            }
        }
        // The script must exist before Save is pressed to record the boxes that saving shows. A
        // form that is not back in BROWSE was not saved, and the number of boxes is then printed
        // as a hint.
        MessageBoxScript script;
        ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE));
        ASSERT_EQ(document->GetFormMode(), CUiDocument::BROWSE) << script.GetShown().size();
    }
    // Esporta; `boxes`: the texts expected, in order, with their answers.
    void Export(DDAAElettronico* document,
                const std::vector<std::pair<std::string, int>>& boxes = {}) {
        // Press gives true for a refused export too, since the tests of missing settings go
        // through here, so it does not show that a file was written. The proof lies in the boxes:
        // an expected one that never appeared stays in GetUnused. The expected text may be just a
        // part of the box, as "Fine esportazione del" is.
        MessageBoxScript script;
        for (const auto& [text, answer] : boxes) script.Expect(text, answer);
        EXPECT_TRUE(Press(document, exciseforms::ID_DAA_ESPORTA));
        EXPECT_TRUE(script.GetUnused().empty());
    }
    std::string EndMessages(size_t size) const {
        return "Dimensione file UA011213.C01: " + std::to_string(size) + " Byte";
    }

    fs::path exportFolder;
};

// A TAB in a stored text would split its field: it is written as a blank.
TEST_F(ExportTest, OutcomeOneWritesTheJRecordAloneWithEmptyNoteAndReasons) {
    // The replacement puts a character reference for TAB inside the consignee's name. The stored
    // value is checked for a real TAB before the export; had the import dropped it, the blank
    // expected in the file would prove nothing.
    DDAAElettronico* document =
        Imported(ReplaceAll(ThreeLines(), "Birreria Rossi", "Birreria&#9;Rossi"));
    ASSERT_NE(document, nullptr);
    ASSERT_EQ(Value("DAA_Destinazione", "DenominazioneDestinatario"), "Birreria\tRossi");
    Receive(document, "1", {});
    // The script is used directly because the text of the closing box is needed afterwards, to
    // look for the file's size in it.
    MessageBoxScript script;
    script.Expect("Fine esportazione del");
    EXPECT_TRUE(Press(document, exciseforms::ID_DAA_ESPORTA));
    // The count 00002 includes the header line: one header and one J record. The three body lines
    // of the e-AD add no K record and leave no trace in the note, because outcome "1" reports none
    // of them.
    const std::string expected = std::string(kIdoc) + "00002\r\n" + kFixed +
                                 "J\t0001\t0001\t000\t01\t" + kConsignee + kDeliveryPlace +
                                 "20261212\t1\t\t\t" + kEmptyNoteAndReasons + "\r\n";
    EXPECT_EQ(Read(File()), expected);
    ASSERT_EQ(script.GetShown().size(), 1u);
    EXPECT_NE(script.GetShown()[0].find(EndMessages(expected.size())), std::string::npos)
        << script.GetShown()[0];
}

TEST_F(ExportTest, OutcomeFourWritesEveryBodyLineWithItsReasons) {
    DDAAElettronico* document = Imported(ThreeLines());
    ASSERT_NE(document, nullptr);
    Receive(
        document, "4",
        {{0, 41613, "S"}, {0, 41614, "12.5"}, {0, 41615, "1"}, {1, 41613, "E"}, {1, 41614, "2"}},
        {{"1", "3", "rotto", "it"}, {"3", "2", "", ""}, {"1", "0", "", ""}});
    MessageBoxScript script;
    script.Expect("Fine esportazione del");
    EXPECT_TRUE(Press(document, exciseforms::ID_DAA_ESPORTA));
    // The first body line travels inside the J record, so three lines give two K records, 002 in
    // J, and they are numbered from 0002. Header, J and two K make 00004. Quantities are written
    // with three decimals: "12.5" becomes 12.500, while one that was not typed stays empty.
    const std::string expected =
        std::string(kIdoc) + "00004\r\n" +
        // J: two K records; the first body line, two reasons numbered 1 and 2.
        kFixed + "J\t0001\t0001\t002\t01\t" + kConsignee + kDeliveryPlace + "20261212\t4\t\t\t" +
        "001\tS\t12.500\tB000\t1.000\t002\t" + "Q\t001\t3\trotto\tit\t" + "Q\t002\t0\t\t\t\r\n" +
        // The second body line (number 3), its reason "2" without information.
        kFixed + "K\t0002\t" + "003\tE\t2.000\tB000\t\t001\t" + "Q\t001\t2\t\t\t\r\n" +
        // The third (number 4), with no reason.
        kFixed + "K\t0003\t" + "004\t\t\tB000\t\t000\t\t\t\t\t\r\n";
    EXPECT_EQ(Read(File()), expected);
}

// The place of delivery is not reported for destination type "6", though its identification
// is; the consignee is the company.
TEST_F(ExportTest, DestinationTypeSixLeavesThePlaceOfDeliveryOut) {
    // With this type the consignee's identification is the company's VAT number, eleven digits
    // padded to 18 characters. In the delivery place one TAB closes the identification and six
    // more stand for the fields left empty, so the office keeps its position.
    DDAAElettronico* document = Imported(Ie801({.destinationType = "6"}));
    ASSERT_NE(document, nullptr);
    Receive(document, "21", {});
    Export(document, {{"Fine esportazione del", IDOK}});
    const std::string expected =
        std::string(kIdoc) + "00002\r\n" + kFixed + "J\t0001\t0001\t000\t01\t" +
        "01234567890       \tBirreria Rossi\tVia Roma\t1\t20100\tMilano\tit\t" +
        "IT00DELIV         \t\t\t\t\t\t\tUF1234  \t" + "20261212\t21\t\t\t" + kEmptyNoteAndReasons +
        "\r\n";
    EXPECT_EQ(Read(File()), expected);
}

// Each missing setting refuses the export with its message, in order, and writes nothing.
TEST_F(ExportTest, EachMissingSettingRefusesWithItsMessageAndWritesNothing) {
    // A window that has just been opened has no record, which is the first refusal to check.
    DDAAElettronico* empty = Open();
    ASSERT_NE(empty, nullptr);
    Export(empty, {{"Posizionarsi su un documento valido.", IDOK}});
    DDAAElettronico* document = Imported(ThreeLines());
    ASSERT_NE(document, nullptr);
    struct Case {
        const char* what;
        // An empty statement marks the case that must run while no outcome has been typed, so it
        // has to stay first in the table.
        std::string sql;  // run before the export
        const char* message;
    } cases[] = {
        {"no outcome", "", "Impostare l'esito della ricezione."},
        {"export folder", "UPDATE QV_TeleAcciseDefault SET PathFile = ''",
         "Impostare un percorso di esportazione nei parametri."},
        {"administrative unit", "UPDATE QV_TeleAcciseDefault SET CodeUA = ''",
         "Impostare codice UA nei parametri."},
        {"office", "UPDATE QV_TeleAcciseDefault SET OfficeCode = ''",
         "Impostare codice ufficio nei parametri."},
        {"branch", "UPDATE QV_TeleAcciseDefault SET BranchProgressive = ''",
         "Impostare progressivo sede nei parametri."},
        {"company VAT", "UPDATE ERP_Company SET VATNumber = ''",
         "Impostare Partita IVA nei dati aziendali."},
        {"a file name leaving the folder", "UPDATE DAA_Testa SET NomeFile = '../UA011213.C01'",
         "Il nome del file '../UA011213.C01' non è valido per l'esportazione."},
        {"an export folder that is a file",
         "UPDATE QV_TeleAcciseDefault SET PathFile = '" + (folder / "imported.xml").string() + "'",
         "Impossibile creare la cartella"},
        {"an administrative unit with a separator",
         "UPDATE QV_TeleAcciseDefault SET CodeUA = 'a/b'",
         "Il codice UA 'a/b' non è valido per un nome di file."},
    };
    // Each case starts from complete settings, so that its own statement is the single thing wrong
    // and the message can be tied to it.
    const std::string restore = "UPDATE QV_TeleAcciseDefault SET PathFile = '" +
                                exportFolder.string() + "', CodeUA = 'UA01', OfficeCode = '" +
                                kOfficeCode + "', BranchProgressive = '1'";
    bool received = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The outcome is typed once, before the first case that changes the database. It stays
        // stored for the cases after it, which would otherwise stop at the message about the
        // outcome.
        if (!c.sql.empty() && !received) {
            Receive(document, "1", {});
            received = true;
        }
        // Restoring comes before the case's statement; the other way round it would undo the fault
        // under test. Three tables are put back because the cases change the settings, the company
        // and the e-AD's file name.
        Rows(restore);
        Rows(std::string("UPDATE ERP_Company SET VATNumber = '") + kCompanyVat + "'");
        Rows("UPDATE DAA_Testa SET NomeFile = 'UA011213.C01'");
        if (!c.sql.empty()) Rows(c.sql);
        // The record is read again because the statements changed the database behind the open
        // window.
        ASSERT_TRUE(document->BrowseRecord());
        Export(document, {{c.message, IDOK}});
        // The DAA folder must not even be created by a refused export. The second check looks next
        // to the export folder, where "../UA011213.C01" leads when it is taken from there.
        EXPECT_FALSE(fs::exists(exportFolder / "DAA"));
        EXPECT_FALSE(fs::exists(folder / "UA011213.C01"));
    }
}

// The file is there already: no leaves it as it was, yes replaces it.
TEST_F(ExportTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysYes) {
    DDAAElettronico* document = Imported(ThreeLines());
    ASSERT_NE(document, nullptr);
    Receive(document, "1", {});
    // The folder is made here because an output stream does not create one. The stream below is a
    // temporary that closes at the end of its statement, so the text is on disk before the export
    // looks for the file.
    fs::create_directories(File().parent_path());
    std::ofstream(File(), std::ios::binary) << "earlier";
    const std::string question =
        "Il file selezionato esiste già. Seleziona\nSI per sovrascrivere il file,\nNO per "
        "terminare l'operazione.";
    // After a no, the question is the one box expected and no closing message follows it.
    Export(document, {{question, IDNO}});
    EXPECT_EQ(Read(File()), "earlier");
    Export(document, {{question, IDYES}, {"Fine esportazione del", IDOK}});
    EXPECT_EQ(Read(File()).substr(0, 4), "UA01");
    // One entry in the folder shows that replacing the file left no second one beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(File().parent_path()), {}), 1);
}

// Two e-ADs exported one after the other from one window, the second typed by hand without
// body lines: each file has only its own data.
TEST_F(ExportTest, EachExportStartsFromEmptyWorkingFields) {
    DDAAElettronico* document = Imported(ThreeLines());
    ASSERT_NE(document, nullptr);
    // This first e-AD fills a note and a reason, so anything kept from it would show up in the
    // second file, where those fields must be empty.
    Receive(document, "4", {{0, 41613, "S"}, {0, 41614, "1"}, {0, 41615, "1"}},
            {{"1", "3", "", ""}});
    Export(document, {{"Fine esportazione del", IDOK}});
    ASSERT_TRUE(Press(document, ID_EXTDOC_NEW));
    ASSERT_TRUE(Type(document, 0, 41481, "27ITBBB00000000000009"));
    ASSERT_TRUE(Type(document, 0, 41482, "5"));
    // The second e-AD gets the same parties as the message, so kConsignee and kDeliveryPlace serve
    // for its expected record too.
    const std::pair<UINT, const char*> parties[] = {{41549, "IT00CONS"},
                                                    {41576, "Birreria Rossi"},
                                                    {41580, "Via Roma"},
                                                    {41584, "1"},
                                                    {41587, "20100"},
                                                    {41590, "Milano"},
                                                    {41593, "it"},
                                                    {41602, "IT00DELIV"},
                                                    {41605, "Magazzino Po"},
                                                    {41607, "Via Po"},
                                                    {41608, "7"},
                                                    {41609, "10100"},
                                                    {41610, "Torino"},
                                                    {41611, "it"},
                                                    {41612, kOfficeCode}};
    for (const auto& [id, text] : parties)
        ASSERT_TRUE(Type(document, IDD_DAA_DESTINAZIONE, id, text)) << id;
    {
        // The block ends this script before Receive and Export make their own.
        MessageBoxScript script;
        ASSERT_TRUE(Press(document, ID_EXTDOC_SAVE));
        ASSERT_EQ(document->GetFormMode(), CUiDocument::BROWSE) << script.GetShown().size();
    }
    // Without body lines the J record has no line to carry, hence the empty note expected below.
    ASSERT_EQ(document->GetDBTDettaglio()->GetSize(), 0);
    Receive(document, "2", {});
    // Both are of one day: the second has the day's next name, and the first file stays.
    const std::string first = Read(File());
    Export(document, {{"Fine esportazione del", IDOK}});
    // ".C01" and ".C02" have the same length, so the header's columns stay where they are.
    std::string header = kIdoc;
    header.replace(header.find(".C01"), 4, ".C02");
    // No sequence number typed: the first.
    const std::string expected = header + "00002\r\n" +
                                 "IE818IT00DEP00001      27ITBBB0000000000000920261213" +
                                 "J\t0001\t0001\t000\t01\t" + kConsignee + kDeliveryPlace +
                                 "20261212\t2\t\t\t" + kEmptyNoteAndReasons + "\r\n";
    EXPECT_EQ(Read(File().parent_path() / "UA011213.C02"), expected);
    EXPECT_EQ(Read(File()), first);
}

}  // namespace eadtest
