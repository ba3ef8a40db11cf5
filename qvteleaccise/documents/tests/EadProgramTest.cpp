// `calicore ead import` on a fresh company: the company's data entered through its document,
// then IE801 files imported through the e-AD's own import, as a user would.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "Ie801Messages.h"
#include "MessageCodeLists.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgramApart.h"
#include "testing/PreparedSteps.h"

namespace eadtest {

namespace fs = std::filesystem;

class EadProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/eadprogram-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        db = dir / "company.db";
        // Only init and demo create a company.
        ASSERT_EQ(Run("init --db '" + db.string() + "'").exit, 0);
        SqlConnection company;
        company.Open(db.string());
        company.ExecuteScript(MessageCodeLists());
        company.Close();
        prepared.Start(db);
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    using Result = ProgramOutcome;
    Result Run(const std::string& arguments) const { return RunCalicoreApart(arguments, dir); }
    Result Import(const fs::path& file, const std::string& more = "") const {
        return Run("ead import --db '" + db.string() + "' --file '" + file.string() +
                   "' --date 2026-12-13" + more);
    }
    // The excise parameters entered (or changed) through their document.
    // A new row names the administrative unit UA01 unless `header` names one.
    // Entered once per build after the same steps and copied by the cases after.
    void Parameters(const std::string& header) const {
        prepared.Take("EadProgramTest::Parameters\n" + header, [&] { EnterParameters(header); });
    }
    void EnterParameters(const std::string& header) const {
        const bool stored = !Query("SELECT 1 FROM QV_TeleAcciseDefault").empty();
        const std::string unit = stored || header.find("CodeUA") != std::string::npos
                                     ? ""
                                     : R"("QV_TeleAcciseDefault_CodeUA": "UA01", )";
        const fs::path json = Write("parameters.json", "{\"header\": {" + unit + header + "}}");
        const Result done =
            Run("doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault --db '" + db.string() + "'" +
                (stored ? " --key Default_Id=CHIAVE" : "") + " --json '" + json.string() + "'");
        ASSERT_EQ(done.exit, 0) << done.err;
    }
    void Company() const {
        prepared.Take("EadProgramTest::Company", [this] { EnterCompany(); });
    }
    void EnterCompany() const {
        const fs::path company =
            Write("company.json", R"({"header": {"ERP_Company_CompanyName": "Bevande Srl",
                                        "ERP_Company_VATNumber": "01234567890"}})");
        const Result entered = Run("doc ERP.Company.Documents.Company --db '" + db.string() +
                                   "' --json '" + company.string() + "'");
        ASSERT_EQ(entered.exit, 0) << entered.err;
    }
    // A message of `count` body lines numbered from 1.
    static std::string Lines(int count) {
        std::string bodies;
        for (int line = 1; line <= count; ++line)
            bodies += "<ie:BodyEad><ie:BodyRecordUniqueReference>" + std::to_string(line) +
                      "</ie:BodyRecordUniqueReference><ie:ExciseProductCode>B000"
                      "</ie:ExciseProductCode><ie:Quantity>1</ie:Quantity></ie:BodyEad>";
        const std::string message = WithArc(Ie801(), "26ITAAA00000000000098");
        const size_t from = message.find("<ie:BodyEad>");
        const std::string end = "</ie:BodyEad>";
        const size_t to = message.rfind(end) + end.size();
        return message.substr(0, from) + bodies + message.substr(to);
    }
    static std::string Attributes(int count) {
        std::string attributes;
        for (int i = 0; i < count; ++i) attributes += " a" + std::to_string(i) + "=\"1\"";
        return attributes;
    }
    static std::string WithArc(std::string message, const std::string& arc) {
        return ReplaceAll(std::move(message), kArc, arc);
    }
    std::string Text(const std::string& sql) const {
        const auto rows = Query(sql);
        return rows.empty() ? std::string("<none>") : std::get<std::string>(rows[0][0]);
    }
    static std::string Read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    fs::path Write(const std::string& name, const std::string& text) const {
        std::ofstream(dir / name, std::ios::binary) << text;
        return dir / name;
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        SqlConnection connection;
        connection.Open(db.string());
        return connection.Query(sql);
    }
    long long DaaRows() const {
        long long rows = 0;
        for (const char* table :
             {"DAA_Testa", "DAA_DAUImportazione", "DAA_Spedizione", "DAA_Destinazione",
              "DAA_Garanzie", "DAA_Trasporto", "DAA_TrasportoDettaglio", "DAA_Dettaglio",
              "DAA_NotaRicevimento", "DAA_Imballaggi", "DAA_Vino", "DAA_Trattamenti",
              "DAA_Certificati", "DAA_MotiviInsoddisfazione"})
            rows += std::get<long long>(Query(std::string("SELECT COUNT(*) FROM ") + table)[0][0]);
        return rows;
    }

    fs::path dir;
    fs::path db;
    mutable PreparedSteps prepared;
};

