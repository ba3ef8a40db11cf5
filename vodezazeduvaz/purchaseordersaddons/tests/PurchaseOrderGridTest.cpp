// The empties grid on purchase orders: what differs from the purchase documents' grid.
#include <gmock/gmock.h>

#include <string>

#include "erp/items/TItemsGoodsData.h"
#include "erp/purchases/DBTPurchaseOrdDetails.h"
#include "erp/purchases/DPurchaseOrder.h"
#include "erp/purchases/PurchaseOrderIds.h"
#include "erp/purchases/TPurchaseOrdDetails.h"
#include "erp/purchases/TPurchaseOrder.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/ParsedControls.h"
#include "tbges/CClientDocArray.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrd.h"
#include "vodezazeduvaz/purchaseordersaddons/CDPurchaseOrdLoaders.h"
#include "vodezazeduvaz/purchaseordersaddons/OrderGridLine.h"
#include "vodezazeduvaz/purchasesaddons/CDDepositoVodezAzeduvaz.h"
#include "vodezazeduvaz/purchasesaddons/CGrigliaVuotiAcqTabDlg.h"
#include "vodezazeduvaz/purchasesaddons/PurchasesGridIds.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

using cratespurchaseordershooks::CDPurchaseOrd;
using cratestables::TPurchaseOrdDetailsAddOn;

// Runs CDPurchaseOrd on real purchase order documents. SetUp stores the master data, OneLine opens
// a background order with one line, and the tests then call the grid or its line calculations and
// read the results from the record, the header, the messages or the database. The order member is
// the one OneLine opened last; grid and Warnings work on it, so OneLine must run before them.
class PurchaseOrderGridTest : public EmptiesGridFixture<CDPurchaseOrd> {
protected:
    PurchaseOrderGridTest() : EmptiesGridFixture("CratesPurchaseOrdersHooks") {}

    static constexpr const char* kOrders = "ERP.Purchases.Documents.PurchaseOrder";

    // The purchase grid's master data: S1, CRATE 2.00, PALLET 5.00, BEER in CT (a CRATE), on
    // pallets PAL of 10 cases (a PALLET) and NOPAL (no container); packs and pallets managed.
    void SetUp() override {
        EmptiesGridFixture::SetUp();
        using namespace purchasegrid;
        hubtables::TCalicoreDefault core;
        core.Default_Id = 1;
        core.RicostruzioneVuoti = true;
        InsertRecord(core);
        cratestables::TVodezAzeduvazDefault params;
        params.Default_Id = 1;
        params.PacksUoMMoviment = true;
        // The columns test overwrites this parameter with an UPDATE to see the order without
        // pallet management.
        params.PalletManagement = true;
        Insert(params);
        Supplier("S1");
        for (const char* code : {"CRATE", "PALLET", "BEER"})
            emptiestest::Item(code, code == std::string("BEER") ? "PZ" : "NR", 2.0);
        // The two prices are the deposit and the market list value of one container, as the
        // negative amounts test multiplies them. PALLET is given only the first.
        PurchaseEmpty("CRATE", 2.00, 1.00);
        PurchaseEmpty("PALLET", 5.00);
        // A CT holds 12 pieces; PAL and NOPAL hold 120 pieces in 10 cases. So 2.5 pallets make 25
        // cases and 300 pieces.
        Unit("BEER", "CT", 12);
        Unit("BEER", "PAL", 120, 10);
        Unit("BEER", "NOPAL", 120, 10);
        // A unit leads to a container only through an association. NOPAL gets none on purpose,
        // which is its only difference from PAL.
        Association("BEER", "CT", "CRATE");
        Association("BEER", "PAL", "PALLET");
    }

