// The excise master documents entered and changed through `calicore doc` on a fresh company,
// as a user would; a refused save exits 1 and stores nothing.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>
#include <tuple>

#include "tboledb/SqlConnection.h"
#include "testing/CalicoreProgramApart.h"

namespace masterstest {

namespace fs = std::filesystem;

// Each test gets its own temporary directory and database file, and works on them only by running
// the program and then reading the tables with SQL. What a test enters is therefore the starting
// point of its later steps, and the order of the steps matters.
class MastersProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A writable array, because mkdtemp replaces the X's in place with the name it made.
        char pattern[] = "/tmp/excisemasters-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir = pattern;
        db = dir / "company.db";
        // The company's fiscal year (2026) and the rest of the demo's master data.
        const Outcome seeded = Calicore("demo --seed");
        // A fatal failure in SetUp keeps the test body from running, so no test works on a company
        // that was not seeded.
        ASSERT_EQ(seeded.exit, 0) << seeded.err;
    }
    void TearDown() override {
        // The overload with an error code does not throw on a file system error, so cleaning up
        // cannot fail a test.
        std::error_code ignored;
        fs::remove_all(dir, ignored);
    }

    using Outcome = ProgramOutcome;
    Outcome Calicore(const std::string& arguments) const {
        // The date is fixed, so values that follow the program's date, such as the fiscal year
        // 2026 expected below, do not depend on the day the tests run. The quotes keep the
        // database path one argument.
        return RunCalicoreApart(arguments + " --db '" + db.string() + "' --date 2026-12-13", dir);
    }
    // `calicore doc` of the document named, with `json` as its description.
    Outcome Doc(const std::string& document, const std::string& json,
                const std::string& key = "") const {
        const fs::path file = dir / "doc.json";
        // The temporary stream is destroyed at the end of this statement, which closes the file
        // before the program reads it. Each call overwrites the same doc.json.
        std::ofstream(file, std::ios::binary) << json;
        // Without a key the document is entered as a new record; with one, the stored record is
        // opened and changed. The key goes on the command line as it is, so a caller whose key
        // holds a character like & has to quote it.
        return Calicore("doc " + document + (key.empty() ? "" : " --key " + key) + " --json '" +
                        file.string() + "'");
    }
    Outcome Excise(const std::string& name, const std::string& json,
                   const std::string& key = "") const {
        return Doc("Calicore.QVTeleAccise.Documents." + name, json, key);
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) const {
        // A connection is opened for each query, so the rows come from what the program's runs
        // left in the file.
        SqlConnection connection;
        connection.Open(db.string());
        return connection.Query(sql);
    }
    // Every row of the excise master tables, to compare before and after a refusal.
    std::vector<std::vector<DbValue>> Snapshot() const {
        // The rows of all seven tables go into one list, in table order and then by rowid, so two
        // snapshots are equal only if the rows match in content and order. QV_InlandDutyReason is
        // not among the tables; a test that cares about it queries it separately.
        std::vector<std::vector<DbValue>> all;
        for (const char* table :
             {"QV_TeleAcciseDefault", "QV_Register", "QV_RegisterProtocol", "QV_MovementReason",
              "QV_StripReason", "QV_Period", "QV_Reformation"})
            for (auto& row : Query(std::string("SELECT * FROM ") + table + " ORDER BY rowid"))
                all.push_back(row);
        return all;
    }
    // A refusal is three things together: exit code 1, `reason` somewhere in the error output, and
    // tables equal to `before`. The code is compared exactly because the program also exits with
    // 2, for a key it cannot search by. `reason` is matched as a substring, so a field name or a
    // code is enough.
    void ExpectRefused(const Outcome& refused, const std::vector<std::vector<DbValue>>& before,
                       const std::string& reason) const {
        EXPECT_EQ(refused.exit, 1) << refused.out;
        EXPECT_NE(refused.err.find(reason), std::string::npos) << refused.err;
        EXPECT_EQ(Snapshot(), before);
    }

    fs::path dir;
    fs::path db;
};

