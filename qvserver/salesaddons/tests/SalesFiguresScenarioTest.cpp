// The figures of the sales side where every module acts at once, through calicore on a company
// seeded by "calicore demo --seed": excise on the beverages, a pallet PAL with its PEDANA,
// crates with their deposit charged on invoices, a wine in one-way bottles, the pallet's weights
// from the loading plans, a lent fridge and a stamped entry line. Each stored figure is checked
// against the one worked out by hand.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "testing/SeededDemoScenario.h"

namespace {

using ::testing::HasSubstr;
using StoredRows = std::vector<std::vector<DbValue>>;

class SalesFiguresScenarioTest : public SeededDemoScenario {
protected:
    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
    static constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
    static constexpr const char* kItems = "ERP.Items.Documents.Items";
    static constexpr const char* kEntries = "ERP.Inventory.Documents.InventoryEntries";
    // A note of 2 cases of wine (6 bottles at 5.00, excise 0.50, a one-way bottle BOTT a
    // case), 100 cases of beer on a pallet PAL (12 bottles at 1.80, excise 0.20) and 2 cases of
    // water (6 bottles at 0.40, no excise).
    static constexpr const char* kNote =
        R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "VEN"},
        "lines": [{"Item": "VINO", "Packs": 2, "UnitValue": 5},
                  {"Item": "BIRRA66", "Packs": 100, "UnitValue": 1.8, "Pedana": "PAL"},
                  {"Item": "ACQUA1L", "Packs": 2, "UnitValue": 0.4}]})";

    SalesFiguresScenarioTest() : SeededDemoScenario("sales-figures-") {}

    // Entered once per build on a fresh company and copied by the cases after.
    void Company() const {
        Prepared("SalesFiguresScenarioTest::Company", [&] { EnterCompany(); });
    }
    void EnterCompany() const {
        ASSERT_NO_FATAL_FAILURE(Units({"PAL"}));
        ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Inventory.Documents.InventoryReasons",
                                     R"({"header": {"ERP_InventoryReasons_Reason": "PERD",
                                         "ERP_InventoryReasons_Description": "Vuoti a perdere"}})"));
        const char* items[] = {
            R"({"header": {"ERP_Item_Item": "CAUZ", "ERP_Item_Description": "Cauzioni",
                           "ERP_Item_BaseUoM": "NR"}})",
            R"({"header": {"ERP_Item_Item": "PEDANA", "ERP_Item_BaseUoM": "NR",
                           "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsPallet": true,
                           "QV_SaleEmpty_IsDeposit": true, "QV_SaleEmpty_DepositValue": 30}})",
            R"({"header": {"ERP_Item_Item": "BOTT", "ERP_Item_BaseUoM": "NR",
                           "QV_SaleEmpty_IsEmpty": true, "QV_SaleEmpty_IsOneWay": true}})",
            R"({"header": {"ERP_Item_Item": "VINO", "ERP_Item_BaseUoM": "BT",
                           "ERP_ItemsGoodsData_PacksUoM": "CS",
                           "QV_InlandDutyItems_IsInlandDuty": true,
                           "QV_InlandDutyItems_InlandDutyAmount": "0,5"},
                "grid": "ComparableUoM",
                "lines": [{"ComparableUoM": "CS", "ComparableQty": 1, "BaseUoMQty": 6,
                           "PacksQty": 1, "Empty": "BOTT"}]})",
            // The pallet weighs 1200 / 1500 kg and takes 3 m3 for the loading plans.
            R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                           "QV_InlandDutyItems_InlandDutyAmount": "0,2"},
                "grid": "ComparableUoM",
                "lines": [{"ComparableUoM": "PAL", "BaseUoMQty": 1200, "PacksQty": 100,
                           "Empty": "PEDANA", "NetWeight": 1200, "GrossWeight": 1500,
                           "GrossVolume": 3}]})",
        };
        for (const char* item : items) {
            const bool beer = std::string(item).find("PAL") != std::string::npos;
            ASSERT_NO_FATAL_FAILURE(
                Step(std::string("doc ") + kItems + (beer ? " --key Item=BIRRA66" : ""), item));
        }
        ASSERT_NO_FATAL_FAILURE(
            Step("doc Calicore.QVServer.Documents.CalicoreDefault --key Default_Id=1",
                 R"({"header": {"QV_SaleDefault_IsInlandDuty": true,
                                "QV_SaleDefault_PalletManagement": true,
                                "QV_SaleDefault_IsPalletWeight": true,
                                "QV_SaleDefault_AutomaticDeposit": true,
                                "QV_SaleDefault_DepositItem": "CAUZ",
                                "QV_SaleDefault_DisableMsgDeposit": true,
                                "QV_SaleDefault_ContextOneWay": true,
                                "QV_SaleDefault_OneWayReason": "PERD"}})"));
    }

    long long Number(const std::string& sql) const { return std::get<long long>(Query(sql)[0][0]); }
    long long LastDocument() const { return Number("SELECT MAX(SaleDocId) FROM ERP_SaleDoc"); }
    static std::string Of(long long id) { return std::to_string(id); }

    // A document's lines and its empties rows, as they are compared across documents.
    StoredRows Lines(long long document) const {
        return Query(
            "SELECT Line, LineType, Item, Qty, Packs, UnitValue, NetPrice, TaxableAmount, Pallet, "
            "PalletNo, InlandDuty, SalePrice, NetGoods, AbsProfit, PercProfit, NetWeight, "
            "GrossWeight, GrossVolume FROM ERP_SaleDocDetail WHERE SaleDocId = " +
            Of(document) + " ORDER BY Line");
    }
    StoredRows Rows(long long document) const {
        return Query(
            "SELECT Line, Empty, DeliveredQty, ReturnedQty, ManualDeliveredQty, "
            "ManualReturnedQty, TotalDeliveredQty, TotalReturnedQty, MarketListValue, "
            "DepositValue, MarketListTaxAmount, DepositTaxAmount, IsOneWay, IsDeposit, IsAutomatic "
            "FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
            Of(document) + " ORDER BY Line");
    }
};

