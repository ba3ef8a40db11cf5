// `calicore ead import` on a fresh company: the company's data entered through its document,
// then IE801 files imported through the e-AD's own import, as a user would.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Ie801Messages.h"
#include "tboledb/SqlConnection.h"

namespace eadtest {

namespace fs = std::filesystem;

class EadProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/eadprogram-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        db = dir / "company.db";
    }
    void TearDown() override {
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    struct Result {
        int exit;
        std::string out;
        std::string err;
    };
    Result Run(const std::string& arguments) const {
        const fs::path out = dir / "out.txt", err = dir / "err.txt";
        const std::string command = std::string("'") + CALICORE_PROGRAM + "' " + arguments +
                                    " > '" + out.string() + "' 2> '" + err.string() + "'";
        const int status = std::system(command.c_str());
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, Read(out), Read(err)};
    }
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
    const auto json = nlohmann::json::parse(imported.out);
    EXPECT_EQ(json["DocId"], 1);
    EXPECT_EQ(json["header"]["DAA_Testa_ARC"], kArc);
    EXPECT_EQ(json["header"]["DAA_Testa_NomeFile"], "1213.C01");
    EXPECT_EQ(json["grids"]["DettaglioBody"].size(), 2u);
    EXPECT_EQ(json["grids"]["ImballaggiBody"].size(), 3u);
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

}  // namespace eadtest