TEST_F(MastersProgramTest, EachMasterDocumentIsEnteredChangedAndRefusedThroughTheProgram) {
    // The units go in first, because the parameters below name them. The first pair is spelled out
    // to fix the element type; the other takes it from there.
    for (const auto& [code, name] : {std::pair{"LA", "Litri anidri"}, {"LI", "Litri idrati"}}) {
        const Outcome unit =
            Doc("ERP.Items.Documents.UnitsOfMeasure",
                std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + code +
                    R"(", "ERP_UnitsOfMeasure_Description": ")" + name + R"("}})");
        ASSERT_EQ(unit.exit, 0) << unit.err;
    }

    // Parameters: the first save creates "CHIAVE", a change updates it, an unknown unit is refused.
    Outcome done =
        Excise("TeleAcciseDefault", R"({"header": {"QV_TeleAcciseDefault_AnhydrousUM": "la",
        "QV_TeleAcciseDefault_HydrateUM": "LI", "QV_TeleAcciseDefault_OfficeCode": "UF1234",
        "QV_TeleAcciseDefault_PathFile": "/srv/accise"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    auto json = nlohmann::json::parse(done.out);
    // This description was not typed: it belongs to unit LA, so finding it here shows that the
    // lower-case "la" reached the unit entered above.
    EXPECT_EQ(json["header"]["LitriAnidriDescription"], "Litri anidri");
    // Only CodeUA is sent, under a key value that no input gave: the first save made it.
    done = Excise("TeleAcciseDefault", R"({"header": {"QV_TeleAcciseDefault_CodeUA": "UA01"}})",
                  "Default_Id=CHIAVE");
    ASSERT_EQ(done.exit, 0) << done.err;
    // The query has no WHERE, so a second row would show up here. The unit keeps its "LA" from the
    // first save beside the new CodeUA, which shows that fields left out of the JSON stay as they
    // were.
    EXPECT_EQ(Query("SELECT Default_Id, AnhydrousUM, CodeUA FROM QV_TeleAcciseDefault"),
              (std::vector<std::vector<DbValue>>{
                  {std::string("CHIAVE"), std::string("LA"), std::string("UA01")}}));
    ExpectRefused(
        Excise("TeleAcciseDefault", R"({"header": {"QV_TeleAcciseDefault_HydrateUM": "XX"}})",
               "Default_Id=CHIAVE"),
        Snapshot(), "XX");

    // A register with its protocol row; a year given twice, or no fiscal type, is refused.
    done = Excise("ProtocolliRegistri", R"({"header": {"QV_Register_RegisterType": "r1",
        "QV_Register_RegisterRef": "RF", "QV_Register_Description": "Birra"},
        "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-26", "RigaRegistro": 3}]})");
    ASSERT_EQ(done.exit, 0) << done.err;
    // The code typed as "r1" is stored as "R1", on the protocol row as well, and the year given as
    // text comes back as the number 2026.
    EXPECT_EQ(
        Query("SELECT RegisterType, FiscalYear, ProtocolNo, RegisterLine FROM "
              "QV_RegisterProtocol"),
        (std::vector<std::vector<DbValue>>{{std::string("R1"), 2026LL, std::string("P-26"), 3LL}}));
    // "row": 1 addresses the line already stored, counting from 1, instead of adding one.
    done = Excise("ProtocolliRegistri",
                  R"({"header": {"QV_Register_Description": "Birra e bevande"},
                      "lines": [{"row": 1, "NrProtocollo": "P-26/B"}]})",
                  "RegisterType=R1");
    ASSERT_EQ(done.exit, 0) << done.err;
    // The join gives one row, so the change added no second line, and RegisterLine still holds the
    // 3 it was entered with.
    EXPECT_EQ(Query("SELECT r.Description, p.ProtocolNo, p.RegisterLine FROM QV_Register r JOIN "
                    "QV_RegisterProtocol p ON p.RegisterType = r.RegisterType"),
              (std::vector<std::vector<DbValue>>{
                  {std::string("Birra e bevande"), std::string("P-26/B"), 3LL}}));
    // Without "row" this is a new line. It gives no year, yet the refusal names 2026: the line
    // took that year by itself and so collides with the one stored above.
    ExpectRefused(Excise("ProtocolliRegistri", R"({"lines": [{"NrProtocollo": "P-BIS"}]})",
                         "RegisterType=R1"),
                  Snapshot(), "L' Anno Fiscale '2026' è già presente");
    // What is missing here is QV_Register_RegisterRef. The description is left out too, but a
    // register can be saved without one, as register B in the next test is.
    ExpectRefused(Excise("ProtocolliRegistri", R"({"header": {"QV_Register_RegisterType": "R2"},
        "lines": [{"AnnoFiscale": "2026"}]})"),
                  Snapshot(), "Tipo Registro Fiscale");
    // A register an excise reason books in is not deleted, nor its yearly counters; once no
    // reason names it, it is.
    done =
        Doc("ERP.Inventory.Documents.InventoryReasons",
            R"({"header": {"ERP_InventoryReasons_Reason": "CAR", "QV_InlandDutyReason_UseRegister":
               true, "QV_InlandDutyReason_RegisterCharge": true,
               "QV_InlandDutyReason_RegisterType": "R1"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    // Taken in a statement of its own after the inventory reason is stored, so it holds the
    // register and its protocol row as they stand before the delete is tried.
    const auto withReason = Snapshot();
    const Outcome inUse = Calicore(
        "doc Calicore.QVTeleAccise.Documents.ProtocolliRegistri --key RegisterType=R1 --delete");
    ExpectRefused(inUse, withReason,
                  "register R1 is in use and cannot be deleted: 1 inventory reason names it");
    // Only the register's code is emptied; the inventory reason itself stays stored. Losing the
    // reference is enough to free the register.
    done = Doc("ERP.Inventory.Documents.InventoryReasons",
               R"({"header": {"QV_InlandDutyReason_RegisterType": ""}})", "Reason=CAR");
    ASSERT_EQ(done.exit, 0) << done.err;
    done = Calicore(
        "doc Calicore.QVTeleAccise.Documents.ProtocolliRegistri --key RegisterType=R1 --delete");
    ASSERT_EQ(done.exit, 0) << done.err;
    // The protocol rows hang on the register by RegisterType and have to go with it.
    EXPECT_TRUE(Query("SELECT * FROM QV_RegisterProtocol WHERE RegisterType = 'R1'").empty());

    // The reason twins.
    for (const auto& [name, table] : {std::pair{"CausaliMovimentazione", "QV_MovementReason"},
                                      {"CausaliContrassegni", "QV_StripReason"}}) {
        // Names the document in a failure message, since both passes run the same checks.
        SCOPED_TRACE(name);
        // Both tables have the same columns, so the field names are built from the table name:
        // "QV_StripReason" with "_Reason" gives QV_StripReason_Reason.
        done =
            Excise(name, std::string(R"({"header": {")") + table + R"(_Reason": "sc", ")" + table +
                             R"(_Description": "Scarico", ")" + table + R"(_Discharge": true}})");
        ASSERT_EQ(done.exit, 0) << done.err;
        done = Excise(name, std::string(R"({"header": {")") + table + R"(_IsExternal": true}})",
                      "Reason=SC");
        ASSERT_EQ(done.exit, 0) << done.err;
        // Discharge is still 1 from the first save, IsExternal is 1 from the second, and
        // IsInternal, which was never sent, is 0. The code typed as "sc" is stored as "SC".
        EXPECT_EQ(
            Query(std::string("SELECT Reason, Discharge, IsInternal, IsExternal FROM ") + table),
            (std::vector<std::vector<DbValue>>{{std::string("SC"), 1LL, 0LL, 1LL}}));
        // No key is given, so this enters a new record whose code is already taken, instead of
        // opening the stored one.
        ExpectRefused(Excise(name, std::string(R"({"header": {")") + table + R"(_Reason": "SC"}})"),
                      Snapshot(), "already exists");
    }

    // A period, and corrections numbered from 1 that need it.
    done = Excise("Periodi",
                  R"({"header": {"QV_Period_Period": "m01", "QV_Period_Description": "Gennaio"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    done =
        Excise("Periodi", R"({"header": {"QV_Period_Description": "Gennaio 2026"}})", "Period=M01");
    ASSERT_EQ(done.exit, 0) << done.err;
    // The key opens M01 and the JSON then gives it another code: the code of a stored period is
    // fixed.
    ExpectRefused(Excise("Periodi", R"({"header": {"QV_Period_Period": "M02"}})", "Period=M01"),
                  Snapshot(), "cannot be changed");
    // The later date goes in first, to show that numbers follow the order of entry and not the
    // date: 10 February becomes correction 1 and 20 January correction 2.
    for (const char* date : {"2026-02-10", "2026-01-20"}) {
        done =
            Excise("Ravvedimenti", std::string(R"({"header": {"QV_Reformation_Period": "M01",
            "QV_Reformation_ReformationDate": ")") +
                                       date + R"(", "QV_Reformation_TributesAmount": "120,5"}})");
        ASSERT_EQ(done.exit, 0) << done.err;
    }
    // `done` still holds the last pass of the loop, which is the second correction.
    EXPECT_EQ(nlohmann::json::parse(done.out)["record"]["IdReformation"], 2);
    done = Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Notes": "rivisto"}})",
                  "IdReformation=1");
    ASSERT_EQ(done.exit, 0) << done.err;
    // "120,5" was typed with a decimal comma and is stored as 120.5. The fiscal year was not typed
    // at all. The note is on correction 1 alone, so the key changed just that record.
    EXPECT_EQ(Query("SELECT IdReformation, FiscalYear, Period, TributesAmount, Notes FROM "
                    "QV_Reformation ORDER BY IdReformation"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, 2026LL, std::string("M01"), 120.5, std::string("rivisto")},
                  {2LL, 2026LL, std::string("M01"), 120.5, std::string("")}}));
    // The first of these gives no period at all, the next gives M99, which was never entered as
    // one; both are refused.
    ExpectRefused(
        Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Notes": "senza periodo"}})"),
        Snapshot(), "Periodo");
    ExpectRefused(Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Period": "M99"}})"),
                  Snapshot(), "M99");
}

