// Stamped inventory lines entered through the host program and sent by the customs run: a line
// holds one stamp for each whole unit it moves, from a first stamp it names; what the G record
// could not send as it stands is refused at the entry, the line and column named, nothing stored.
// Once the run numbered and sent a line, the entry neither changes nor loses it, nor is deleted;
// a register number is the run's alone to give.
#include <gmock/gmock.h>

#include <string>

#include "ExciseDemoScenario.h"

using ::testing::HasSubstr;

namespace {

class StampedLinesProgramTest : public ExciseDemoScenario {
protected:
    StampedLinesProgramTest() : ExciseDemoScenario("excisebatches-stamps-") {}

    // BIRRA66 with its stamp type and cut, the stamp register X and the reason STA that moves
    // stamps in it.
    void StampCompany() {
        ASSERT_NO_FATAL_FAILURE(ExciseCompany());
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.VodezAzeduvaz.Documents.TipiContrassegni",
                                      R"({"header": {"QV_StripType_TypeCode": "T1"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.VodezAzeduvaz.Documents.TagliContrassegni",
                                      R"({"header": {"QV_StripCuts_CutCode": "C1"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Items.Documents.Items",
                                      R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
            "QV_InlandDutyItems_Export": true, "QV_InlandDutyItems_StripType": "T1",
            "QV_InlandDutyItems_StripCut": "C1"}})",
                                      "Item=BIRRA66"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.ProtocolliRegistri",
                                      R"({"header": {"QV_Register_RegisterType": "X",
            "QV_Register_RegisterRef": "REGX"},
            "lines": [{"AnnoFiscale": "2026", "NrProtocollo": "P-X", "RigaRegistro": 0}]})"));
        ASSERT_NO_FATAL_FAILURE(Enter("Calicore.QVTeleAccise.Documents.CausaliContrassegni",
                                      R"({"header": {"QV_StripReason_Reason": "VC"}})"));
        ASSERT_NO_FATAL_FAILURE(Enter("ERP.Inventory.Documents.InventoryReasons",
                                      R"({"header": {"ERP_InventoryReasons_Reason": "STA",
            "ERP_InventoryReasons_Description": "Contrassegni",
            "QV_InlandDutyReason_UseRegister": true, "QV_InlandDutyReason_RegisterDischarge": true,
            "QV_InlandDutyReason_RegisterType": "X", "QV_InlandDutyReason_StripReason": "VC"}})"));
    }
    CalicoreRun Entry(const std::string& line) const {
        return Command("doc ERP.Inventory.Documents.InventoryEntries",
                       R"({"header": {"ERP_InventoryEntries_Reason": "STA",
            "ERP_InventoryEntries_StoragePhase1": "SEDE"}, "lines": [)" +
                           line + "]}");
    }
};

TEST_F(StampedLinesProgramTest, ALineSendsTheStampsOfItsWholeUnitsFromItsFirstStamp) {
    ASSERT_NO_FATAL_FAILURE(StampCompany());
    const auto before = Dump();
    const struct {
        const char* line;
        const char* named;
    } refused[] = {
        // The customs file would send a range from stamp 0.
        {R"({"Item": "BIRRA66", "Qty": 12, "a contrassegno": 2000})", "da contrassegno"},
        {R"({"Item": "BIRRA66", "Qty": 12, "serie contrassegno": "A"})", "da contrassegno"},
        // Twelve stamps for 12.9 units: the file would send 13.
        {R"({"Item": "BIRRA66", "Qty": 12.9, "da contrassegno": 1001})", "Qty"},
        {R"({"Item": "BIRRA66", "Qty": 12, "da contrassegno": -5})", "da contrassegno"},
        {R"({"Item": "BIRRA66", "Qty": 12, "da contrassegno": 2147483648})", "da contrassegno"},
        {R"({"Item": "BIRRA66", "Qty": 12, "da contrassegno": 1001, "a contrassegno": 1000})",
         "a contrassegno"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.line);
        const CalicoreRun run = Entry(c.line);
        EXPECT_EQ(run.exitCode, 1) << run.output;
        EXPECT_THAT(run.output, HasSubstr(c.named));
        EXPECT_EQ(Dump(), before);
    }

    // A case of 12 bottles moves 12 stamps, as the same 12 bottles typed one by one do.
    for (const char* line :
         {R"({"Item": "BIRRA66", "Qty": 12, "da contrassegno": 1001, "serie contrassegno": "A"})",
          R"({"Item": "BIRRA66", "UoM": "CS", "Qty": 1, "da contrassegno": 2001,
              "serie contrassegno": "A"})"}) {
        const CalicoreRun kept = Entry(line);
        ASSERT_EQ(kept.exitCode, 0) << kept.output;
    }
    EXPECT_EQ(Query("SELECT UoM, Qty, QV_StripSeries, QV_FromStrip, QV_ToStrip FROM "
                    "ERP_InventoryEntriesDetail WHERE QV_FromStrip <> 0 ORDER BY QV_FromStrip"),
              (std::vector<std::vector<DbValue>>{{"", 12.0, "A", 1001LL, 1012LL},
                                                 {"CS", 1.0, "A", 2001LL, 2012LL}}));
    // A case whose range holds one stamp for the case, not for its bottles.
    const CalicoreRun oneStamp = Entry(R"({"Item": "BIRRA66", "UoM": "CS", "Qty": 1,
        "da contrassegno": 3001, "a contrassegno": 3001})");
    EXPECT_EQ(oneStamp.exitCode, 1) << oneStamp.output;
    EXPECT_THAT(oneStamp.output, HasSubstr("a contrassegno"));
    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string file = CustomsFile("UA010310.C01");
    EXPECT_THAT(file, HasSubstr("GI\tITUF1234\t2026\tP-X\t1\tT1\tC1\tA\t1001\t1012\tVC\t12\t"));
    EXPECT_THAT(file, HasSubstr("GI\tITUF1234\t2026\tP-X\t2\tT1\tC1\tA\t2001\t2012\tVC\t12\t"));
    // The stamps figure counts bottles: 24 discharged.
    const CalicoreRun stamps =
        Calicore("call --db " + Db() +
                 " --state __TeleAcciseFunctions_Create"
                 " __QVTeleAccise_RitornaContrassegniAllaData 2026-03-31 T1 C1");
    ASSERT_EQ(stamps.exitCode, 0) << stamps.output;
    EXPECT_THAT(stamps.output, HasSubstr("\"result\": -24"));
}