    // A new order of S1 with one line of BEER: `packs` cases CT.
    erp::TPurchaseOrdDetails* OneLine(double packs, const char* pallet = "", double pallets = 0) {
        order = dynamic_cast<erp::DPurchaseOrder*>(manager().RunDocument(kOrders, "BackGround"));
        // Null makes the caller's ASSERT_NE stop the test before it touches an order that did not
        // open or could not start a new record.
        if (!order || !order->NewRecord()) return nullptr;
        order->GetHeader()->Supplier = "S1";
        // The fields are written straight to the record, which calculates nothing: amounts,
        // weights and grid rows stay empty until a test calls a step. Qty is left unset here, so a
        // test that needs a quantity sets its own.
        auto* line = dynamic_cast<erp::TPurchaseOrdDetails*>(order->GetLinesDBT()->AddRecord());
        line->Item = "BEER";
        line->UoM = "PZ";
        line->PacksUoM = "CT";
        line->Packs = packs;
        line->UnitValue = 1.0;
        AddOn(line).Pallet = pallet;
        AddOn(line).PalletNo = pallets;
        AddOn(line).IsPalletAuto = true;
        return line;
    }
    static TPurchaseOrdDetailsAddOn& AddOn(erp::TPurchaseOrdDetails* line) {
        // The line must carry the extra columns, as the pointer found is dereferenced directly.
        return *AddOnFieldsOf<TPurchaseOrdDetailsAddOn>(line);
    }
    CDPurchaseOrd* grid() { return GridOf(order); }
    // Counts how often the text occurs in the order's joined messages. The search resumes one
    // character after each match, so a notice given twice counts as 2 and can be told from one
    // given once.
    int Warnings(const char* text) const {
        const std::string all = order->GetMessages()->ToString();
        int count = 0;
        for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1))
            ++count;
        return count;
    }

    erp::DPurchaseOrder* order = nullptr;
};