TEST_F(EadProgramTest, ImportsAGoodFileAndRefusesBadOnesStoringNothing) {
    // The company's VAT number, which a consignee of destination type "6" takes, and the
    // office every type but "8" is received at.
    Company();
    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")");

    const Result imported = Import(Write("good.xml", Ie801({.prefix = "emcs"})));
    ASSERT_EQ(imported.exit, 0) << imported.err;
    // Printed as "calicore show" prints it: the body lines are the window's first grid.
    const auto json = nlohmann::json::parse(imported.out);
    EXPECT_EQ(json["document"], "Document.Calicore.QVTeleAccise.Documents.DAAElettronico");
    EXPECT_EQ(json["record"]["DocId"], 1);
    EXPECT_EQ(json["header"]["DAA_Testa_ARC"], kArc);
    EXPECT_EQ(json["header"]["DAA_Testa_NomeFile"], "UA011213.C01");
    ASSERT_EQ(json["lines"].size(), 2u);
    EXPECT_EQ(json["lines"][1]["CPA"], "B000");
    EXPECT_EQ(std::get<long long>(Query("SELECT COUNT(*) FROM DAA_Imballaggi")[0][0]), 3);
    const auto consignee = Query("SELECT IdentificativoDestinatario FROM DAA_Destinazione");
    ASSERT_EQ(consignee.size(), 1u);
    EXPECT_EQ(std::get<std::string>(consignee[0][0]), "01234567890");
    const long long stored = DaaRows();

    // A message not stored yet, so that only its own fault refuses it.
    constexpr const char* kFresh = "26ITAAA00000000000099";
    const std::string fresh = WithArc(Ie801(), kFresh);
    struct Case {
        const char* what;
        std::string text;  // empty: no file, or an empty one
        const char* reason;
    } bad[] = {
        {"the same message again", Ie801(), "DAA elettronico già inserito in anagrafica."},
        {"malformed", "<ie:IE801 xmlns:ie=\"urn:x\"><ie:Body>", "line"},
        {"a document type", "<!DOCTYPE r><r/>", "document type declarations are not accepted"},
        {"another namespace", "<r xmlns=\"urn:a\"><Ead xmlns=\"urn:b\"/></r>",
         "the root element is not an IE801"},
        {"above 10 MiB", "<r>" + std::string(10 * 1024 * 1024, ' ') + "</r>",
         "larger than 10485760 bytes"},
        {"missing", "", "the file does not exist"},
        {"empty", std::string(), "the file is empty"},
        {"a quantity out of range",
         ReplaceAll(fresh, "<ie:Quantity>10</ie:Quantity>", "<ie:Quantity>1e308</ie:Quantity>"),
         "Quantity"},
        {"a negative quantity",
         ReplaceAll(fresh, "<ie:Quantity>10</ie:Quantity>", "<ie:Quantity>-5</ie:Quantity>"),
         "negativo"},
        {"a negative package count",
         ReplaceAll(fresh, "<ie:NumberOfPackages>2</ie:NumberOfPackages>",
                    "<ie:NumberOfPackages>-1</ie:NumberOfPackages>"),
         "negativo"},
        {"a sequence number of 20 digits",
         ReplaceAll(fresh, "<ie:SequenceNumber>1</ie:SequenceNumber>",
                    "<ie:SequenceNumber>12345678901234567890</ie:SequenceNumber>"),
         "SequenceNumber"},
        {"an ARC of 100,000 characters", WithArc(Ie801(), std::string(100000, 'A')),
         "AdministrativeReferenceCode"},
        {"an ARC holding a TAB", WithArc(Ie801(), "26ITAAA0000\t000000009"),
         "caratteri di controllo"},
        {"a body reference of four digits", WithArc(Ie801({.secondBodyReference = "1000"}), kFresh),
         "BodyRecordUniqueReference"},
        {"a thousand lines numbered to 1000", Lines(1000), "BodyRecordUniqueReference"},
        {"more lines than the report can count", Lines(1001), "al massimo 1000"},
        {"a root in another namespace",
         ReplaceAll(fresh, kIe801Namespace, "urn:publicid:-:EC:DGTAXUD:EMCS:PHASE3:IE815:V3.01"),
         "the root element is not an IE801"},
        {"a root in no namespace",
         ReplaceAll(ReplaceAll(fresh, " xmlns:ie=\"", " x=\""), "ie:", ""), "no namespace"},
        // The elements the e-AD cannot be kept without, and the values their code lists give.
        {"a body line without its excise product code",
         ReplaceAll(fresh, "<ie:ExciseProductCode>B000</ie:ExciseProductCode><ie:Quantity>10",
                    "<ie:Quantity>10"),
         "ExciseProductCode"},
        {"a body line with an empty excise product code",
         WithArc(Ie801({.secondProduct = ""}), kFresh), "ExciseProductCode"},
        {"a body line without its reference",
         ReplaceAll(fresh, "<ie:BodyRecordUniqueReference>3</ie:BodyRecordUniqueReference>", ""),
         "BodyRecordUniqueReference"},
        {"a sequence number below one",
         ReplaceAll(fresh, "<ie:SequenceNumber>1</ie:SequenceNumber>",
                    "<ie:SequenceNumber>-1</ie:SequenceNumber>"),
         "SequenceNumber"},
        {"a sequence number that is no number",
         ReplaceAll(fresh, "<ie:SequenceNumber>1</ie:SequenceNumber>",
                    "<ie:SequenceNumber>1a</ie:SequenceNumber>"),
         "SequenceNumber"},
        {"a destination type the code list does not have",
         WithArc(Ie801({.destinationType = "9"}), kFresh), "DestinationTypeCode"},
        {"an empty destination type", WithArc(Ie801({.destinationType = ""}), kFresh),
         "DestinationTypeCode"},
        {"no destination type",
         ReplaceAll(fresh, "<ie:DestinationTypeCode>6</ie:DestinationTypeCode>", ""),
         "DestinationTypeCode"},
        {"an update validated before the e-AD itself",
         ReplaceAll(fresh, "2026-12-11T10:00:00", "2026-12-09T10:00:00"), "DataOraAggiornamento"},
        {"an element of 100,000 attributes",
         ReplaceAll(fresh, "<ie:Header>", "<ie:Header" + Attributes(100000) + ">"),
         "more than 64 attributes"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "bad.xml";
        fs::remove(file);
        if (!c.text.empty() || std::string(c.what) == "empty") Write("bad.xml", c.text);
        const Result refused = Import(file);
        EXPECT_EQ(refused.exit, 1);
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty()) << refused.out;
        EXPECT_EQ(DaaRows(), stored);
    }
}

// The receipt completed through the e-AD's window, then its report of receipt exported.
// As its window's find mode does, find and --key name an e-AD by its administrative reference
// code or its invoice number.
// The codes the customs' message sends are stored as it sent them, whether or not the
// company's code lists hold them: only what a person types must name a row of a list.
TEST_F(EadProgramTest, TheMessagesCodesAreStoredAsSentWhereTheListsLackThem) {
    Company();
    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")");
    SqlConnection company;
    company.Open(db.string());
    company.ExecuteScript(
        "DELETE FROM DAA_T001; DELETE FROM DAA_T012; DELETE FROM DAA_T015; DELETE FROM DAA_T010");
    const Result imported = Import(Write("good.xml", Ie801({.prefix = "emcs"})));
    ASSERT_EQ(imported.exit, 0) << imported.err;
    EXPECT_EQ(std::get<long long>(Query("SELECT COUNT(*) FROM DAA_Dettaglio")[0][0]), 2);
    EXPECT_FALSE(Query("SELECT 1 FROM DAA_Dettaglio WHERE CPA = 'B000'").empty());
    EXPECT_EQ(std::get<long long>(Query("SELECT COUNT(*) FROM DAA_Imballaggi")[0][0]), 3);
}

