// The figures that hang on a line's unit and quantity and on what a line is sold or lent as,
// each worked out by hand, through calicore on a company seeded by "calicore demo --seed", run
// once with every library of the manifest and once with the commercial plan's (Trade*) left
// out: quantities in several units of one item, lines without quantity with and without excise,
// packs typed without a unit, a typed quantity replaced by the packs, a gift item, a lent
// fridge invoiced by the deferred invoicing, an intra-EU invoice's instalments.
//
// The company: BIRRA66 (base BT, cases CS of 12 bottles, a unit LA without factor) excised at
// 0.69 a bottle and by degrees (12 degrees, 0.0066 hl a bottle, 2.00 a degree-hectolitre); WATER
// (BT) without excise; OMAGGIO a total gift at 5.00; FRIGO priced 700.00; the national supplier
// S9 and the intra-EU supplier EU, whose excise goes on the service DUTY with the template INTRA.
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "testing/LibrariesLeftOut.h"
#include "testing/SeededDemoScenario.h"

namespace {

using FigureRows = std::vector<std::vector<DbValue>>;

enum class FiguresManifest { Whole, WithoutTrade };

class CalicoreUnitsFiguresScenarioTest : public SeededDemoScenario,
                                         public ::testing::WithParamInterface<FiguresManifest> {
protected:
    static constexpr const char* kInvoice = "ERP.Purchases.Documents.Invoice";
    static constexpr const char* kBill = "ERP.Purchases.Documents.BillOfLading";

    CalicoreUnitsFiguresScenarioTest() : SeededDemoScenario("units-figures-") {}

    void SetUp() override {
        if (GetParam() == FiguresManifest::WithoutTrade)
            m_pWithoutTrade = std::make_unique<LibrariesLeftOut>("Trade");
        ASSERT_NO_FATAL_FAILURE(SeededDemoScenario::SetUp());
        ASSERT_NO_FATAL_FAILURE(Company());
    }
    void TearDown() override {
        SeededDemoScenario::TearDown();
        m_pWithoutTrade.reset();
    }

    void Company() const {
        ASSERT_NO_FATAL_FAILURE(Accounts({"OWED", "EXCISE"}));
        ASSERT_NO_FATAL_FAILURE(Units({"LA"}));
        const std::vector<std::pair<std::string, std::string>> entries{
            {"ERP.CustomersSuppliers.Documents.Suppliers",
             R"({"header": {"ERP_CustSupp_CustSupp": "S9", "ERP_CustSupp_CompanyName": "Grossista"}})"},
            {"ERP.CustomersSuppliers.Documents.Suppliers",
             R"({"header": {"ERP_CustSupp_CustSupp": "EU", "ERP_CustSupp_CompanyName": "Brauerei",
                            "ERP_CustSupp_NationalityClass": 7733249}})"},
            {"ERP.Accounting.Documents.AccountingTemplates",
             R"({"header": {"ERP_AccountingTemplates_Template": "INTRA",
                            "ERP_AccountingTemplates_Description": "Intra",
                            "ERP_AccountingTemplates_SecondAccount": "OWED"}})"},
            {"ERP.Items.Documents.Items",
             R"({"header": {"ERP_Item_Item": "DUTY", "ERP_Item_Description": "Accisa UE",
                            "ERP_Item_IsGood": false, "ERP_Item_PurchaseOffset": "EXCISE"}})"},
            {"ERP.Items.Documents.Items",
             R"({"header": {"ERP_Item_Item": "WATER", "ERP_Item_Description": "Acqua",
                            "ERP_Item_BaseUoM": "BT"}})"},
            {"ERP.Items.Documents.Items",
             R"({"header": {"ERP_Item_Item": "OMAGGIO", "ERP_Item_Description": "Gadget",
                            "ERP_Item_BaseUoM": "NR", "ERP_Item_BasePrice": 5,
                            "ERP_Item_SaleType": 3670017}})"},
            {"ERP.Items.Documents.Items --key Item=BIRRA66",
             R"({"header": {"QV_InlandDutyItems_IsInlandDuty": true,
                            "QV_InlandDutyItems_InlandDutyType": 459014145,
                            "QV_InlandDutyItems_InlandDutyAmount": 0.69,
                            "QV_InlandDutyItems_Degree": 12,
                            "QV_InlandDutyItems_Hectoliters": 0.0066,
                            "QV_InlandDutyItems_IFShare": 2},
                 "grid": "ComparableUoM", "lines": [{"ComparableUoM": "LA", "ComparableQty": 1}]})"},
            {"ERP.Items.Documents.Items --key Item=FRIGO",
             R"({"header": {"ERP_Item_BasePrice": 700}})"},
            {"Calicore.VodezAzeduvaz.Documents.VodezAzeduvazDefault",
             R"({"header": {"QV_PurchaseDefault_PacksUoMMoviment": true,
                            "QV_PurchaseDefault_InlandDutyItem": "DUTY",
                            "QV_PurchaseDefault_InlandDutyTemplate": "INTRA"}})"},
        };
        for (const auto& [command, json] : entries)
            ASSERT_NO_FATAL_FAILURE(Step("doc " + command, json));
    }

    // A purchase document of `supplier` with `lines` (JSON members), its output.
    std::string Purchase(const char* ns, const char* supplier, const std::string& lines) const {
        const ProgramRun run = With(std::string("doc ") + ns,
                                    std::string(R"({"header": {"ERP_PurchaseDoc_Supplier": ")") +
                                        supplier + R"("}, "lines": [)" + lines + "]}");
        EXPECT_EQ(run.exitCode, 0) << run.output;
        return run.output;
    }
    // A line whose quantity is its own (packs not automatic).
    static std::string Line(const char* item, const char* uom, double qty, double value) {
        std::ostringstream json;
        json << R"({"Item": ")" << item << R"(", "UoM": ")" << uom
             << R"(", "NrColliAuto": false, "Qty": )" << qty << R"(, "UnitValue": )" << value
             << "}";
        return json.str();
    }
    std::string LastPurchase() const {
        return std::to_string(
            std::get<long long>(Query("SELECT MAX(PurchaseDocId) FROM ERP_PurchaseDoc")[0][0]));
    }
    std::string LastSale() const {
        return std::to_string(
            std::get<long long>(Query("SELECT MAX(SaleDocId) FROM ERP_SaleDoc")[0][0]));
    }
    bool WithTrade() const { return GetParam() == FiguresManifest::Whole; }