TEST_F(PurchaseOrderGridTest, TheOrderGetsTheGridAndIdentifiesItsDocument) {
    ASSERT_NE(OneLine(2), nullptr);
    ASSERT_NE(grid(), nullptr);
    EXPECT_EQ(static_cast<DWORD>(grid()->RitornaDocType()), 6684687u);
    EXPECT_EQ(grid()->RitornaSupplier(), DataStr("S1"));
    // Set after the grid already exists, so the grid has to read the number from the header when
    // asked.
    order->GetHeader()->OrderNo = "77";
    EXPECT_EQ(grid()->RitornaDocNumber(), DataStr("77"));
    ASSERT_TRUE(order->SaveRecord()) << order->GetMessages()->ToString();
    EXPECT_EQ(grid()->RitornaDocument_Id(), order->GetHeader()->PurchaseOrdId);
    EXPECT_EQ(Query("SELECT DocType FROM QV_PurchaseEmptyMov"),
              (std::vector<std::vector<DbValue>>{{6684687LL}}));
    // Two cases CT give 2 CRATE, and the detail row carries the order's type and its typed number
    // 77.
    EXPECT_EQ(Query("SELECT DocType, DocNo, Empty, DeliveredQty FROM QV_PurchaseEmptyMovDetail"),
              (std::vector<std::vector<DbValue>>{{6684687LL, "77", "CRATE", 2.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_InventoryEntries")[0][0], DbValue(0LL));
}

TEST_F(PurchaseOrderGridTest, TheOrdersLinesGetTheColumnsOfTheParametersAndTheGridItsTab) {
    using namespace cratespurchaseshooks;
    using namespace erp::purchase_order_ids;
    // The parameter is changed in the database before the order is opened, so each pass looks at
    // columns made under its own value. Closing the documents at the end keeps the first pass's
    // window out of the second.
    for (const bool pallets : {true, false}) {
        SCOPED_TRACE(pallets);
        company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET PalletManagement = ?",
                                        {DbValue(pallets ? 1LL : 0LL)});
        // Opened without the BackGround mode that OneLine uses, because the test inspects the
        // view, its tabs and their controls.
        CAbstractFormDoc* document = manager().RunDocument(kOrders);
        ASSERT_NE(document, nullptr);
        auto* tabs =
            dynamic_cast<CTabManager*>(document->GetFirstView()->GetDlgItem(IDC_PO_TAB_MANAGER));
        ASSERT_NE(tabs, nullptr);
        ASSERT_TRUE(tabs->Activate(IDD_PO_LINES_TAB));
        auto* lines =
            dynamic_cast<CBodyEdit*>(tabs->GetDialog(IDD_PO_LINES_TAB)->GetDlgItem(IDC_PO_LINES));
        ASSERT_NE(lines, nullptr);
        // Comparing presence with the flag checks both directions: the three pallet columns must
        // be there with pallet management and missing without it.
        for (UINT id : {IDC_LINE_PALLET_ACQ, IDC_LINE_PALLET_NO_ACQ, IDC_LINE_PALLET_AUTO_ACQ})
            EXPECT_EQ(lines->GetColumn(id) != nullptr, pallets) << id;
        for (UINT id :
             {IDC_LINE_PACKS_AUTO, IDC_LINE_NET_GOODS, IDC_LINE_INLAND_DUTY, IDC_LINE_MARK_STATE,
              IDC_LINE_TRANSPORT, IDC_LINE_CONAI, IDC_LINE_PURCHASE_PRICE})
            EXPECT_NE(lines->GetColumn(id), nullptr) << id;
        // These two stay absent in both passes, even though PacksUoMMoviment is on.
        for (UINT id : {IDC_LINE_PACKS_UOM, IDC_LINE_NO_OF_PACKS})
            EXPECT_EQ(lines->GetColumn(id), nullptr) << id;
        EXPECT_TRUE(tabs->Activate(IDD_GRIGLIA_VUOTI_ACQ));
        auto* tab = dynamic_cast<CGrigliaVuotiAcqTabDlg*>(tabs->GetDialog(IDD_GRIGLIA_VUOTI_ACQ));
        ASSERT_NE(tab, nullptr);
        // An order posts no movements: the tab's three buttons are there, hidden, and a click
        // on them does nothing.
        for (UINT id : {ID_MOV_CONSEGNA_VUOTI_ACQ, ID_MOV_RESO_VUOTI_ACQ, ID_DEPOSITO_VUOTI_ACQ}) {
            auto* button = dynamic_cast<CPushButton*>(tab->GetDlgItem(id));
            ASSERT_NE(button, nullptr) << id;
            EXPECT_FALSE(button->IsWindowVisible()) << id;
            EXPECT_FALSE(button->Click()) << id;
        }
        manager().CloseAllDocuments();
    }
}

TEST_F(PurchaseOrderGridTest, ChoosingAPalletUnitCountsThePallets) {
    // EMPTYPAL stands for the container ABSENT, which S1 does not have.
    purchasegrid::Unit("BEER", "EMPTYPAL", 120, 10);
    purchasegrid::Association("BEER", "EMPTYPAL", "ABSENT");
    // 23 cases at 10 to a pallet need 2.3 pallets, which is rounded up to 3. The starting 7 is a
    // count that 23 cases cannot give, so finding 7 afterwards proves that the step left the typed
    // pallets alone.
    const struct {
        const char* pallet;
        double packs;
        double before;
        double after;
        int warnings;
    } cases[] = {
        {"PAL", 23, 0, 3, 0},       // comparable and linked to a container
        {"NOT", 23, 7, 7, 0},       // not a comparable unit of the item
        {"NOPAL", 23, 7, 7, 1},     // comparable, no association: said once
        {"EMPTYPAL", 23, 7, 7, 1},  // associated with a container the supplier lacks: once
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pallet);
        erp::TPurchaseOrdDetails* line = OneLine(c.packs, c.pallet, c.before);
        ASSERT_NE(line, nullptr);
        // The view points into the record, so what the step writes through it is read back from
        // the line below.
        hubparts::GridLine view = cratespurchaseordershooks::MakeOrderGridLine(*line);
        grid()->LineCalculations().DoCodicePedana(view);
        // Pumped before the checks, so that anything still waiting on the command bus has run and
        // a repeated warning would be counted.
        CCommandBus::Get().Pump();
        EXPECT_DOUBLE_EQ(AddOn(line).PalletNo, c.after);
        EXPECT_EQ(Warnings("non è legata ad un vuoto"), c.warnings);
        manager().CloseAllDocuments();
    }
}

// What each pallet step asks of the order, seen on what each host calculation leaves: the line
// amount (its line calculation), the taxable amount (the order's totals), the weights (its
// goods weights) and the grid (the rebuild). A bottle weighs 1.
TEST_F(PurchaseOrderGridTest, EachPalletStepRunsTheOrdersOwnCalculations) {
    erp::TItemsGoodsData goods;
    goods.Item = "BEER";
    goods.NetWeight = 1.0;
    Insert(goods);
    enum class Step { Count, Unit };
    const struct {
        const char* name;
        Step step;
        const char* pallet;
        double pallets;
        double packs, qty, amount, taxable, weight, totalWeight;
        int gridRows;
    } cases[] = {
        // 2.5 pallets of 10 cases are 25 cases of 12 bottles at 1.00 each: the line, the totals
        // and the grid follow, the weights are left to the unit's step.
        {"count on a pallet unit", Step::Count, "PAL", 2.5, 25, 300, 300, 300, 0, 0, 2},
        // Not a pallet unit of the item: nothing is calculated.
        {"count on another unit", Step::Count, "NOT", 2.5, 0, 24, 0, 0, 0, 0, 0},
        // The unit's step weighs the goods line and totals the order whatever the unit; a
        // pallet unit makes it one pallet of 10 cases.
        {"unit that is a pallet", Step::Unit, "PAL", 0, 10, 120, 120, 120, 120, 120, 2},
        {"unit that is not", Step::Unit, "NOT", 0, 0, 24, 24, 24, 24, 24, 0},
    };
    // Each case opens its own order, so amounts, weights and grid rows left by one step cannot
    // pass for the result of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        erp::TPurchaseOrdDetails* line = OneLine(0, c.pallet, c.pallets);
        ASSERT_NE(line, nullptr);
        // Set here and in the typed pallets test, where the packs are expected to follow the
        // pallets. The test that counts pallets from packs leaves it unset.
        AddOn(line).IsPacksAuto = true;
        // 24 pieces match neither calculated quantity, 300 or 120, so a quantity that was not
        // recalculated shows up as 24.
        line->Qty = 24;
        hubparts::GridLine view = cratespurchaseordershooks::MakeOrderGridLine(*line);
        if (c.step == Step::Count)
            grid()->LineCalculations().DoNrPedane(view);
        else
            grid()->LineCalculations().DoCodicePedana(view);
        EXPECT_DOUBLE_EQ(line->Packs, c.packs);
        EXPECT_DOUBLE_EQ(line->Qty, c.qty);
        EXPECT_DOUBLE_EQ(line->LineAmount, c.amount);
        EXPECT_DOUBLE_EQ(order->GetHeader()->TaxableAmount, c.taxable);
        EXPECT_DOUBLE_EQ(line->NetWeight, c.weight);
        EXPECT_DOUBLE_EQ(order->GetHeader()->TotalNetWeight, c.totalWeight);
        // Two rows are the CRATE of the cases and the PALLET of the pallets. With a unit that is
        // not a pallet the packs stay 0, so there is no row even where the 24 pieces are priced.
        EXPECT_EQ(grid()->GetRowCount(), c.gridRows);
        manager().CloseAllDocuments();
    }
}

TEST_F(PurchaseOrderGridTest, TypedPalletsGiveTheGridTheCasesCratesAndThePallets) {
    erp::TPurchaseOrdDetails* line = OneLine(0, "PAL", 2.5);
    ASSERT_NE(line, nullptr);
    AddOn(line).IsPacksAuto = true;
    hubparts::GridLine view = cratespurchaseordershooks::MakeOrderGridLine(*line);
    grid()->LineCalculations().DoNrPedane(view);
    ASSERT_EQ(grid()->GetRowCount(), 2);
    for (int i = 0; i < 2; ++i) {
        const cratestables::TGrigliaVuotiAcqDetail* row = grid()->GetGrigliaVuotiAcqDetail(i);
        // The CRATE row gets 2.5 x 10 = 25, while the PALLET row keeps the typed 2.5 as a
        // fraction; only a count derived from packs is rounded up. Rows are told apart by code, so
        // their order does not matter.
        EXPECT_DOUBLE_EQ(row->DeliveredQty, row->Empty == DataStr("CRATE") ? 25 : 2.5)
            << row->Empty.GetString();
    }
}

TEST_F(PurchaseOrderGridTest, MoreReturnedThanDeliveredGivesNegativeAmounts) {
    erp::TPurchaseOrdDetails* line = OneLine(2);
    ASSERT_NE(line, nullptr);
    // Builds the grid first, so that there is a CRATE row with 2 delivered on which a return can
    // be typed.
    ASSERT_TRUE(grid()->GeneraRigheVuoti());
    ASSERT_EQ(grid()->GetRowCount(), 1);
    cratestables::TGrigliaVuotiAcqDetail* row = grid()->GetGrigliaVuotiAcqDetail(0);
    // With 2 delivered and 5 returned the net is -3, which gives a deposit of -6.00 and a market
    // list amount of -3.00. The result keeps its sign and is not cut off at zero. Writing the
    // field is not enough: the call that follows recalculates the row.
    row->ManualReturnedQty = 5.0;
    grid()->DoQuantityVuotiChanged(row);
    EXPECT_DOUBLE_EQ(row->DepositTaxAmount, (2 - 5) * 2.00);
    EXPECT_DOUBLE_EQ(row->MarketListTaxAmount, (2 - 5) * 1.00);
}

TEST_F(PurchaseOrderGridTest, SaleOrdersLoadedSayOnceThatTheEmptiesWereUpdated) {
    // A notice needs both a line that brings containers and messages that are not disabled. The
    // last case has messages enabled but no packs, so there is nothing to announce.
    const struct {
        double packs;
        bool disabled;
        int notices;
    } cases[] = {{2, false, 1}, {2, true, 0}, {0, false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.packs) + (c.disabled ? " disabled" : ""));
        // Written before OneLine opens the order, so that the setting is in force for the whole
        // life of the document.
        company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET DisableImportMsg = ?",
                                        {DbValue(c.disabled ? 1LL : 0LL)});
        erp::TPurchaseOrdDetails* line = OneLine(c.packs);
        ASSERT_NE(line, nullptr);
        if (c.packs == 0) line->PacksUoM = "";
        // As the sale-order loader sends it, synchronously.
        EXPECT_TRUE(AfxSendCommand(order, 28291));
        EXPECT_EQ(Warnings("Aggiornata la situazione vuoti."), c.notices);
        manager().CloseAllDocuments();
    }
}