TEST_F(SalesFiguresScenarioTest, ANoteWithExcisePalletsAndContainersKeepsItsFiguresEverywhere) {
    ASSERT_NO_FATAL_FAILURE(Company());

    // The note: each line at its sale price with excise, the pallet's row, the one-way bottles.
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kDeliveryNotes, kNote));
    const long long first = LastDocument();
    EXPECT_EQ(Query("SELECT Item, Qty, TaxableAmount, SalePrice, Pallet, PalletNo FROM "
                    "ERP_SaleDocDetail WHERE SaleDocId = " +
                    Of(first) + " ORDER BY Line"),
              (StoredRows{{"VINO", 12.0, 66.0, 5.5, "", 0.0},
                          {"BIRRA66", 1200.0, 2400.0, 2.0, "PAL", 1.0},
                          {"ACQUA1L", 12.0, 4.8, 0.0, "", 0.0}}));
    EXPECT_EQ(Query("SELECT Empty, TotalDeliveredQty, IsOneWay FROM QV_SaleEmptyMovDetail WHERE "
                    "Document_Id = " +
                    Of(first) + " ORDER BY Line"),
              (StoredRows{{"BOTT", 2.0, 1LL},
                          {"CASSA12", 100.0, 0LL},
                          {"PEDANA", 1.0, 0LL},
                          {"CASSA6", 2.0, 0LL}}));

    // The goods entry carries each line's value, also the line no excise prices again.
    EXPECT_EQ(Query("SELECT d.Item, d.Qty, d.UnitValue, d.NetPrice, d.LineAmount FROM "
                    "ERP_InventoryEntriesDetail d JOIN ERP_SaleDoc s ON s.InvEntryId = d.EntryId "
                    "WHERE s.SaleDocId = " +
                    Of(first) + " ORDER BY d.Line"),
              (StoredRows{{"VINO", 12.0, 5.5, 5.5, 66.0},
                          {"BIRRA66", 1200.0, 2.0, 2.0, 2400.0},
                          {"ACQUA1L", 12.0, 0.4, 0.4, 4.8}}));
    // The one-way bottles (grid row 1) stay at their own value, not wine line 1's sale price.
    EXPECT_EQ(Query("SELECT d.Item, d.Qty, d.UnitValue, d.LineAmount FROM "
                    "ERP_InventoryEntriesDetail d JOIN QV_SaleEmptyMov g ON g.OneWay_Id = "
                    "d.EntryId WHERE g.Document_Id = " +
                    Of(first)),
              (StoredRows{{"BOTT", 2.0, 0.0, 0.0}}));

    // The shipping totals are the lines' as the save left them: the pallet's 1200 / 1500 / 3.
    EXPECT_EQ(Query("SELECT TOTAL(NetWeight), TOTAL(GrossWeight), TOTAL(GrossVolume) FROM "
                    "ERP_SaleDocDetail WHERE SaleDocId = " +
                    Of(first)),
              (StoredRows{{1200.0, 1500.0, 3.0}}));
    EXPECT_EQ(Query("SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleDocShipping WHERE "
                    "SaleDocId = " +
                    Of(first)),
              (StoredRows{{1200.0, 1500.0, 3.0}}));

    // Invoiced by the loading form.
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
            "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [)" +
                                     Of(first) + R"(]}, "answers": ["ok", "ok"]})"));
    const long long loaded = LastDocument();

    // The same note again, invoiced by the deferred invoicing.
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kDeliveryNotes, kNote));
    const long long second = LastDocument();
    ASSERT_NO_FATAL_FAILURE(Step("run ERP.Sales.BatchDocuments.DeferredInvoicing",
                                 R"({"header": {"IssuedOnly": false}})"));
    const long long deferred = LastDocument();
    ASSERT_NE(deferred, second) << "the run made an invoice";

    // Line by line and row by row the two invoices are one: the note's lines whole, and the
    // deposit of 100 crates at 3.00, the pallet at 30.00 and 2 crates at 2.00 charged.
    EXPECT_EQ(Lines(deferred), Lines(loaded));
    EXPECT_EQ(Rows(deferred), Rows(loaded));
    EXPECT_EQ(Query("SELECT Item, TaxableAmount, SalePrice, Pallet, PalletNo, InlandDuty FROM "
                    "ERP_SaleDocDetail WHERE SaleDocId = " +
                    Of(deferred) + " AND Item <> '' ORDER BY Line"),
              (StoredRows{{"VINO", 66.0, 5.5, "", 0.0, 0.5},
                          {"BIRRA66", 2400.0, 2.0, "PAL", 1.0, 0.2},
                          {"ACQUA1L", 4.8, 0.0, "", 0.0, 0.0},
                          {"CAUZ", 334.0, 0.0, "", 0.0, 0.0}}));
    // Every row of both notes went on to its invoice, the pallet's too.
    for (const long long note : {first, second})
        EXPECT_EQ(Query("SELECT Empty, Invoiced FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                        Of(note) + " ORDER BY Line"),
                  (StoredRows{{"BOTT", 1LL}, {"CASSA12", 1LL}, {"PEDANA", 1LL}, {"CASSA6", 1LL}}))
            << note;
}