TEST_F(EadProgramTest, AnEadIsFoundAndNamedByItsArcOrInvoiceNumber) {
    Company();
    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")");
    ASSERT_EQ(Import(Write("good.xml", Ie801({}))).exit, 0);
    const std::string ns =
        " Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() + "' --key ";
    for (const std::string& key : {std::string("ARC=") + kArc, std::string("NrFattura=F-77")}) {
        SCOPED_TRACE(key);
        const Result found = Run("find" + ns + key);
        ASSERT_EQ(found.exit, 0) << found.err;
        EXPECT_EQ(nlohmann::json::parse(found.out)["matches"][0]["DocId"], 1) << found.out;
        const Result shown = Run("show" + ns + key);
        ASSERT_EQ(shown.exit, 0) << shown.err;
        EXPECT_EQ(nlohmann::json::parse(shown.out)["header"]["DAA_Testa_ARC"], kArc);
    }
    const Result none = Run("show" + ns + "NrFattura=F-78");
    EXPECT_EQ(none.exit, 1) << none.err;
}

TEST_F(EadProgramTest, TheReceiptIsCompletedWithDocAndExportedAsTheReportOfReceipt) {
    const fs::path company =
        Write("company.json", R"({"header": {"ERP_Company_CompanyName": "Bevande Srl",
                                        "ERP_Company_VATNumber": "01234567890"}})");
    ASSERT_EQ(Run("doc ERP.Company.Documents.Company --db '" + db.string() + "' --json '" +
                  company.string() + "'")
                  .exit,
              0);
    // The excise parameters: their document is not part of this library yet.
    const fs::path exportFolder = dir / "out";
    Query(
        "INSERT INTO QV_TeleAcciseDefault (Default_Id, CodeUA, OfficeCode, PathFile, "
        "BranchProgressive, DutyRepository) VALUES ('CHIAVE', 'UA01', 'UF1234', '" +
        exportFolder.string() + "', '1', 'IT00DEP00001')");
    // The customs' code lists, which the company loads (nothing in the system writes them).
    for (const char* row : {"DAA_T023 VALUES ('4', 'Esito')", "DAA_T024 VALUES ('S', 'Calo')",
                            "DAA_T025 VALUES ('3', 'Motivo')"})
        Query(std::string("INSERT INTO ") + row);
    ASSERT_EQ(Import(Write("good.xml", Ie801({.destinationType = "5"}))).exit, 0);
    const std::string exportArgs = "ead export --db '" + db.string() + "' --date 2026-12-14";
    const fs::path file = exportFolder / "DAA" / "UA011213.C01";

    // Nothing to report before the outcome is entered, and no e-AD 9.
    for (const auto& [id, reason] :
         {std::pair{"1", "Impostare l'esito della ricezione."}, std::pair{"9", "no record of"}}) {
        const Result refused = Run(exportArgs + " --id " + id);
        EXPECT_EQ(refused.exit, 1) << id;
        EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty());
        EXPECT_FALSE(fs::exists(exportFolder / "DAA" / "UA011213.C01"));
    }
    EXPECT_EQ(Run(exportArgs + " --id x").exit, 2);

    // Outcome "4" needs a shortage indicator: refused, nothing stored.
    const std::string edit = "doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" +
                             db.string() + "' --key DocId=1 --json ";
    const fs::path bare = Write("bare.json", R"({"header": {
        "DAA_NotaRicevimento_EsitoRicezione": "4"}})");
    const Result refused = Run(edit + "'" + bare.string() + "'");
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.err.find("L'Indicatore Calo/Eccedenza è obbligatorio"), std::string::npos)
        << refused.err;
    EXPECT_TRUE(Query("SELECT * FROM DAA_NotaRicevimento").empty());

    // A shortage and a refused quantity are quantities: a negative one is refused as typed or at
    // the save, the line and column named, nothing stored and nothing for the report to write.
    const struct {
        const char* line;
        const char* reason;
    } negatives[] = {
        {R"({"row": 1, "IndicatoreCalo": "S", "CaloRilevato": -5, "QtaRifiutata": 1})",
         "CaloRilevato"},
        {R"({"row": 1, "IndicatoreCalo": "S", "CaloRilevato": 2, "QtaRifiutata": -3})",
         "QtaRifiutata"},
    };
    for (const auto& c : negatives) {
        SCOPED_TRACE(c.line);
        const fs::path negative = Write("negative.json", std::string(R"({"header": {
        "DAA_NotaRicevimento_EsitoRicezione": "4", "DAA_NotaRicevimento_DataArrivo": "2026-12-12"},
        "grid": "DettaglioBody", "lines": [)") + c.line + "]}");
        const Result below = Run(edit + "'" + negative.string() + "'");
        EXPECT_EQ(below.exit, 1);
        EXPECT_NE(below.err.find(c.reason), std::string::npos) << below.err;
        EXPECT_TRUE(Query("SELECT * FROM DAA_NotaRicevimento").empty());
        EXPECT_EQ(Query("SELECT COUNT(*) FROM DAA_Dettaglio WHERE CaloRilevato <> 0 OR "
                        "QtaRifiutata <> 0")[0][0],
                  DbValue(0LL));
    }

    const fs::path receipt = Write("receipt.json", R"({"header": {
        "DAA_NotaRicevimento_EsitoRicezione": "4", "DAA_NotaRicevimento_DataArrivo": "2026-12-12"},
        "grid": "DettaglioBody",
        "lines": [{"row": 1, "IndicatoreCalo": "S", "CaloRilevato": 12.5, "QtaRifiutata": 1}]})");
    const Result received = Run(edit + "'" + receipt.string() + "'");
    ASSERT_EQ(received.exit, 0) << received.err;
    // A reason, a package or a wine operation names its body line by its number, from 1: one
    // naming none would be left out of the report of receipt.
    for (const auto& [grid, line, named] :
         {std::tuple{"MotiviInsoddisfazioneBody", R"("RifDettaglio": 0, "CodiceMotivo": "3")",
                     "RifDettaglio"},
          {"MotiviInsoddisfazioneBody", R"("CodiceMotivo": "3")", "column SubId"},
          {"ImballaggiBody", R"("RifDettaglio": 0, "NrImballaggi": 4)", "RifDettaglio"},
          {"TrattamentiBody", R"("RifDettaglio": 0)", "RifDettaglio"}}) {
        const fs::path unnamed = Write("unnamed.json", std::string(R"({"grid": ")") + grid +
                                                           R"(", "lines": [{)" + line + "}]}");
        const Result refused = Run(edit + "'" + unnamed.string() + "'");
        EXPECT_EQ(refused.exit, 1) << grid << " " << line;
        EXPECT_NE(refused.err.find(named), std::string::npos) << refused.err;
        EXPECT_NE(refused.err.find("from 1"), std::string::npos) << refused.err;
    }
    for (const char* table : {"DAA_MotiviInsoddisfazione", "DAA_Trattamenti"})
        EXPECT_EQ(Query(std::string("SELECT COUNT(*) FROM ") + table)[0][0], DbValue(0LL));
    const fs::path reasons = Write("reasons.json", R"({"grid": "MotiviInsoddisfazioneBody",
        "lines": [{"RifDettaglio": 1, "CodiceMotivo": "3", "InfoAggiuntive": "rotto",
                   "LinguaAggiuntive": "it"}]})");
    const Result reasoned = Run(edit + "'" + reasons.string() + "'");
    ASSERT_EQ(reasoned.exit, 0) << reasoned.err;
    EXPECT_EQ(std::get<std::string>(Query("SELECT EsitoRicezione FROM DAA_NotaRicevimento")[0][0]),
              "4");

    const Result exported = Run(exportArgs + " --id 1");
    ASSERT_EQ(exported.exit, 0) << exported.err;
    const auto json = nlohmann::json::parse(exported.out);
    EXPECT_EQ(json["file"], file.string());
    const std::string written = Read(file);
    EXPECT_EQ(json["size"], written.size());
    const std::string fixed = "IE818IT00DEP00001      26ITAAA0000000000000120261214";
    EXPECT_EQ(written.substr(0, written.find("\r\n")),
              "UA01            UA011213.C01            1234    01234567890     001 00003");
    EXPECT_NE(written.find(fixed + "J\t0001\t0001\t001\t01\t"), std::string::npos) << written;
    EXPECT_NE(written.find("\t001\tS\t12.500\tB000\t1.000\t001\tQ\t001\t3\trotto\tit\t\r\n"),
              std::string::npos)
        << written;
    EXPECT_NE(written.find(fixed + "K\t0002\t003\t\t\tB000\t\t000\t\t\t\t\t\r\n"),
              std::string::npos)
        << written;

    // Again: the file is there. Without --overwrite it stays as it was.
    std::ofstream(file, std::ios::binary) << "earlier";
    const Result kept = Run(exportArgs + " --id 1");
    EXPECT_EQ(kept.exit, 1);
    EXPECT_NE(kept.err.find("--overwrite"), std::string::npos) << kept.err;
    EXPECT_EQ(Read(file), "earlier");
    const Result replaced = Run(exportArgs + " --id 1 --overwrite");
    EXPECT_EQ(replaced.exit, 0) << replaced.err;
    EXPECT_EQ(Read(file), written);
}

}  // namespace eadtest