private:
    std::unique_ptr<LibrariesLeftOut> m_pWithoutTrade;
};

// One excise line per item and convertible unit: 2 CS and 6 BT are 2.5 CS, 30 bottles (12 x
// 0.0066 x 30 = 2.376 degree-hectolitres, 2 at 2.00), never "CS 8"; 2 LA, a unit without factor,
// keep a line of their own, taken as 2 bottles (12 x 0.0066 x 2 = 0.1584, 0). The customs file
// reads these lines.
TEST_P(CalicoreUnitsFiguresScenarioTest, QuantitiesOfOneItemAddUpThroughItsUnits) {
    Purchase(kInvoice, "S9",
             Line("BIRRA66", "CS", 2, 10) + ", " + Line("BIRRA66", "BT", 6, 1) + ", " +
                 Line("BIRRA66", "LA", 2, 1));
    EXPECT_EQ(Query("SELECT Line, UoM, Qty, TotHL, InlandDuty FROM QV_InlandDutyDoc WHERE "
                    "Document_Id = " +
                    LastPurchase() + " ORDER BY Line"),
              (FigureRows{{1LL, "CS", 2.5, 2.0, 4.0}, {3LL, "LA", 2.0, 0.0, 0.0}}));
}

// A line without quantity is charged nothing, with or without excise or the plan's libraries:
// the invoice pays 0.00, not 1.69 and 1.00.
TEST_P(CalicoreUnitsFiguresScenarioTest, ALineWithoutQuantityIsChargedNothing) {
    Purchase(kInvoice, "S9", Line("BIRRA66", "BT", 0, 1) + ", " + Line("WATER", "BT", 0, 1));
    const std::string id = LastPurchase();
    EXPECT_EQ(Query("SELECT Item, Qty, LineAmount FROM ERP_PurchaseDocDetail WHERE "
                    "PurchaseDocId = " +
                    id + " ORDER BY Line"),
              (FigureRows{{"BIRRA66", 0.0, 0.0}, {"WATER", 0.0, 0.0}}));
    EXPECT_EQ(Query("SELECT PayableAmount FROM ERP_PurchaseDocSummary WHERE PurchaseDocId = " + id),
              (FigureRows{{0.0}}));
}

