/*
 * Drives the host program with JSON documents and reads back the file a run leaves. ExciseCompany
 * rebuilds the database through a series of Enter calls; Enter goes through Command, which writes
 * the JSON to disk and hands its path to Calicore; CustomsFile then reads what the export wrote.
 * They share the scenario's folder, its database and one fixed date. ExciseCompany has to come
 * before a test's own documents, since it starts by deleting the database.
 */
#pragma once
// The demo company made ready for the customs run, driven only through the host program: the
// excise parameters with the file's folder, the company's VAT number, the register B and the
// reason ACQ charging it, as the manual sets them up.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "testing/CalicoreScenario.h"

class ExciseDemoScenario : public CalicoreScenario {
protected:
    explicit ExciseDemoScenario(const char* prefix) : CalicoreScenario(prefix) {}

    // The customs file takes its name from this day, UA010310.C01, and the protocol entered below
    // is for the same year, 2026.
    static constexpr const char* kDate = "2026-03-10";

    // Calls reuse one input.json. The temporary stream closes at the end of its statement, so the
    // JSON is complete on disk before the program starts.
    CalicoreRun Command(const std::string& command, const std::string& json = "{}") const {
        const std::filesystem::path file = folder / "input.json";
        std::ofstream(file) << json;
        return Calicore(command + " --db " + Db() + " --date " + kDate + " --json '" +
                        file.string() + "'");
    }
    // The assertion leaves Enter alone, so a caller that must stop on a failure wraps the call in
    // ASSERT_NO_FATAL_FAILURE.
    void Enter(const std::string& document, const std::string& json,
               const std::string& key = "") const {
        const CalicoreRun done =
            Command("doc " + document + (key.empty() ? "" : " --key " + key), json);
        ASSERT_EQ(done.exitCode, 0) << document << ": " << done.output;
    }
    // The customs folder is created but not emptied: a test that calls this twice clears it
    // itself.
    void ExciseCompany() const {
        std::filesystem::remove(Db());
        const CalicoreRun demo = Calicore(std::string("demo --db ") + Db() + " --date " + kDate);
        ASSERT_EQ(demo.exitCode, 0) << demo.output;
        std::filesystem::create_directories(folder / "customs");
        for (const char* unit : {"LA", "LI"})
            ASSERT_NO_FATAL_FAILURE(
                Enter("ERP.Items.Documents.UnitsOfMeasure",
                      std::string(R"({"header": {"ERP_UnitsOfMeasure_UnitOfMeasure": ")") + unit +
                          R"("}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.TeleAcciseDefault",
                                      R"({"header": {"QV_TeleAcciseDefault_OfficeCode": "ITUF1234",
            "QV_TeleAcciseDefault_CodeUA": "UA01", "QV_TeleAcciseDefault_BranchProgressive": "1",
            "QV_TeleAcciseDefault_DutyRepository": "IT00DEP00001",
            "QV_TeleAcciseDefault_AnhydrousUM": "LA", "QV_TeleAcciseDefault_HydrateUM": "LI",
            "QV_TeleAcciseDefault_PathFile": ")" +
                                          (folder / "customs").string() + R"("}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Company.Documents.Company",
                                      R"({"header": {"ERP_Company_CompanyName": "Bevande Srl",
            "ERP_Company_VATNumber": "01234567890"}})"));
        // The protocol starts from 0, so the first movement sent gets number 1.
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                                      R"({"header": {"QV_Register_RegisterType": "B",
            "QV_Register_RegisterRef": "REGB", "QV_Register_FiscalPosition": 459866112},
            "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-B", "RigaRegistro": 0}]})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Inventory.Documents.InventoryReasons",
                                      R"({"header": {"QV_InlandDutyReason_UseRegister": true,
            "QV_InlandDutyReason_RegisterCharge": true,
            "QV_InlandDutyReason_RegisterType": "B"}})",
                                      "Reason=ACQ"));
    }
    // Binary mode keeps the line ends as written; a file that cannot be opened gives an empty
    // string.
    std::string CustomsFile(const std::string& name) const {
        std::ifstream in(folder / "customs" / name, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
};