namespace eadtest {

// A destination type that takes the consignee's id from the parameters: refused while they
// lack it, saying which; once entered, every party of the message is stored.
TEST_F(EadProgramTest, AnImportNeedingAParameterIsRefusedUntilItIsEnteredThenKeepsEveryParty) {
    Company();
    const fs::path file = Write("type1.xml", Ie801({.destinationType = "1"}));
    const Result noOffice = Import(file);
    EXPECT_EQ(noOffice.exit, 1);
    EXPECT_NE(noOffice.err.find("DutyRepository"), std::string::npos) << noOffice.err;
    Parameters(R"("QV_TeleAcciseDefault_DutyRepository": "IT00DEP00001")");
    const Result noDeposit = Import(file);
    EXPECT_EQ(noDeposit.exit, 1);
    EXPECT_NE(noDeposit.err.find("OfficeCode"), std::string::npos) << noDeposit.err;
    EXPECT_EQ(DaaRows(), 0);

    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")");
    const Result imported = Import(file);
    ASSERT_EQ(imported.exit, 0) << imported.err;
    EXPECT_EQ(Query("SELECT IdentificativoDestinatario, DenominazioneDestinatario, "
                    "CittaDestinatario, IdentificativoDestinazione, DenominazioneDestinazione, "
                    "NrCivicoDestinazione, UfficioDestinazione FROM DAA_Destinazione"),
              (std::vector<std::vector<DbValue>>{
                  {std::string("IT00DEP00001"), std::string("Birreria Rossi"),
                   std::string("Milano"), std::string("IT00DEP00001"), std::string("Magazzino Po"),
                   std::string("7"), std::string("UF1234")}}));

    // A one-row block without its identifying field keeps what else it holds.
    std::string noIds =
        ReplaceAll(WithArc(Ie801({.destinationType = "5"}), "26ITAAA00000000000002"),
                   "<ie:Traderid>IT00CONS</ie:Traderid>", "");
    noIds = ReplaceAll(noIds, "<ie:TraderExciseNumber>DE00CONSIGNOR</ie:TraderExciseNumber>", "");
    noIds = ReplaceAll(noIds, "<ie:TransportModeCode>3</ie:TransportModeCode>", "");
    ASSERT_EQ(Import(Write("noids.xml", noIds)).exit, 0);
    EXPECT_EQ(Text("SELECT DenominazioneDestinatario FROM DAA_Destinazione WHERE DocId = 2"),
              "Birreria Rossi");
    EXPECT_EQ(Text("SELECT DenominazioneSpeditore FROM DAA_Spedizione WHERE DocId = 2"),
              "Brauerei Huber");
    EXPECT_EQ(Text("SELECT DenominazioneAzienda FROM DAA_Trasporto WHERE DocId = 2"),
              "Trasporti Srl");
}

// Real messages often give an address without its number: the save check refuses them,
// naming the field, and the same import with --json types it before the save.
TEST_F(EadProgramTest, AMessageTheSaveRefusesIsCompletedWithJsonTypedBeforeItsSave) {
    Company();
    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")");
    const fs::path file = Write(
        "nonumber.xml",
        ReplaceAll(Ie801({.destinationType = "5"}), "<ie:StreetNumber>7</ie:StreetNumber>", ""));
    const Result refused = Import(file);
    EXPECT_EQ(refused.exit, 1);
    for (const char* reason :
         {"obbligatorio il Nr.Civico", "DAA_Destinazione_NrCivicoDestinazione", "--json"})
        EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
    EXPECT_EQ(DaaRows(), 0);

    // A description the save still refuses stores nothing either.
    const fs::path wrong = Write("wrong.json", R"({"header": {
        "DAA_NotaRicevimento_InfoAggiuntive": "rotto", "DAA_Destinazione_NrCivicoDestinazione": "7"}})");
    const Result still = Import(file, " --json '" + wrong.string() + "'");
    EXPECT_EQ(still.exit, 1);
    EXPECT_NE(still.err.find("DAA_NotaRicevimento_LinguaAggiuntive"), std::string::npos)
        << still.err;
    EXPECT_EQ(DaaRows(), 0);

    const fs::path typed =
        Write("typed.json", R"({"header": {"DAA_Destinazione_NrCivicoDestinazione": "7"}})");
    const Result completed = Import(file, " --json '" + typed.string() + "'");
    ASSERT_EQ(completed.exit, 0) << completed.err;
    EXPECT_EQ(
        nlohmann::json::parse(completed.out)["header"]["DAA_Destinazione_NrCivicoDestinazione"],
        "7");
    EXPECT_EQ(Text("SELECT NrCivicoDestinazione FROM DAA_Destinazione"), "7");
    EXPECT_EQ(Text("SELECT ARC FROM DAA_Testa"), kArc);

    // An ARC typed by hand that another e-AD holds is refused at the save.
    const fs::path copy =
        Write("copy.json", std::string(R"({"header": {"DAA_Testa_ARC": ")") + kArc + R"("}})");
    const long long stored = DaaRows();
    const Result twice = Run("doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" +
                             db.string() + "' --json '" + copy.string() + "'");
    EXPECT_EQ(twice.exit, 1);
    EXPECT_NE(twice.err.find("DAA elettronico già inserito in anagrafica."), std::string::npos)
        << twice.err;
    EXPECT_EQ(DaaRows(), stored);
}

