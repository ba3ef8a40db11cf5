// Stamped inventory lines entered through the host program and sent by the customs run: a line
// holds one stamp for each whole unit it moves, from a first stamp it names; what the G record
// could not send as it stands is refused at the entry, the line and column named, nothing stored.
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

    const CalicoreRun kept = Entry(R"({"Item": "BIRRA66", "Qty": 12, "da contrassegno": 1001,
        "serie contrassegno": "A"})");
    ASSERT_EQ(kept.exitCode, 0) << kept.output;
    EXPECT_EQ(Query("SELECT Qty, QV_StripSeries, QV_FromStrip, QV_ToStrip FROM "
                    "ERP_InventoryEntriesDetail WHERE QV_FromStrip <> 0"),
              (std::vector<std::vector<DbValue>>{{12.0, "A", 1001LL, 1012LL}}));
    const CalicoreRun run = Command("run Calicore.QVTeleAccise.BatchDocuments.ExportDogana", "{}");
    ASSERT_EQ(run.exitCode, 0) << run.output;
    EXPECT_THAT(CustomsFile("UA010310.C01"),
                HasSubstr("G" + std::string("I\tITUF1234\t2026\tP-X\t1\tT1\tC1\tA\t1001\t1012\tVC"
                                            "\t12\t")));
}

}  // namespace