// The wine's excise changed from 0.50 to 0.70 a bottle after a note was entered: the note saved
// again, whatever was changed on it, takes the item's excise as a note entered now does (5.70 a
// bottle with its excise, its goods net of it); an invoice that carries the note's lines keeps the
// excise they carried.
TEST_F(SalesFiguresScenarioTest, ANoteSavedAgainTakesTheExciseItsItemsHaveNow) {
    ASSERT_NO_FATAL_FAILURE(Company());
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kDeliveryNotes, kNote));
    const long long dated = LastDocument();
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kDeliveryNotes, kNote));
    const long long counted = LastDocument();
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kInvoices,
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01"},
            "load": {"finder": "ERP.Sales.LoadingForms.DNLoading", "documents": [)" +
                                     Of(counted) + R"(]}, "answers": ["ok", "ok"]})"));
    const long long invoice = LastDocument();
    const StoredRows invoiced = Lines(invoice);
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kItems + " --key Item=VINO",
                                 R"({"header": {"QV_InlandDutyItems_InlandDutyAmount": "0,7"}})"));

    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kDeliveryNotes + " --key SaleDocId=" + Of(dated),
             R"({"header": {"ERP_SaleDoc_DocumentDate": "2026-03-05"}})"));
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kDeliveryNotes + " --key SaleDocId=" + Of(counted),
             R"({"lines": [{"row": 3, "Packs": 3}]})"));
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kInvoices + " --key SaleDocId=" + Of(invoice),
             R"({"header": {"ERP_SaleDoc_DocumentDate": "2026-03-05"}})"));
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kDeliveryNotes, kNote));
    const StoredRows afresh = Lines(LastDocument());
    EXPECT_EQ(
        Query("SELECT Item, InlandDuty, SalePrice, NetGoods FROM ERP_SaleDocDetail WHERE "
              "SaleDocId = " +
              Of(dated) + " ORDER BY Line"),
        (StoredRows{
            {"VINO", 0.7, 5.7, 5.0}, {"BIRRA66", 0.2, 2.0, 1.8}, {"ACQUA1L", 0.0, 0.0, 0.0}}));
    EXPECT_EQ(Lines(dated), afresh);
    EXPECT_EQ(Lines(counted)[0], afresh[0]);
    EXPECT_EQ(Lines(invoice), invoiced);
}