TEST_F(StampedLinesProgramTest, ASentLineStaysAsTheRegisterHoldsIt) {
    ASSERT_NO_FATAL_FAILURE(StampCompany());
    ASSERT_NO_FATAL_FAILURE(Enter("ERP.Inventory.Documents.InventoryEntries",
                                  R"({"header": {"ERP_InventoryEntries_Reason": "STA",
        "ERP_InventoryEntries_StoragePhase1": "SEDE"}, "lines": [
        {"Item": "BIRRA66", "Qty": 12, "da contrassegno": 1001, "serie contrassegno": "A"},
        {"Item": "ACQUA1L", "Qty": 5}]})"));
    const std::string entry = std::to_string(
        std::get<long long>(Query("SELECT MAX(EntryId) FROM ERP_InventoryEntries")[0][0]));
    const auto change = [&](const std::string& json, const char* more = "") {
        return Command("doc ERP.Inventory.Documents.InventoryEntries --key EntryId=" + entry + more,
                       json);
    };
    // Not yet sent: the line is the entry's to change.
    ASSERT_EQ(change(R"({"lines": [{"row": 1, "Qty": 10}]})").exitCode, 0);
    ASSERT_EQ(change(R"({"lines": [{"row": 1, "Qty": 12}]})").exitCode, 0);
    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    ASSERT_EQ(Query("SELECT Line, Qty, QV_FromStrip, QV_ToStrip, QV_RegisterLine FROM "
                    "ERP_InventoryEntriesDetail WHERE EntryId = " +
                    entry + " ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{1LL, 12.0, 1001LL, 1012LL, 1LL},
                                                 {2LL, 5.0, 0LL, 0LL, 0LL}}));

    const auto company = Dump();
    const struct {
        const char* json;
        const char* said;
    } refused[] = {
        {R"({"lines": [{"row": 1, "Qty": 10}]})",
         "già inserita nel Registro e inviata alla dogana"},
        {R"({"lines": [{"row": 1, "UoM": "CS"}]})", "già inserita nel Registro"},
        {R"({"lines": [{"row": 1, "delete": true}]})", "il documento non può cambiarla"},
        {R"({"lines": [{"row": 1, "serie contrassegno": "B"}]})", "riga registro 1"},
        {R"({"lines": [{"row": 1, "Riga registro": 0}]})", "riga registro 1"},
        {R"({"header": {"ERP_InventoryEntries_PostingDate": "2026-03-11"}})",
         "già inserita nel Registro"},
        {R"({"header": {"ERP_InventoryEntries_Reason": "ACQ"}})", "già inserita nel Registro"},
        // A number the run never gave: the register would hold it twice.
        {R"({"lines": [{"row": 2, "Riga registro": 7}]})", "che il Registro non le ha dato"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.json);
        const CalicoreRun refusal = change(c.json);
        EXPECT_NE(refusal.exitCode, 0) << refusal.output;
        EXPECT_THAT(refusal.output, HasSubstr(c.said));
        EXPECT_EQ(Dump(), company);
    }
    const CalicoreRun deleted = change("{}", " --delete");
    EXPECT_NE(deleted.exitCode, 0);
    EXPECT_THAT(deleted.output, HasSubstr("il documento non può essere cancellato"));
    EXPECT_EQ(Dump(), company);

    // What the register does not hold still changes.
    ASSERT_EQ(change(R"({"lines": [{"row": 2, "Qty": 6}]})").exitCode, 0);
    EXPECT_EQ(Query("SELECT Line, Qty, QV_FromStrip, QV_ToStrip, QV_RegisterLine FROM "
                    "ERP_InventoryEntriesDetail WHERE EntryId = " +
                    entry + " ORDER BY Line"),
              (std::vector<std::vector<DbValue>>{{1LL, 12.0, 1001LL, 1012LL, 1LL},
                                                 {2LL, 6.0, 0LL, 0LL, 0LL}}));
}

}  // namespace