// What the files are named after and write in fixed fields, and the counter the customs run
// numbers register lines from, take only what those can hold: refused as typed or at the save,
// the field and what it takes named, nothing stored.
TEST_F(MastersProgramTest, ParametersAndRegisterCountersTakeOnlyWhatTheFilesHold) {
    // These first saves hold values that are accepted, so each refusal below comes from the single
    // field its JSON changes.
    Outcome done = Excise("TeleAcciseDefault", R"({"header": {"QV_TeleAcciseDefault_CodeUA": "UA01",
        "QV_TeleAcciseDefault_BranchProgressive": "7"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    done = Excise("ProtocolliRegistri", R"({"header": {"QV_Register_RegisterType": "B",
        "QV_Register_RegisterRef": "REGB"}, "lines": [{"AnnoFiscale": "2026", "RigaRegistro": 4}]})");
    ASSERT_EQ(done.exit, 0) << done.err;
    // One snapshot serves every case below, because each refusal has to leave the tables exactly
    // as they were. A case that stored something would also make the later ones fail.
    const auto before = Snapshot();
    // Each case opens a stored record and sends one bad value; `named` is the field the error has
    // to mention. CodeUA refuses a slash, a space and "..", BranchProgressive four digits, a sign
    // and a letter, and BranchGuarantee a negative number. RigaRegistro refuses a negative number,
    // a fraction and 2147483648, one more than a signed 32-bit integer can hold.
    const struct {
        const char* document;
        const char* key;
        std::string json;
        const char* named;
    } refused[] = {
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_CodeUA": "UA/01"}})", "CodeUA"},
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_CodeUA": "UA 01"}})", "CodeUA"},
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_CodeUA": ".."}})", "CodeUA"},
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_BranchProgressive": "1234"}})", "BranchProgressive"},
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_BranchProgressive": "-1"}})", "BranchProgressive"},
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_BranchProgressive": "1a"}})", "BranchProgressive"},
        {"TeleAcciseDefault", "Default_Id=CHIAVE",
         R"({"header": {"QV_TeleAcciseDefault_BranchGuarantee": -1}})", "BranchGuarantee"},
        {"ProtocolliRegistri", "RegisterType=B",
         R"({"lines": [{"row": 1, "RigaRegistro": -1}]})", "RigaRegistro"},
        {"ProtocolliRegistri", "RegisterType=B",
         R"({"lines": [{"row": 1, "RigaRegistro": 2147483648}]})", "RigaRegistro"},
        {"ProtocolliRegistri", "RegisterType=B",
         R"({"lines": [{"row": 1, "RigaRegistro": 2.5}]})", "RigaRegistro"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.json);
        ExpectRefused(Excise(c.document, c.json, c.key), before, c.named);
    }
    // A counter at the last number a line can take is kept: the run refuses to go past it.
    done = Excise("ProtocolliRegistri", R"({"lines": [{"row": 1, "RigaRegistro": 2147483647}]})",
                  "RegisterType=B");
    ASSERT_EQ(done.exit, 0) << done.err;
    // 2147483647 is the largest signed 32-bit integer, so together with the refused 2147483648
    // above, the two sides of the limit are both checked.
    EXPECT_EQ(Query("SELECT RegisterLine FROM QV_RegisterProtocol")[0][0], DbValue(2147483647LL));
}