// The average net cost counts base units: 10 BT of WATER at 1.00 and a line without quantity
// at 5.00 average 1.00 (not 15 / 11); BIRRA66's 12 BT at 1.00 (1.69 each) and 1 CS at 12.00
// (20.28 with 12 x 0.69 of excise) are 24 bottles at 1.69 (not 32.97 over 13), and the last
// cost, the case's, is a bottle's 1.69 (not 12.69). Without the plan's libraries the bill stores
// the same lines and no item any net cost: the net costs are the plan's columns.
TEST_P(CalicoreUnitsFiguresScenarioTest, TheAverageNetCostCountsBaseUnits) {
    Purchase(kBill, "S9",
             Line("WATER", "BT", 10, 1) + ", " + Line("WATER", "BT", 0, 5) + ", " +
                 Line("BIRRA66", "BT", 12, 1) + ", " + Line("BIRRA66", "CS", 1, 12));
    EXPECT_EQ(Query("SELECT Item, UoM, LineAmount FROM ERP_PurchaseDocDetail WHERE "
                    "PurchaseDocId = " +
                    LastPurchase() + " ORDER BY Line"),
              (FigureRows{{"WATER", "BT", 10.0},
                          {"WATER", "BT", 0.0},
                          {"BIRRA66", "BT", 20.28},
                          {"BIRRA66", "CS", 20.28}}));
    if (!WithTrade()) {
        EXPECT_EQ(Query("SELECT COUNT(*) FROM pragma_table_info('ERP_ItemsFiscalData') WHERE "
                        "name LIKE '%CostNet'"),
                  (FigureRows{{0LL}}));
        return;
    }
    EXPECT_EQ(Query("SELECT Item, ROUND(AverageCostNet, 4) FROM ERP_ItemsFiscalData WHERE "
                    "Item IN ('WATER', 'BIRRA66') ORDER BY Item"),
              (FigureRows{{"BIRRA66", 1.69}, {"WATER", 1.0}}));
    EXPECT_EQ(Query("SELECT ROUND(LastCostNet, 4) FROM ERP_ItemsFiscalData WHERE Item = "
                    "'BIRRA66'"),
              (FigureRows{{1.69}}));
}

// Packs typed without a unit are counted in the item's base unit: 2 cases are 24 bottles at
// 1.69 (40.56), not 2. A quantity typed on a line whose packs stay automatic is replaced by the
// packs' (40 typed, 1 CS stored), and the save says so; packs typed alone draw no such warning,
// on a purchase or a sale. An item that cannot count packs is told so when it is saved.
TEST_P(CalicoreUnitsFiguresScenarioTest, PacksGiveTheQuantityInTheLinesUnitAndTypedQuantitiesWarn) {
    const std::string output = Purchase(kBill, "S9",
                                        R"({"Item": "BIRRA66", "Packs": 2, "UnitValue": 1},
           {"Item": "BIRRA66", "UoM": "CS", "Packs": 1, "Qty": 40, "UnitValue": 12})");
    EXPECT_EQ(Query("SELECT UoM, Qty, Packs, LineAmount FROM ERP_PurchaseDocDetail WHERE "
                    "PurchaseDocId = " +
                    LastPurchase() + " ORDER BY Line"),
              (FigureRows{{"BT", 24.0, 2.0, 40.56}, {"CS", 1.0, 1.0, 20.28}}));
    EXPECT_NE(output.find("Riga 2: la quantità 40 digitata è sostituita da 1"), std::string::npos)
        << output;
    EXPECT_EQ(output.find("Riga 1: la quantità"), std::string::npos) << output;

    const ProgramRun note = With("doc ERP.Sales.Documents.DeliveryNotes",
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02",
                                     "ERP_SaleDoc_InventoryReason": "VEN"},
                                     "lines": [{"Item": "BIRRA66", "Packs": 2}]})");
    ASSERT_EQ(note.exitCode, 0) << note.output;
    EXPECT_EQ(note.output.find("digitata"), std::string::npos) << note.output;
    EXPECT_EQ(Query("SELECT Qty FROM ERP_SaleDocDetail WHERE SaleDocId = " + LastSale()),
              (FigureRows{{24.0}}));
    // An item whose case names a crate but that has no packs unit would count packs as
    // bottles and move no crate: its save says so, and which field to fill.
    const ProgramRun item = With("doc ERP.Items.Documents.Items",
                                 R"({"header": {"ERP_Item_Item": "SFUSO", "ERP_Item_BaseUoM": "BT"},
                                     "grid": "ComparableUoM",
                                     "lines": [{"ComparableUoM": "CS", "BaseUoMQty": 12,
                                                "Empty": "CASSA12"}]})");
    ASSERT_EQ(item.exitCode, 0) << item.output;
    EXPECT_NE(item.output.find("nessuna unità dei colli (ERP_ItemsGoodsData_PacksUoM)"),
              std::string::npos)
        << item.output;
}