// Imports of one message at once: the ARC is stored once, whoever comes second is refused.
TEST_F(EadProgramTest, ImportsOfOneMessageAtOnceStoreItOnce) {
    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")");
    for (int round = 0; round < 3; ++round) {
        const std::string arc = "26ITAAA0000000000010" + std::to_string(round);
        const fs::path file = Write("same" + std::to_string(round) + ".xml",
                                    WithArc(Ie801({.destinationType = "5"}), arc));
        std::vector<Result> results(4);
        std::vector<std::thread> imports;
        for (size_t i = 0; i < results.size(); ++i) {
            const fs::path folder = dir / ("p" + std::to_string(i));
            fs::create_directories(folder);
            imports.emplace_back([&, i, folder] {
                results[i] = RunCalicoreApart("ead import --db '" + db.string() + "' --file '" +
                                                  file.string() + "' --date 2026-12-13",
                                              folder);
            });
        }
        for (std::thread& import : imports) import.join();
        int stored = 0;
        for (const Result& result : results) {
            if (result.exit == 0) {
                ++stored;
                continue;
            }
            EXPECT_EQ(result.exit, 1);
            EXPECT_NE(result.err.find("DAA elettronico già inserito in anagrafica."),
                      std::string::npos)
                << result.err;
        }
        EXPECT_EQ(stored, 1);
        EXPECT_EQ(std::get<long long>(
                      Query("SELECT COUNT(*) FROM DAA_Testa WHERE ARC = '" + arc + "'")[0][0]),
                  1);
    }
}

}  // namespace eadtest

namespace eadtest {

// The report of receipt writes every value whole or not at all, and says which letters it
// could not hold.
TEST_F(EadProgramTest, TheReportOfReceiptCutsNothingAndWarnsOfLettersItCannotHold) {
    Company();
    const fs::path exportFolder = dir / "out";
    Parameters(
        R"("QV_TeleAcciseDefault_OfficeCode": "UF1234", "QV_TeleAcciseDefault_CodeUA": "UA01",
        "QV_TeleAcciseDefault_BranchProgressive": "1", "QV_TeleAcciseDefault_DutyRepository":
        "IT00DEP00001", "QV_TeleAcciseDefault_PathFile": ")" +
        exportFolder.string() + "\"");
    // The customs' code list of outcomes, which the company loads.
    Query("INSERT INTO DAA_T023 VALUES ('1', 'Esito')");
    const Result imported = Import(
        Write("lodz.xml", ReplaceAll(Ie801({.destinationType = "5"}), "Birreria Rossi", "Łódź €")));
    ASSERT_EQ(imported.exit, 0) << imported.err;
    const fs::path outcome =
        Write("outcome.json", R"({"header": {"DAA_NotaRicevimento_EsitoRicezione": "1"}})");
    ASSERT_EQ(Run("doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() +
                  "' --key DocId=1 --json '" + outcome.string() + "'")
                  .exit,
              0);
    const std::string exportArgs =
        "ead export --db '" + db.string() + "' --date 2026-12-14 --id 1 --overwrite";
    const Result exported = Run(exportArgs);
    ASSERT_EQ(exported.exit, 0) << exported.err;
    EXPECT_NE(exported.err.find("warning: Record J, campo DenominazioneDestinatario"),
              std::string::npos)
        << exported.err;
    EXPECT_EQ(nlohmann::json::parse(exported.out)["warnings"].size(), 1u);
    const fs::path file = exportFolder / "DAA" / "UA011213.C01";
    const std::string written = Read(file);
    EXPECT_NE(written.find("\t?\xF3"
                           "d? ?\t"),
              std::string::npos)
        << written;

    // A tax warehouse number wider than its field of 18: no file, the field named.
    Parameters(R"("QV_TeleAcciseDefault_DutyRepository": "IT00DEP000012345678")");
    const Result refused = Run(exportArgs);
    EXPECT_EQ(refused.exit, 1);
    EXPECT_NE(refused.err.find("campo DutyRepository"), std::string::npos) << refused.err;
    EXPECT_EQ(Read(file), written);

    // A unit code holding a line break would name no file: the parameters refuse it as typed,
    // and the stored code still names the report.
    const fs::path broken = Write(
        "parameters.json", R"({"header": {"QV_TeleAcciseDefault_DutyRepository": "IT00DEP00001",
        "QV_TeleAcciseDefault_CodeUA": "U\nA"}})");
    const Result unnamed =
        Run("doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault --db '" + db.string() +
            "' --key Default_Id=CHIAVE --json '" + broken.string() + "'");
    EXPECT_EQ(unnamed.exit, 1);
    EXPECT_NE(unnamed.err.find("QV_TeleAcciseDefault_CodeUA"), std::string::npos) << unnamed.err;
    EXPECT_EQ(Query("SELECT CodeUA FROM QV_TeleAcciseDefault"),
              (std::vector<std::vector<DbValue>>{{std::string("UA01")}}));
}

// A report of receipt whose writer was killed before it put the file in place leaves its aside
// file, which the next start removes; the aside file of a writer still running stays.
TEST_F(EadProgramTest, TheNextStartRemovesTheAsideFileOfAKilledExport) {
    const fs::path folder = dir / "out" / "DAA";
    fs::create_directories(folder);
    Query(
        "INSERT INTO QV_TeleAcciseDefault (Default_Id, CodeUA, OfficeCode, PathFile, "
        "BranchProgressive, DutyRepository) VALUES ('CHIAVE', 'UA01', 'UF1234', '" +
        (dir / "out").string() + "', '1', 'IT00DEP00001')");
    const pid_t gone = fork();
    ASSERT_GE(gone, 0);
    if (gone == 0) _exit(0);
    ASSERT_EQ(waitpid(gone, nullptr, 0), gone);
    const fs::path killed = folder / ("UA011213.C01.part-" + std::to_string(gone) + "-1");
    const fs::path writing = folder / ("UA011213.C01.part-" + std::to_string(getpid()) + "-1");
    std::ofstream(killed) << "half";
    std::ofstream(writing) << "half";

    const Result next = Run("init --db '" + db.string() + "'");
    ASSERT_EQ(next.exit, 0) << next.err;
    EXPECT_FALSE(fs::exists(killed));
    EXPECT_TRUE(fs::exists(writing));
}