TEST_F(PurchaseOrderGridTest, TheOrdersExcisePassPricesOnlyTheExciseLines) {
    emptiestest::Excise("BEER");
    // Both values must give the same result, since an order ignores where its lines came from.
    for (const int fromSource : {0, 1}) {
        SCOPED_TRACE(fromSource);
        erp::TPurchaseOrdDetails* beer = OneLine(0);
        ASSERT_NE(beer, nullptr);
        // Without packs or a packs unit the line is plain goods, and its price depends on the
        // excise alone.
        beer->PacksUoM = "";
        beer->Qty = 2;
        beer->UnitValue = 9;
        auto* plain = dynamic_cast<erp::TPurchaseOrdDetails*>(order->GetLinesDBT()->AddRecord());
        plain->Item = "CRATE";
        plain->UoM = "NR";
        plain->Qty = 4;
        plain->UnitValue = 9;
        plain->DiscountFormula = "10";
        // A deliberately wrong amount: 4 at 8.10 would be 32.40. If the pass priced this line too,
        // the 1 would be overwritten.
        plain->LineAmount = 1;
        for (erp::TPurchaseOrdDetails* line : {beer, plain}) {
            hubparts::GridLine view = cratespurchaseordershooks::MakeOrderGridLine(*line);
            // Loaded on both lines alike before the pass. Only BEER has excise set up, so only its
            // price may change.
            grid()->CaricaDatiAccisa(view);
        }
        grid()->LineCalculations().RicalcolaAccisa(fromSource != 0);
        // 9 + (0.30 + 0.05 + 0.01 + 0.02) a bottle, for 2 bottles.
        EXPECT_NEAR(beer->LineAmount, 18.76, 1e-9);
        EXPECT_NEAR(AddOn(beer).PurchasePrice, 9.38, 1e-9);
        // 9 less the 10 percent discount is 8.1. The net goods value is per unit, not multiplied
        // by the quantity of 4, and it is filled in even though the line amount stays as it was.
        EXPECT_DOUBLE_EQ(AddOn(plain).NetGoods, 8.1);
        EXPECT_DOUBLE_EQ(plain->LineAmount, 1);
        manager().CloseAllDocuments();
    }
}