// A movement reason (as movement or as discharge), a tax-stamp reason and a period that stored
// data name stay, with the reason and nothing changed; once nothing names them they go.
TEST_F(MastersProgramTest, ReasonsAndPeriodsInUseAreNotDeleted) {
    // MV and SC are two rows of the same table, so each can be deleted in turn while the other
    // case's row is checked on its own.
    for (const auto& [name, table, code] :
         {std::tuple{"CausaliMovimentazione", "QV_MovementReason", "MV"},
          {"CausaliMovimentazione", "QV_MovementReason", "SC"},
          {"CausaliContrassegni", "QV_StripReason", "ST"}}) {
        const Outcome done = Excise(
            name, std::string(R"({"header": {")") + table + R"(_Reason": ")" + code + R"("}})");
        ASSERT_EQ(done.exit, 0) << done.err;
    }
    // One inventory reason names all three codes, each in a column of its own, so that they can be
    // released one at a time.
    Outcome done = Doc("ERP.Inventory.Documents.InventoryReasons",
                       R"({"header": {"ERP_InventoryReasons_Reason": "CAR",
                           "QV_InlandDutyReason_MovementReason": "MV",
                           "QV_InlandDutyReason_DischargeReason": "SC",
                           "QV_InlandDutyReason_StripReason": "ST"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    done = Excise("Periodi", R"({"header": {"QV_Period_Period": "M01"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    done = Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Period": "M01"}})");
    ASSERT_EQ(done.exit, 0) << done.err;

    // A null in the JSON clears the column. The other columns are not sent and keep their codes,
    // so the cases still to come remain in use.
    const auto releaseReason = [this](const char* column) {
        return Doc("ERP.Inventory.Documents.InventoryReasons",
                   std::string(R"({"header": {"QV_InlandDutyReason_)") + column + R"(": null}})",
                   "Reason=CAR");
    };
    // `release` takes away the one reference that holds the record. It is a std::function because
    // each lambda has a type of its own, while the array needs a single one.
    const struct {
        const char* document;
        const char* key;
        const char* reason;
        std::function<Outcome()> release;
        const char* table;
    } cases[] = {
        {"CausaliMovimentazione", "Reason=MV",
         "movement reason MV is in use and cannot be deleted: 1 inventory reason names it",
         [&] { return releaseReason("MovementReason"); }, "QV_MovementReason"},
        {"CausaliMovimentazione", "Reason=SC", "movement reason SC is in use",
         [&] { return releaseReason("DischargeReason"); }, "QV_MovementReason"},
        {"CausaliContrassegni", "Reason=ST", "tax-stamp reason ST is in use",
         [&] { return releaseReason("StripReason"); }, "QV_StripReason"},
        {"Periodi", "Period=M01",
         "period M01 is in use and cannot be deleted: 1 correction names it",
         [&] {
             // A period is named by a correction, not by an inventory reason, so here the
             // correction itself is deleted. It has number 1 as the first one entered in this
             // company.
             return Calicore(
                 "doc Calicore.QVTeleAccise.Documents.Ravvedimenti --key IdReformation=1 --delete");
         },
         "QV_Period"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        // The same command runs twice, refused at first and accepted after the release, so the
        // reference is all that differs between the two runs.
        const std::string remove = std::string("doc Calicore.QVTeleAccise.Documents.") +
                                   c.document + " --key " + c.key + " --delete";
        const auto before = Snapshot();
        // The snapshot does not cover this table, and a refused delete must not clear the code on
        // the inventory reason either.
        const auto reasons = Query("SELECT * FROM QV_InlandDutyReason");
        ExpectRefused(Calicore(remove), before, c.reason);
        EXPECT_EQ(Query("SELECT * FROM QV_InlandDutyReason"), reasons);
        done = c.release();
        ASSERT_EQ(done.exit, 0) << done.err;
        // Counted after the release, so that only the delete can change the number. For MV it goes
        // from 2 to 1, which shows that SC was left alone; for SC it goes from 1 to 0.
        const size_t stored = Query(std::string("SELECT * FROM ") + c.table).size();
        done = Calicore(remove);
        ASSERT_EQ(done.exit, 0) << done.err;
        EXPECT_EQ(Query(std::string("SELECT * FROM ") + c.table).size(), stored - 1);
    }
}

// The refusal counts the inventory reasons that name a movement reason, as movement or as
// discharge or both: each reason once.
TEST_F(MastersProgramTest, AMovementReasonInUseCountsEachInventoryReasonNamingItOnce) {
    Outcome done =
        Excise("CausaliMovimentazione", R"({"header": {"QV_MovementReason_Reason": "MV"}})");
    ASSERT_EQ(done.exit, 0) << done.err;
    // CAR names MV in both columns and SCA in one. That makes three references but two inventory
    // reasons, and the refusal below has to say 2.
    for (const char* json : {R"({"header": {"ERP_InventoryReasons_Reason": "CAR",
                                 "QV_InlandDutyReason_MovementReason": "MV",
                                 "QV_InlandDutyReason_DischargeReason": "MV"}})",
                             R"({"header": {"ERP_InventoryReasons_Reason": "SCA",
                                 "QV_InlandDutyReason_DischargeReason": "MV"}})"}) {
        done = Doc("ERP.Inventory.Documents.InventoryReasons", json);
        ASSERT_EQ(done.exit, 0) << done.err;
    }
    ExpectRefused(
        Calicore("doc Calicore.QVTeleAccise.Documents.CausaliMovimentazione --key Reason=MV "
                 "--delete"),
        Snapshot(),
        "movement reason MV is in use and cannot be deleted: 2 inventory reasons name it");
}