// The report of receipt is named after the administrative unit: an import before the unit is
// set is refused whatever the destination type, and a report whose name another unit gave is
// not exported; an office code wider than the report holds is refused by the parameters.
TEST_F(EadProgramTest, TheReceiptIsNamedAfterTheUnitAndTheOfficeFitsTheReport) {
    const fs::path file = Write("type8.xml", Ie801({.destinationType = "8"}));
    const auto all = [this] {
        std::vector<std::vector<DbValue>> rows;
        for (const char* table : {"DAA_Testa", "DAA_Destinazione", "QV_TeleAcciseDefault"})
            for (auto& row : Query(std::string("SELECT * FROM ") + table)) rows.push_back(row);
        return rows;
    };
    const auto before = all();
    const Result noUnit = Import(file);
    EXPECT_EQ(noUnit.exit, 1);
    EXPECT_NE(noUnit.err.find("CodeUA"), std::string::npos) << noUnit.err;
    // Nothing the user types with --json would mend it.
    EXPECT_EQ(noUnit.err.find("--json"), std::string::npos) << noUnit.err;
    EXPECT_EQ(all(), before);
    // A refused file whose name holds a line break is named with the break as a code.
    const Result badName = Import(Write("bad\nname.xml", ""));
    EXPECT_EQ(badName.exit, 1);
    EXPECT_EQ(badName.err.find("bad\nname"), std::string::npos) << badName.err;
    EXPECT_NE(badName.err.find("bad\\x0aname"), std::string::npos) << badName.err;
    EXPECT_EQ(all(), before);

    const fs::path wide =
        Write("wide.json", R"({"header": {"QV_TeleAcciseDefault_OfficeCode": "IT12345678"}})");
    const Result tooWide = Run("doc Calicore.QVTeleAccise.Documents.TeleAcciseDefault --db '" +
                               db.string() + "' --json '" + wide.string() + "'");
    EXPECT_EQ(tooWide.exit, 1);
    EXPECT_NE(tooWide.err.find("IT12345678"), std::string::npos) << tooWide.err;
    EXPECT_EQ(all(), before);

    Company();
    const fs::path exportFolder = dir / "out";
    Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "IT123456",
        "QV_TeleAcciseDefault_BranchProgressive": "1", "QV_TeleAcciseDefault_PathFile": ")" +
               exportFolder.string() + "\"");
    const Result imported = Import(file);
    ASSERT_EQ(imported.exit, 0) << imported.err;
    EXPECT_EQ(Text("SELECT NomeFile FROM DAA_Testa"), "UA011213.C01");
    Query("INSERT INTO DAA_T023 VALUES ('1', 'Esito')");
    const fs::path outcome =
        Write("outcome.json", R"({"header": {"DAA_NotaRicevimento_EsitoRicezione": "1"}})");
    ASSERT_EQ(Run("doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() +
                  "' --key DocId=1 --json '" + outcome.string() + "'")
                  .exit,
              0);
    Parameters(R"("QV_TeleAcciseDefault_CodeUA": "UB02")");
    const Result otherUnit = Run("ead export --db '" + db.string() + "' --date 2026-12-14 --id 1");
    EXPECT_EQ(otherUnit.exit, 1);
    EXPECT_NE(otherUnit.err.find("UB02"), std::string::npos) << otherUnit.err;
    EXPECT_FALSE(fs::exists(exportFolder / "DAA"));
}

}  // namespace eadtest

namespace eadtest {

// The e-ADs of one day are numbered as the customs file's are, so each report of receipt has
// a file of its own; two exports of one e-AD at once without --overwrite never replace what
// the other wrote: one writes the file, the other is refused.
TEST_F(EadProgramTest, ReportsOfOneDayHaveFilesOfTheirOwnThatNoExportReplaces) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const fs::path exportFolder = dir / "out";
    ASSERT_NO_FATAL_FAILURE(Parameters(
        R"("QV_TeleAcciseDefault_OfficeCode": "UF1234", "QV_TeleAcciseDefault_BranchProgressive": "1",
           "QV_TeleAcciseDefault_PathFile": ")" +
        exportFolder.string() + "\""));
    Query("INSERT INTO DAA_T023 VALUES ('1', 'Esito')");
    const fs::path outcome =
        Write("outcome.json", R"({"header": {"DAA_NotaRicevimento_EsitoRicezione": "1"}})");
    for (const char* arc : {"26ITAAA00000000000201", "26ITAAA00000000000202"}) {
        const Result imported =
            Import(Write(std::string(arc) + ".xml", WithArc(Ie801({.destinationType = "5"}), arc)));
        ASSERT_EQ(imported.exit, 0) << imported.err;
    }
    EXPECT_EQ(Query("SELECT DocId, NomeFile FROM DAA_Testa ORDER BY DocId"),
              (std::vector<std::vector<DbValue>>{{1LL, "UA011213.C01"}, {2LL, "UA011213.C02"}}));
    for (const char* id : {"1", "2"})
        ASSERT_EQ(Run("doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() +
                      "' --key DocId=" + id + " --json '" + outcome.string() + "'")
                      .exit,
                  0);
    const std::string exportArgs = "ead export --db '" + db.string() + "' --date 2026-12-14 --id ";
    for (const char* id : {"1", "2"}) ASSERT_EQ(Run(exportArgs + id).exit, 0) << id;
    const fs::path first = exportFolder / "DAA" / "UA011213.C01";
    const fs::path second = exportFolder / "DAA" / "UA011213.C02";
    const std::string written = Read(first);
    EXPECT_NE(written.find("26ITAAA00000000000201"), std::string::npos) << written;
    EXPECT_NE(Read(second).find("26ITAAA00000000000202"), std::string::npos);

