// `calicore ead import` on a fresh company: the company's data entered through its document,
// then IE801 files imported through the e-AD's own import, as a user would.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Ie801Messages.h"
#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgramApart.h"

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
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    using Result = ProgramOutcome;
    Result Run(const std::string& arguments) const { return RunCalicoreApart(arguments, dir); }
    Result Import(const fs::path& file) const {
        return Run("ead import --db '" + db.string() + "' --file '" + file.string() +
                   "' --date 2026-12-13");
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
};

TEST_F(EadProgramTest, ImportsAGoodFileAndRefusesBadOnesStoringNothing) {
    // The company's VAT number, which a consignee of destination type "6" takes.
    const fs::path company =
        Write("company.json", R"({"header": {"ERP_Company_CompanyName": "Bevande Srl",
                                        "ERP_Company_VATNumber": "01234567890"}})");
    const Result entered = Run("doc ERP.Company.Documents.Company --db '" + db.string() +
                               "' --json '" + company.string() + "'");
    ASSERT_EQ(entered.exit, 0) << entered.err;

    const Result imported = Import(Write("good.xml", Ie801({.prefix = "emcs"})));
    ASSERT_EQ(imported.exit, 0) << imported.err;
    // Printed as "calicore show" prints it: the body lines are the window's first grid.
    const auto json = nlohmann::json::parse(imported.out);
    EXPECT_EQ(json["document"], "Document.Calicore.QVTeleAccise.Documents.DAAElettronico");
    EXPECT_EQ(json["record"]["DocId"], 1);
    EXPECT_EQ(json["header"]["DAA_Testa_ARC"], kArc);
    EXPECT_EQ(json["header"]["DAA_Testa_NomeFile"], "1213.C01");
    ASSERT_EQ(json["lines"].size(), 2u);
    EXPECT_EQ(json["lines"][1]["CPA"], "B000");
    EXPECT_EQ(std::get<long long>(Query("SELECT COUNT(*) FROM DAA_Imballaggi")[0][0]), 3);
    const auto consignee = Query("SELECT IdentificativoDestinatario FROM DAA_Destinazione");
    ASSERT_EQ(consignee.size(), 1u);
    EXPECT_EQ(std::get<std::string>(consignee[0][0]), "01234567890");
    const long long stored = DaaRows();

    struct Case {
        const char* what;
        std::string text;  // empty: no file
        const char* reason;
    } bad[] = {
        {"the same message again", Ie801(), "DAA elettronico già inserito in anagrafica."},
        {"malformed", "<ie:IE801 xmlns:ie=\"urn:x\"><ie:Body>", "line"},
        {"a document type", "<!DOCTYPE r><r/>", "document type declarations are not accepted"},
        {"another namespace", "<r xmlns=\"urn:a\"><Ead xmlns=\"urn:b\"/></r>",
         "no element of an IE801 message"},
        {"above 10 MiB", "<r>" + std::string(10 * 1024 * 1024, ' ') + "</r>",
         "larger than 10485760 bytes"},
        {"missing", "", "the file does not exist"},
    };
    for (const Case& c : bad) {
        SCOPED_TRACE(c.what);
        const fs::path file = dir / "bad.xml";
        fs::remove(file);
        if (!c.text.empty()) Write("bad.xml", c.text);
        const Result refused = Import(file);
        EXPECT_EQ(refused.exit, 1);
        EXPECT_NE(refused.err.find(c.reason), std::string::npos) << refused.err;
        EXPECT_TRUE(refused.out.empty()) << refused.out;
        EXPECT_EQ(DaaRows(), stored);
    }
}

// The receipt completed through the e-AD's window, then its report of receipt exported.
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
    for (const char* row : {"DAA_T001 VALUES ('it', 'italiano')", "DAA_T023 VALUES ('4', 'Esito')",
                            "DAA_T024 VALUES ('S', 'Calo')", "DAA_T025 VALUES ('3', 'Motivo')"})
        Query(std::string("INSERT INTO ") + row);
    Query("INSERT INTO DAA_T012 (CPA, Descrizione) VALUES ('B000', 'Birra')");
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

    const fs::path receipt = Write("receipt.json", R"({"header": {
        "DAA_NotaRicevimento_EsitoRicezione": "4", "DAA_NotaRicevimento_DataArrivo": "2026-12-12"},
        "grid": "DettaglioBody",
        "lines": [{"row": 1, "IndicatoreCalo": "S", "CaloRilevato": 12.5, "QtaRifiutata": 1}]})");
    const Result received = Run(edit + "'" + receipt.string() + "'");
    ASSERT_EQ(received.exit, 0) << received.err;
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
    const std::string fixed = "IE818IT00DEP00001      26ITAAA0000000000000020261214";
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