// The supplier's deposits come second, after the grid, and only to an order run by a user.
TEST_F(PurchaseOrderGridTest, AnOrderRunByAUserGetsTheDepositMonitorAfterItsGrid) {
    CAbstractFormDoc* window = manager().RunDocument(kOrders);
    ASSERT_NE(window, nullptr);
    CClientDocArray* clientDocs = window->GetClientDocs();
    int grid = 0;
    // Finds the position of the grid first, because the test is about the order of attachment and
    // not just about presence.
    while (grid < clientDocs->GetSize() && !dynamic_cast<CDPurchaseOrd*>(clientDocs->GetAt(grid)))
        ++grid;
    // Also fails when no grid was found: the index then equals the size. Past this check, reading
    // the next position stays within the array.
    ASSERT_LT(grid + 1, clientDocs->GetSize());
    EXPECT_NE(
        dynamic_cast<cratespurchaseshooks::CDDepositoVodezAzeduvaz*>(clientDocs->GetAt(grid + 1)),
        nullptr);
    CAbstractFormDoc* background = manager().RunDocument(kOrders, "BackGround");
    ASSERT_NE(background, nullptr);
    EXPECT_EQ(
        background->GetClientDoc(RUNTIME_CLASS(cratespurchaseshooks::CDDepositoVodezAzeduvaz)),
        nullptr);
}

}  // namespace