// Corrections are found by their year, period and dates, the excise codes by their
// description: `calicore find` lists what the find mode finds, and `--key` names a record by
// such columns when one record holds them.
TEST_F(MastersProgramTest, ACorrectionIsFoundByItsPeriodAndACodeByItsDescription) {
    // The periods have to exist before a correction can name them. Their shared description is
    // what the search for "mes" finds further down.
    for (const char* period : {"M01", "M02"}) {
        const Outcome done =
            Excise("Periodi", std::string(R"({"header": {"QV_Period_Period": ")") + period +
                                  R"(", "QV_Period_Description": "Mese"}})");
        ASSERT_EQ(done.exit, 0) << done.err;
    }
    // Corrections are numbered in the order they are entered, so M01 gets number 1 and M02 gets 2
    // and 3. The lists expected below rest on this order.
    for (const auto& [period, date] :
         {std::pair{"M01", "2026-01-20"}, {"M02", "2026-02-10"}, {"M02", "2026-03-05"}}) {
        const Outcome done = Excise(
            "Ravvedimenti", std::string(R"({"header": {"QV_Reformation_Period": ")") + period +
                                R"(", "QV_Reformation_ReformationDate": ")" + date + R"("}})");
        ASSERT_EQ(done.exit, 0) << done.err;
    }
    // Keeps the order in which the program printed the matches, so the comparisons check the order
    // as well as the numbers.
    const auto ids = [](const Outcome& found) {
        std::vector<long long> numbers;
        const auto printed = nlohmann::json::parse(found.out);
        for (const auto& match : printed["matches"])
            numbers.push_back(match["IdReformation"].get<long long>());
        return numbers;
    };
    const std::string ravvedimenti = "Calicore.QVTeleAccise.Documents.Ravvedimenti";
    Outcome found = Calicore("find " + ravvedimenti + " --key Period=M02");
    ASSERT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(ids(found), (std::vector<long long>{2, 3}));
    // Both conditions have to hold: period M02 gives 2 and 3, and the date leaves 3. The period is
    // found although it is typed in lower case. The quotes keep the & inside the argument.
    found = Calicore("find " + ravvedimenti + " --key 'Period=m02&ReformationDate=2026-03-05'");
    ASSERT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(ids(found), (std::vector<long long>{3}));
    // None of the corrections was given a year, so finding all three shows that 2026 was stored on
    // each.
    found = Calicore("find " + ravvedimenti + " --key FiscalYear=2026");
    ASSERT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(ids(found), (std::vector<long long>{1, 2, 3}));

    // M01 has a single correction, so the period alone is enough to name the record to show.
    found = Calicore("show " + ravvedimenti + " --key Period=M01");
    ASSERT_EQ(found.exit, 0) << found.err;
    EXPECT_EQ(nlohmann::json::parse(found.out)["record"]["IdReformation"], 1);
    const auto before = Snapshot();
    // Two corrections hold M02, so the key does not say which one to change. The program picks
    // neither, and lists both numbers so that the user can choose.
    ExpectRefused(
        Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Notes": "x"}})", "Period=M02"),
        before,
        "2 records of " + ravvedimenti + " hold Period=M02: IdReformation=2, IdReformation=3");
    // The date narrows the key to one record. The quotes are part of the key string, because Doc
    // adds none around it.
    Outcome done = Excise("Ravvedimenti", R"({"header": {"QV_Reformation_Notes": "marzo"}})",
                          "'Period=M02&ReformationDate=2026-03-05'");
    ASSERT_EQ(done.exit, 0) << done.err;
    // Searched by the note and not by the number, so a change made to any other correction would
    // appear as well.
    EXPECT_EQ(Query("SELECT IdReformation FROM QV_Reformation WHERE Notes = 'marzo'"),
              (std::vector<std::vector<DbValue>>{{3LL}}));

    // What the find mode does not search, or finds nowhere.
    found = Calicore("find " + ravvedimenti + " --key Notes=marzo");
    // Correction 3 does hold this note, yet Notes is not a column the find mode searches. That is
    // answered with exit code 2 and the list of columns it does search; a valid search without a
    // match, as for M09 below, exits with 1.
    EXPECT_EQ(found.exit, 2) << found.err;
    EXPECT_NE(
        found.err.find("it finds them by ReferenceDate, FiscalYear, Period or ReformationDate"),
        std::string::npos)
        << found.err;
    found = Calicore("find " + ravvedimenti + " --key Period=M09");
    EXPECT_EQ(found.exit, 1) << found.err;

    // The excise codes by their description (a prefix, whatever the case).
    for (const auto& [name, table] : {std::pair{"CausaliMovimentazione", "QV_MovementReason"},
                                      {"CausaliContrassegni", "QV_StripReason"},
                                      {"Periodi", "QV_Period"}}) {
        SCOPED_TRACE(name);
        // The periods already carry the description "Mese", while the two kinds of reason have no
        // row yet. The name is turned into a std::string because comparing two char pointers would
        // compare addresses, not text.
        if (std::string(table) != "QV_Period") {
            done = Excise(name, std::string(R"({"header": {")") + table + R"(_Reason": "R1", ")" +
                                    table + R"(_Description": "Mese"}})");
            ASSERT_EQ(done.exit, 0) << done.err;
        }
        // "mes" has to find "Mese", which checks both the prefix and the ignored case.
        found = Calicore(std::string("find Calicore.QVTeleAccise.Documents.") + name +
                         " --key Description=mes");
        ASSERT_EQ(found.exit, 0) << found.err;
        EXPECT_FALSE(nlohmann::json::parse(found.out)["matches"].empty());
    }
    done = Excise("ProtocolliRegistri", R"({"header": {"QV_Register_RegisterType": "R1",
        "QV_Register_RegisterRef": "RF", "QV_Register_Description": "Birra"},
        "lines": [{"AnnoFiscale": "2026"}]})");
    ASSERT_EQ(done.exit, 0) << done.err;
    found = Calicore(
        "find Calicore.QVTeleAccise.Documents.ProtocolliRegistri --key "
        "Description=birra");
    ASSERT_EQ(found.exit, 0) << found.err;
    // "birra" finds the register described as "Birra", and the match gives its code, not only the
    // description searched for.
    EXPECT_EQ(nlohmann::json::parse(found.out)["matches"][0]["RegisterType"], "R1");
}

}  // namespace masterstest