// A gift item is sold as a total gift: its line keeps its 5.00 (the advertising reads it), the
// customer pays the case of beer alone, 12 x 1.10 = 13.20.
TEST_P(CalicoreUnitsFiguresScenarioTest, AGiftItemIsNotPaidFor) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Sales.Documents.Invoice",
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "ENO02"},
                                     "lines": [{"Item": "BIRRA66", "Packs": 1},
                                               {"Item": "OMAGGIO", "Qty": 1}]})"));
    const std::string id = LastSale();
    EXPECT_EQ(Query("SELECT Item, SaleType, TaxableAmount FROM ERP_SaleDocDetail WHERE "
                    "SaleDocId = " +
                    id + " ORDER BY Line"),
              (FigureRows{{"BIRRA66", 3670020LL, 13.2}, {"OMAGGIO", 3670017LL, 5.0}}));
    EXPECT_EQ(Query("SELECT TaxableAmount, PayableAmount FROM ERP_SaleDocSummary WHERE "
                    "SaleDocId = " +
                    id),
              (FigureRows{{13.2, 13.2}}));
    EXPECT_EQ(Query("SELECT Amount FROM ERP_SaleDocPymtSched WHERE SaleDocId = " + id),
              (FigureRows{{13.2}}));
}

// A fridge lent at its 700.00 keeps that value on its note and contract; the deferred
// invoicing, issued notes or not, bills it at 0.00.
TEST_P(CalicoreUnitsFiguresScenarioTest, ALentFridgeIsInvoicedAtNothing) {
    ASSERT_NO_FATAL_FAILURE(Step("doc ERP.Sales.Documents.DeliveryNotes",
                                 R"({"header": {"ERP_SaleDoc_CustSupp": "BAR01",
                                     "ERP_SaleDoc_InventoryReason": "CONSC",
                                     "ERP_SaleDocShipping_Branch": "B1"},
                                     "lines": [{"Item": "FRIGO", "Qty": 1, "SerialNo": "FR-0100"}]})"));
    const std::string note = LastSale();
    EXPECT_EQ(Query("SELECT UnitValue, LineAmount FROM QV_ContractDetail WHERE IdNumber = "
                    "'FR-0100'"),
              (FigureRows{{700.0, 700.0}}));
    ASSERT_NO_FATAL_FAILURE(Step("run ERP.Sales.BatchDocuments.DeferredInvoicing",
                                 R"({"header": {"IssuedOnly": false}})"));
    EXPECT_EQ(Query("SELECT UnitValue, TaxableAmount FROM ERP_SaleDocDetail WHERE "
                    "ReferenceDocId = " +
                    note),
              (FigureRows{{0.0, 0.0}}));
}

// An intra-EU invoice of 5 CS at 10.00: the excise (12 x 0.0066 x 60 = 4.752, 5 at 2.00) is the
// line of DUTY, 10.00 of the 60.00 payable; the supplier is paid 50.00 by the document's
// instalment and by the payables alike.
TEST_P(CalicoreUnitsFiguresScenarioTest, AnIntraEUInvoicePaysTheSupplierOneFigure) {
    Purchase(kInvoice, "EU", Line("BIRRA66", "CS", 5, 10));
    const std::string id = LastPurchase();
    EXPECT_EQ(Query("SELECT Item, LineAmount FROM ERP_PurchaseDocDetail WHERE PurchaseDocId = " +
                    id + " ORDER BY Line"),
              (FigureRows{{"BIRRA66", 50.0}, {"DUTY", 10.0}}));
    EXPECT_EQ(Query("SELECT PayableAmount FROM ERP_PurchaseDocSummary WHERE PurchaseDocId = " + id),
              (FigureRows{{60.0}}));
    EXPECT_EQ(Query("SELECT Amount FROM ERP_PurchaseDocPymtSched WHERE PurchaseDocId = " + id),
              (FigureRows{{50.0}}));
    EXPECT_EQ(Query("SELECT p.TotalAmount FROM ERP_PyblsRcvbls p JOIN ERP_PurchaseDoc d ON "
                    "d.PayablesId = p.PymtSchedId WHERE d.PurchaseDocId = " +
                    id),
              (FigureRows{{50.0}}));
}

INSTANTIATE_TEST_SUITE_P(Manifests, CalicoreUnitsFiguresScenarioTest,
                         ::testing::Values(FiguresManifest::Whole, FiguresManifest::WithoutTrade),
                         [](const auto& info) {
                             return info.param == FiguresManifest::Whole ? "Whole" : "WithoutTrade";
                         });

}  // namespace