namespace {

// Notes, references and descriptive lines carry no goods: the pass over the whole order leaves
// them as they are and announces no net value for them.
TEST_F(PurchaseOrderGridTest, TheOrdersExcisePassSkipsNotesReferencesAndDescriptiveLines) {
    const auto& cases = purchasegrid::kExcisePassCases;
    erp::TPurchaseOrdDetails* first = OneLine(0);
    ASSERT_NE(first, nullptr);
    std::vector<erp::TPurchaseOrdDetails*> lines{first};
    // OneLine supplied the first line; the rest are added until there is one for each case of the
    // shared table.
    while (lines.size() < std::size(cases))
        lines.push_back(dynamic_cast<erp::TPurchaseOrdDetails*>(order->GetLinesDBT()->AddRecord()));
    for (size_t i = 0; i < lines.size(); ++i) {
        ASSERT_NE(lines[i], nullptr);
        lines[i]->Item = "CRATE";
        lines[i]->UoM = "NR";
        lines[i]->LineType = DataEnum(cases[i].lineType);
        lines[i]->UnitValue = 9;
        // A marker no calculation here gives: a skipped line keeps 99, while a priced one gets 9,
        // its unit value without any discount.
        AddOn(lines[i]).NetGoods = 99;
    }
    // A single call covers the whole order, so lines to skip and lines to price are handled in the
    // same pass.
    grid()->LineCalculations().RicalcolaAccisa(false);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(DataEnum(cases[i].lineType).GetItemValue());
        EXPECT_DOUBLE_EQ(AddOn(lines[i]).NetGoods, cases[i].priced ? 9 : 99);
    }
}

}  // namespace