    for (int round = 0; round < 4; ++round) {
        fs::remove(first);
        std::vector<Result> results(2);
        std::vector<std::thread> exports;
        for (size_t i = 0; i < results.size(); ++i) {
            const fs::path own = dir / ("export" + std::to_string(i));
            fs::create_directories(own);
            exports.emplace_back(
                [&, i, own] { results[i] = RunCalicoreApart(exportArgs + "1", own); });
        }
        for (std::thread& running : exports) running.join();
        int done = 0;
        for (const Result& result : results) {
            if (result.exit == 0) {
                ++done;
                continue;
            }
            EXPECT_EQ(result.exit, 1) << result.err;
            EXPECT_TRUE(result.err.find("--overwrite") != std::string::npos ||
                        result.err.find("nel frattempo") != std::string::npos)
                << result.err;
        }
        EXPECT_EQ(done, 1) << "round " << round;
        EXPECT_EQ(Read(first), written);
        // No aside file is left behind.
        EXPECT_EQ(
            std::distance(fs::directory_iterator(exportFolder / "DAA"), fs::directory_iterator()),
            2);
    }
}

}  // namespace eadtest

namespace eadtest {

// A message is refused for what it is: one without a line moves nothing, and one of another
// release of the message names its elements otherwise (it is not refused for a reference code
// it may well carry).
TEST_F(EadProgramTest, AMessageWithoutLinesOrOfAnotherReleaseIsRefusedForWhatItIs) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")"));
    const std::string message = Ie801();
    const size_t firstLine = message.find("<ie:BodyEad>");
    const size_t afterLines = message.rfind("</ie:BodyEad>") + std::string("</ie:BodyEad>").size();
    const std::string laterRelease =
        ReplaceAll(ReplaceAll(ReplaceAll(message, "ie:ExciseMovementEad>", "ie:ExciseMovement>"),
                              "ie:HeaderEad>", "ie:HeaderEadEsad>"),
                   "ie:BodyEad>", "ie:BodyEadEsad>");
    const struct {
        const char* what;
        std::string text;
        const char* reason;
    } cases[] = {
        {"no body line", message.substr(0, firstLine) + message.substr(afterLines),
         "manca l'elemento obbligatorio BodyEad"},
        {"the elements of a later release", laterRelease,
         "ExciseMovement, HeaderEadEsad, BodyEadEsad: non sono quelli del messaggio IE801"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Result refused = Import(Write("refused.xml", c.text));
        EXPECT_EQ(refused.exit, 1);
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        EXPECT_EQ(refused.err.find("privo di ARC"), std::string::npos) << refused.err;
        EXPECT_EQ(DaaRows(), 0);
    }
}

// What a person types on a stored e-AD holds the ranges the import holds, said in the words
// describe gives them; a code its list lacks is refused naming the list.
TEST_F(EadProgramTest, ATypedValueOutOfItsRangeOrListIsRefusedNamingIt) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Parameters(R"("QV_TeleAcciseDefault_OfficeCode": "UF1234")"));
    ASSERT_EQ(Import(Write("good.xml", Ie801())).exit, 0);
    const auto stored = [this] {
        return Query("SELECT NumeroProgressivo, OraSpedizione FROM DAA_Testa");
    };
    const auto before = stored();
    const struct {
        const char* header;
        const char* says;
    } cases[] = {
        {R"("DAA_Testa_NumeroProgressivo": "0")", "a sequence number, a whole number from 1 to 99"},
        {R"("DAA_Testa_OraSpedizione": 10.5)", "a time of the day, hh:mm, 00:00–23:59"},
        {R"("DAA_Testa_OraSpedizione": "25:00")", "a time of the day, hh:mm, 00:00–23:59"},
        {R"("DAA_NotaRicevimento_EsitoRicezione": "9")",
         "customs code DAA_T023 9: not found (enter it first in "
         "Calicore.QVTeleAccise.Documents.EsitoRicezione)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const fs::path json = Write("typed.json", std::string("{\"header\": {") + c.header + "}}");
        const Result refused = Run("doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" +
                                   db.string() + "' --key DocId=1 --json '" + json.string() + "'");
        EXPECT_EQ(refused.exit, 1);
        EXPECT_NE(refused.err.find(c.says), std::string::npos) << refused.err;
        EXPECT_EQ(stored(), before);
    }
    const Result described =
        Run("describe Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() + "'");
    ASSERT_EQ(described.exit, 0) << described.err;
    for (const char* text :
         {"a sequence number, a whole number from 1 to 99", "a time of the day, hh:mm, 00:00–23:59",
          "an alcohol degree, a number from 0 to 100"})
        EXPECT_NE(described.out.find(text), std::string::npos) << text;
}

// The hundredth report of a day is named with three digits, and the next one after it: no
// report takes another's file. A name given under a longer unit code that begins as the
// parameters' does is no name of theirs.
TEST_F(EadProgramTest, TheHundredthReportOfADayHasANameOfItsOwnAndNamesAreCheckedWhole) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const fs::path exportFolder = dir / "out";
    ASSERT_NO_FATAL_FAILURE(Parameters(
        R"("QV_TeleAcciseDefault_CodeUA": "UA012", "QV_TeleAcciseDefault_OfficeCode": "UF1234",
           "QV_TeleAcciseDefault_BranchProgressive": "1", "QV_TeleAcciseDefault_PathFile": ")" +
        exportFolder.string() + "\""));
    ASSERT_EQ(Import(Write("first.xml", WithArc(Ie801(), "26ITAAA00000000000301"))).exit, 0);
    // Ninety-nine reports of the day: the first stands for them, as the last of them.
    Query("UPDATE DAA_Testa SET NomeFile = 'UA0121213.C99'");
    for (const char* arc : {"26ITAAA00000000000302", "26ITAAA00000000000303"}) {
        const Result imported = Import(Write(std::string(arc) + ".xml", WithArc(Ie801(), arc)));
        ASSERT_EQ(imported.exit, 0) << imported.err;
    }
    EXPECT_EQ(Query("SELECT NomeFile FROM DAA_Testa ORDER BY DocId"),
              (std::vector<std::vector<DbValue>>{
                  {"UA0121213.C99"}, {"UA0121213.C100"}, {"UA0121213.C101"}}));

    Query("INSERT INTO DAA_T023 VALUES ('1', 'Esito')");
    const fs::path outcome =
        Write("outcome.json", R"({"header": {"DAA_NotaRicevimento_EsitoRicezione": "1"}})");
    ASSERT_EQ(Run("doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() +
                  "' --key DocId=2 --json '" + outcome.string() + "'")
                  .exit,
              0);
    const std::string exportArgs = "ead export --db '" + db.string() + "' --date 2026-12-14 --id 2";
    ASSERT_NO_FATAL_FAILURE(Parameters(R"("QV_TeleAcciseDefault_CodeUA": "UA01")"));
    const Result shorter = Run(exportArgs);
    EXPECT_EQ(shorter.exit, 1);
    EXPECT_NE(shorter.err.find("UA0121213.C100"), std::string::npos) << shorter.err;
    EXPECT_FALSE(fs::exists(exportFolder / "DAA"));
    ASSERT_NO_FATAL_FAILURE(Parameters(R"("QV_TeleAcciseDefault_CodeUA": "UA012")"));
    const Result exported = Run(exportArgs);
    EXPECT_EQ(exported.exit, 0) << exported.err;
    EXPECT_TRUE(fs::exists(exportFolder / "DAA" / "UA0121213.C100"));
}

}  // namespace eadtest