// A loan note moved to another customer and date: its contract follows what it takes from the
// note and keeps what was written on it by hand.
TEST_F(SalesFiguresScenarioTest, ALoanContractFollowsItsNoteAndKeepsWhatWasKeptByHand) {
    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kDeliveryNotes,
             R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01", "ERP_SaleDoc_InventoryReason": "CONSC",
                            "ERP_SaleDocShipping_Branch": "B1"},
                 "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0100"}]})"));
    const long long note = LastDocument();
    const long long contract =
        Number("SELECT Contract_Id FROM QV_Contracts WHERE Doc_Id = " + Of(note));
    ASSERT_NO_FATAL_FAILURE(
        Step("doc Calicore.Rizezudu.Documents.Contratti --key Contract_Id=" + Of(contract),
             R"({"header": {"QV_Contracts_ExpirationDate": "2027-03-10",
                                                "QV_Contracts_Notes": "rinnovo annuale"}})"));
    const auto contractRow = [&] {
        return Query(
            "SELECT Customer, CompName, DocNo, ContractDate, DocDate, ExpirationDate, Notes, "
            "IsDisabled, IsRendered FROM QV_Contracts WHERE Contract_Id = " +
            Of(contract));
    };
    const std::string number = std::get<std::string>(
        Query("SELECT DocNo FROM ERP_SaleDoc WHERE SaleDocId = " + Of(note))[0][0]);
    ASSERT_EQ(contractRow(), (StoredRows{{"BAR01", "Bar Centrale", number, "2026-03-10 00:00:00",
                                          "2026-03-10 00:00:00", "2027-03-10 00:00:00",
                                          "rinnovo annuale", 0LL, 0LL}}));

    ASSERT_NO_FATAL_FAILURE(
        Step(std::string("doc ") + kDeliveryNotes + " --key SaleDocId=" + Of(note),
             R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02",
                                                "ERP_SaleDocShipping_Branch": "",
                                                "16411": "2026-03-12"}})"));
    EXPECT_EQ(contractRow(), (StoredRows{{"ENO02", "Enoteca del Borgo", number,
                                          "2026-03-12 00:00:00", "2026-03-12 00:00:00",
                                          "2027-03-10 00:00:00", "rinnovo annuale", 0LL, 0LL}}));
    EXPECT_EQ(Count("QV_Contracts"), 1);
    EXPECT_EQ(
        Query("SELECT Item, IdNumber FROM QV_ContractDetail WHERE Contract_Id = " + Of(contract)),
        (StoredRows{{"FRIGO", "FR-0100"}}));
}

// A stamped entry line whose quantity changes takes its last stamp from the same first one; a
// range typed that does not hold one stamp a unit is refused, and nothing is stored.
TEST_F(SalesFiguresScenarioTest, AStampedLineKeepsARangeThatMatchesItsQuantity) {
    ASSERT_NO_FATAL_FAILURE(Step(std::string("doc ") + kEntries,
                                 R"({"header": {"ERP_InventoryEntries_Reason": "VEN",
                            "ERP_InventoryEntries_StoragePhase1": "SEDE"},
                 "lines": [{"Item": "BIRRA66", "Qty": 12, "da contrassegno": 1001}]})"));
    const long long entry = Number("SELECT MAX(EntryId) FROM ERP_InventoryEntries");
    const auto stamps = [&] {
        return Query(
            "SELECT Qty, QV_FromStrip, QV_ToStrip FROM ERP_InventoryEntriesDetail WHERE "
            "EntryId = " +
            Of(entry));
    };
    ASSERT_EQ(stamps(), (StoredRows{{12.0, 1001LL, 1012LL}}));

    const std::string edit = std::string("doc ") + kEntries + " --key EntryId=" + Of(entry);
    ASSERT_NO_FATAL_FAILURE(Step(edit, R"({"lines": [{"row": 1, "Qty": 30}]})"));
    EXPECT_EQ(stamps(), (StoredRows{{30.0, 1001LL, 1030LL}}));

    const auto before = Dump();
    const ProgramRun refused = With(edit, R"({"lines": [{"row": 1, "a contrassegno": 1012}]})");
    EXPECT_EQ(refused.exitCode, 1) << refused.output;
    EXPECT_THAT(refused.output, HasSubstr("Riga 1, colonna \"a contrassegno\""));
    EXPECT_EQ(Dump(), before);
}

}  // namespace