namespace eadtest {

// An e-AD entered by hand, without body lines, after one imported with lines has been reported:
// its report of receipt is its own, its J record ended with an empty note and no reason, an
// arrival date not given left empty and a sequence number not given written as the first; the
// earlier report stays as it was.
TEST_F(EadProgramTest, AnEadEnteredByHandWithoutLinesHasAReportOfItsOwn) {
    ASSERT_NO_FATAL_FAILURE(Company());
    const fs::path exportFolder = dir / "out";
    ASSERT_NO_FATAL_FAILURE(Parameters(
        R"("QV_TeleAcciseDefault_OfficeCode": "UF1234", "QV_TeleAcciseDefault_BranchProgressive": "1",
           "QV_TeleAcciseDefault_DutyRepository": "IT00DEP00001", "QV_TeleAcciseDefault_PathFile": ")" +
        exportFolder.string() + "\""));
    for (const char* row : {"DAA_T023 VALUES ('2', 'Esito'), ('4', 'Esito')",
                            "DAA_T024 VALUES ('S', 'Calo')", "DAA_T025 VALUES ('3', 'Motivo')"})
        Query(std::string("INSERT INTO ") + row);
    const std::string ead =
        "doc Calicore.QVTeleAccise.Documents.DAAElettronico --db '" + db.string() + "' ";
    const std::string exportArgs = "ead export --db '" + db.string() + "' --date 2026-12-14 --id ";

    ASSERT_EQ(Import(Write("good.xml", Ie801({.destinationType = "5"}))).exit, 0);
    const fs::path receipt = Write("receipt.json", R"({"header": {
        "DAA_NotaRicevimento_EsitoRicezione": "4", "DAA_NotaRicevimento_DataArrivo": "2026-12-12"},
        "grid": "DettaglioBody",
        "lines": [{"row": 1, "IndicatoreCalo": "S", "CaloRilevato": 1, "QtaRifiutata": 1}]})");
    const Result received = Run(ead + "--key DocId=1 --json '" + receipt.string() + "'");
    ASSERT_EQ(received.exit, 0) << received.err;
    const fs::path reasons = Write("reasons.json", R"({"grid": "MotiviInsoddisfazioneBody",
        "lines": [{"RifDettaglio": 1, "CodiceMotivo": "3"}]})");
    const Result reasoned = Run(ead + "--key DocId=1 --json '" + reasons.string() + "'");
    ASSERT_EQ(reasoned.exit, 0) << reasoned.err;
    const Result first = Run(exportArgs + "1");
    ASSERT_EQ(first.exit, 0) << first.err;
    const fs::path daa = exportFolder / "DAA";
    const std::string firstReport = Read(daa / "UA011213.C01");

    // The e-AD as its paper copy gives it, typed in its window on the day it came.
    const fs::path byHand = Write("hand.json", R"({"header": {
        "DAA_Testa_ARC": "27ITBBB00000000000009", "DAA_Testa_TipoDestinazione": "5",
        "DAA_Destinazione_IdentificativoDestinatario": "IT00CONS",
        "DAA_Destinazione_DenominazioneDestinatario": "Birreria Rossi",
        "DAA_Destinazione_IndirizzoDestinatario": "Via Roma",
        "DAA_Destinazione_NrCivicoDestinatario": "1",
        "DAA_Destinazione_CodicePostaleDestinatario": "20100",
        "DAA_Destinazione_CittaDestinatario": "Milano",
        "DAA_Destinazione_LinguaDestinatario": "it",
        "DAA_Destinazione_IdentificativoDestinazione": "IT00DELIV",
        "DAA_Destinazione_DenominazioneDestinazione": "Magazzino Po",
        "DAA_Destinazione_IndirizzoDestinazione": "Via Po",
        "DAA_Destinazione_NrCivicoDestinazione": "7",
        "DAA_Destinazione_CodicePostaleDestinazione": "10100",
        "DAA_Destinazione_CittaDestinazione": "Torino",
        "DAA_Destinazione_LinguaDestinazione": "it",
        "DAA_Destinazione_UfficioDestinazione": "UF1234"}})");
    const Result entered = Run(ead + "--date 2026-12-13 --json '" + byHand.string() + "'");
    ASSERT_EQ(entered.exit, 0) << entered.err;
    EXPECT_EQ(Query("SELECT DocId, NomeFile, NumeroProgressivo FROM DAA_Testa WHERE ARC = "
                    "'27ITBBB00000000000009'"),
              (std::vector<std::vector<DbValue>>{{2LL, "UA011213.C02", std::string()}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM DAA_Dettaglio WHERE DocId = 2")[0][0], DbValue(0LL));
    const fs::path outcome =
        Write("outcome.json", R"({"header": {"DAA_NotaRicevimento_EsitoRicezione": "2"}})");
    const Result received2 = Run(ead + "--key DocId=2 --json '" + outcome.string() + "'");
    ASSERT_EQ(received2.exit, 0) << received2.err;

    const Result second = Run(exportArgs + "2");
    ASSERT_EQ(second.exit, 0) << second.err;
    const std::string expected =
        std::string(
            "UA01            UA011213.C02            1234    01234567890     001 00002\r\n") +
        "IE818IT00DEP00001      27ITBBB0000000000000920261214J\t0001\t0001\t000\t01\t" +
        "IT00CONS          \tBirreria Rossi\tVia Roma\t1\t20100\tMilano\tit\t" +
        "IT00DELIV         \tMagazzino Po\tVia Po\t7\t10100\tTorino\tit\tUF1234  \t" + "\t2\t\t\t" +
        "\t\t\t\t\t000\t\t\t\t\t" + "\r\n";
    EXPECT_EQ(Read(daa / "UA011213.C02"), expected);
    EXPECT_EQ(Read(daa / "UA011213.C01"), firstReport);
    EXPECT_NE(firstReport.find("K\t0002\t"), std::string::npos) << firstReport;
}

}  // namespace eadtest
