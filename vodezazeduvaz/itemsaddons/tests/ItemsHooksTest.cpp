// The purchase side on the item and item-supplier documents: the sale-empty warning, the
// purchase-empty flag with its locks and tabs, the associations of empties, the pallet
// controls and the excise tab.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/DItems.h"
#include "erp/items/DItemsSuppliers.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/itemsaddons/ItemsAddOnsIds.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CCommandBus.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/MessageBoxScript.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TTipiContrassegni.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/itemsaddons/CDAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/CDItemsSupplier.h"
#include "vodezazeduvaz/itemsaddons/DBTAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/itemsaddons/ItemsHooksIds.h"

namespace {

using namespace cratesitemshooks;
using Rows = std::vector<std::vector<DbValue>>;
namespace host = erp::items_suppliers_ids;

// Items BEER (sold in cases CT) and CRATE, a purchase empty of supplier S1; both bought from
// S1. Every message box must be answered.
class ItemsHooksTest : public ::testing::Test {
protected:
    // The records go into the tables before a document is opened, so the documents find them when
    // they browse.
    void SetUp() override {
        for (const char* code : {"NR", "CT"}) {
            erp::TUnitsOfMeasure unit;
            unit.UnitOfMeasure = code;
            InsertRecord(unit);
        }
        Item("BEER");
        Item("CRATE");
        // One CT of BEER is 24 of its base unit NR. KG is neither a unit of the item nor in the
        // units table, and the association test relies on that to see it refused.
        erp::TItemsComparableUoM unit;
        unit.Item = "BEER";
        unit.ComparableUoM = "CT";
        unit.BaseUoMQty = 24;
        InsertRecord(unit);
        erp::TCustSupp supplier;
        supplier.CustSuppType = erp::enums::CustSuppSupplier;
        supplier.CustSupp = "S1";
        InsertRecord(supplier);
        for (const char* item : {"BEER", "CRATE"}) {
            erp::TItemSuppliers pair;
            pair.Item = item;
            pair.Supplier = "S1";
            InsertRecord(pair);
        }
        // CRATE carries a description and the pallet flag because the association test expects
        // both to turn up in the row that names it. BEER gets no such record, so its
        // purchase-empty flag starts unticked.
        cratestables::TAnagraficaVuotiAcq crate;
        crate.IsEmpty = true;
        crate.Empty = "CRATE";
        crate.Supplier = "S1";
        crate.Description = "Cassa";
        crate.IsPallet = true;
        InsertRecord(crate);
        cratestables::TVodezAzeduvazDefault params;
        params.Default_Id = 1;
        // Pallet management starts on; the pallet test overwrites this value before it opens its
        // documents.
        params.PalletManagement = true;
        InsertRecord(params);
        // Clears what the set-up itself may have left, so that the checks in TearDown concern only
        // the test's own message boxes and assertions.
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // The documents are closed before the checks, so that a message box or assertion raised
        // while closing fails the test as well.
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // The description is made from the code: BEER becomes "Item BEER", the text that the
    // purchase-empty test later expects in the stored row.
    static void Item(const char* code) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        item.BaseUoM = "NR";
        InsertRecord(item);
    }
    Rows Query(const std::string& sql) { return company.GetConnection().Query(sql); }
    // Writes the key into the document's record and browses to it. Null means that the document
    // did not run or is of another class. A failed browse marks the test as failed but still
    // returns the document.
    static erp::DItems* OpenItem(const char* item) {
        auto* document = dynamic_cast<erp::DItems*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.Items"));
        if (!document) return nullptr;
        document->GetItem()->Item = item;
        EXPECT_TRUE(document->BrowseRecord());
        return document;
    }
    static erp::DItemsSuppliers* OpenItemSupplier(const char* item) {
        auto* document = dynamic_cast<erp::DItemsSuppliers*>(
            AfxGetTbCmdManager()->RunDocument("ERP.Items.Documents.ItemsSuppliers"));
        if (!document) return nullptr;
        // Both key parts must be set before browsing. The supplier is fixed, S1 being the only one
        // that SetUp stores.
        document->GetItemSuppliers()->Item = item;
        document->GetItemSuppliers()->Supplier = "S1";
        EXPECT_TRUE(document->BrowseRecord());
        return document;
    }
    // Brings the tab up and then looks for the control by id. Null means that there is no such
    // control or that it is not a T, and the pallet test uses this to show that a control is
    // absent. The activation is checked with EXPECT because ASSERT cannot be used in a function
    // that returns a value.
    template <class T = CParsedCtrl>
    static T* Control(CAbstractFormDoc* document, UINT tabs, UINT tab, UINT id) {
        EXPECT_TRUE(document->TabDialogActivate(tabs, tab));
        return dynamic_cast<T*>(document->GetFirstView()->FindControl(id));
    }
    static CParsedCtrl* SaleEmptyBox(erp::DItems* document) {
        return Control(document, erp::items_ids::IDC_ITEMS_TABS,
                       hubitemshooks::IDD_ANAGRAFICA_VUOTI, hubitemshooks::IDC_VUOTI_IS_EMPTY);
    }
    static CParsedCtrl* PurchaseEmpty(erp::DItemsSuppliers* document, UINT id) {
        return Control(document, host::IDC_ITEMS_SUPPLIERS_TABS, IDD_ANAGRAFICA_VUOTI_ACQ, id);
    }
    // False stands both for a disabled tab and for a tab manager that is not found.
    static bool TabEnabled(CAbstractFormDoc* document, UINT tab) {
        auto* tabs = dynamic_cast<CTabManager*>(
            document->GetFirstView()->FindControl(host::IDC_ITEMS_SUPPLIERS_TABS));
        return tabs && tabs->IsDialogEnabled(tab);
    }
    // Reaches the row through the client document attached to the host, so it shows what the open
    // document holds in memory, before a save. The client document must be attached, since its
    // pointer is used without a check.
    static cratestables::TAnagraficaVuotiAcq* PurchaseEmptyRow(erp::DItemsSuppliers* document) {
        auto* client =
            dynamic_cast<CDItemsSupplier*>(document->GetClientDoc(RUNTIME_CLASS(CDItemsSupplier)));
        return client->GetAnagraficaVuotiDBT()->GetVodezAzeduvaz();
    }

    // Built before SetUp and destroyed after TearDown, so the company outlives the documents
    // closed there.
    ModulesCompany company{"CratesItemsHooks"};
};

// CRATE is a purchase empty and BEER is not, so the same three clicks must give two warnings for
// the first and none for the second.
TEST_F(ItemsHooksTest, TickingTheSaleEmptyFlagWarnsOnlyForAPurchaseEmpty) {
    for (const char* item : {"CRATE", "BEER"}) {
        SCOPED_TRACE(item);
        erp::DItems* document = OpenItem(item);
        ASSERT_NE(document, nullptr);
        ASSERT_TRUE(document->EditRecord());
        // Ticked, cleared (never a warning), ticked again.
        for (const bool ticked : {true, false, true}) {
            // A new script for each click ties the warning to that click. GetUnused reports an
            // expected box that did not appear, while a box left unanswered is caught in TearDown.
            MessageBoxScript script;
            if (ticked && std::string(item) == "CRATE")
                script.Expect(CDAnagraficaVuotiAcq::kAlsoPurchaseEmpty);
            ASSERT_TRUE(SaleEmptyBox(document)->Click());
            EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
        }
        ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
    // Only a warning: both items are stored as the user left them.
    EXPECT_EQ(Query("SELECT Empty, IsEmpty FROM QV_SaleEmpty ORDER BY Empty"),
              (Rows{{std::string("BEER"), 1LL}, {std::string("CRATE"), 1LL}}));
}

// Three documents are open together: the item-supplier pairs of BEER and CRATE, and the item BEER.
// Ticking the flag on BEER must reach the first and leave the second alone, which shows that the
// item code decides who reacts.
TEST_F(ItemsHooksTest, TheSaleEmptyFlagLocksAndFreesThePurchaseEmptyTabOfTheItemsOpenSuppliers) {
    erp::DItemsSuppliers* beer = OpenItemSupplier("BEER");
    erp::DItemsSuppliers* crate = OpenItemSupplier("CRATE");
    ASSERT_TRUE(beer && crate);
    erp::DItems* item = OpenItem("BEER");
    ASSERT_TRUE(item->EditRecord());
    ASSERT_TRUE(SaleEmptyBox(item)->Click());
    // The bus is pumped before the tabs are checked, so that commands still queued after the click
    // have been delivered.
    CCommandBus::Get().Pump();
    EXPECT_FALSE(TabEnabled(beer, IDD_ANAGRAFICA_VUOTI_ACQ));
    EXPECT_TRUE(TabEnabled(crate, IDD_ANAGRAFICA_VUOTI_ACQ)) << "another item";
    // The second click unticks the flag, and the tab must open again without the item being saved.
    ASSERT_TRUE(SaleEmptyBox(item)->Click());
    CCommandBus::Get().Pump();
    EXPECT_TRUE(TabEnabled(beer, IDD_ANAGRAFICA_VUOTI_ACQ)) << "no longer a sale empty";
}

// BEER starts with the flag off: values locked, associations tab open. The first click turns both
// round, and the second must restore them and also clear what was entered in between.
TEST_F(ItemsHooksTest, ThePurchaseEmptyFlagOpensItsValuesAndUntickedResetsAndLocksThem) {
    erp::DItemsSuppliers* document = OpenItemSupplier("BEER");
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->EditRecord());
    CParsedCtrl* deposit = PurchaseEmpty(document, IDC_ACQ_DEPOSIT_VALUE);
    ASSERT_NE(deposit, nullptr);
    EXPECT_FALSE(deposit->IsEditable());
    EXPECT_TRUE(TabEnabled(document, IDD_ASSOCIAZIONE_VUOTI));

    ASSERT_TRUE(PurchaseEmpty(document, IDC_ACQ_IS_EMPTY)->Click());
    EXPECT_FALSE(TabEnabled(document, IDD_ASSOCIAZIONE_VUOTI));
    // The comma is the decimal sign, so the values are 1.5 and 0.8. Both values and all four kinds
    // are set away from their defaults here; otherwise the checks after the second click would
    // pass even without a reset.
    ASSERT_TRUE(deposit->SetUserValue("1,5"));
    ASSERT_TRUE(PurchaseEmpty(document, IDC_ACQ_MARKET_LIST_VALUE)->SetUserValue("0,8"));
    for (UINT flag : {IDC_ACQ_IS_DEPOSIT, IDC_ACQ_IS_BOM, IDC_ACQ_IS_PALLET, IDC_ACQ_IS_ONE_WAY})
        ASSERT_TRUE(PurchaseEmpty(document, flag)->Click()) << flag;

    ASSERT_TRUE(PurchaseEmpty(document, IDC_ACQ_IS_EMPTY)->Click());
    // Read from the open document before the save, so the reset is shown to come from the click
    // and not from saving.
    const cratestables::TAnagraficaVuotiAcq& row = *PurchaseEmptyRow(document);
    EXPECT_EQ(row.DepositValue, 0.0);
    EXPECT_EQ(row.MarketListValue, 0.0);
    EXPECT_FALSE(row.IsDeposit || row.IsBOM || row.IsPallet || row.IsOneWay);
    EXPECT_FALSE(deposit->IsEditable());
    EXPECT_FALSE(PurchaseEmpty(document, IDC_ACQ_IS_DEPOSIT)->IsEditable());
    EXPECT_TRUE(TabEnabled(document, IDD_ASSOCIAZIONE_VUOTI));
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Saved with the item-supplier row, with the item's description.
    EXPECT_EQ(Query("SELECT Empty, Supplier, IsEmpty, Description FROM QV_PurchaseEmpty WHERE "
                    "Empty = 'BEER'"),
              (Rows{{std::string("BEER"), std::string("S1"), 0LL, std::string("Item BEER")}}));
}

TEST_F(ItemsHooksTest, ASaleEmptyTickedAsPurchaseEmptyIsWarnedAndKeepsTheTick) {
    // BEER is made a sale empty in the table, with no item document open, so the warning has to
    // come from stored data.
    hubtables::TVuoti sale;
    sale.Empty = "BEER";
    sale.IsEmpty = true;
    InsertRecord(sale);
    erp::DItemsSuppliers* document = OpenItemSupplier("BEER");
    ASSERT_TRUE(document->EditRecord());
    MessageBoxScript script;
    // The expected text is registered before the click, because the box comes up while the click
    // is being handled.
    script.Expect(CDItemsSupplier::kAlsoSaleEmpty);
    ASSERT_TRUE(PurchaseEmpty(document, IDC_ACQ_IS_EMPTY)->Click());
    EXPECT_THAT(script.GetUnused(), ::testing::IsEmpty());
    // The warning does not take the tick back, and the associations tab closes as it does for a
    // tick without a warning.
    EXPECT_TRUE(PurchaseEmptyRow(document)->IsEmpty);
    EXPECT_FALSE(TabEnabled(document, IDD_ASSOCIAZIONE_VUOTI));
}

// One good row is entered first and stays in the grid while the bad rows are tried beside it. A
// refused save must therefore hold back the good row too.
TEST_F(ItemsHooksTest, AnAssociationNeedsItsEmptyAndAUnitOnceAndTakesTheEmptysData) {
    erp::DItemsSuppliers* document = OpenItemSupplier("BEER");
    ASSERT_TRUE(document->EditRecord());
    auto* grid = Control<CBodyEdit>(document, host::IDC_ITEMS_SUPPLIERS_TABS,
                                    IDD_ASSOCIAZIONE_VUOTI, IDC_ASSOCIAZIONE_GRID);
    ASSERT_NE(grid, nullptr);
    const int row = grid->AddRow();
    // The unit is checked when the cell is set, not at saving: KG is refused, while CT passes as a
    // comparable unit of BEER.
    EXPECT_FALSE(grid->SetCellValue(row, IDC_ASS_UOM, "KG")) << "not a unit of the item";
    ASSERT_TRUE(grid->SetCellValue(row, IDC_ASS_UOM, "CT"));
    {
        // The block ends the script with this attempt, so its expectation does not carry over to
        // the cells set next. BEER exists as an item but has no purchase-empty row, hence the "not
        // found".
        MessageBoxScript script;
        script.Expect("BEER: not found");
        EXPECT_FALSE(grid->SetCellValue(row, IDC_ASS_EMPTY, "BEER")) << "no purchase empty";
    }
    ASSERT_TRUE(grid->SetCellValue(row, IDC_ASS_EMPTY, "CRATE"));
    // The description was not typed: it comes from the purchase-empty row of CRATE.
    EXPECT_EQ(grid->GetCellText(row, IDC_ASS_DESCRIPTION), "Cassa");

    // Each case is an extra row and a part of the message that the save must give. NR without an
    // empty is stopped by OnCheckPrimaryKey. The second CT repeats the unit of the good row, which
    // GetDuplicateKeyPos names as the field that may not repeat; its message ends with the table
    // name.
    const struct {
        const char* what;
        const char* uom;
        const char* empty;
        const char* message;
    } refused[] = {
        {"no empty", "NR", "", "Il Campo Vuoto è obbligatorio"},
        {"a unit twice", "CT", "CRATE", "Chiave duplicata nel record QV_EmptyAssociation"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.what);
        const int extra = grid->AddRow();
        ASSERT_TRUE(grid->SetCellValue(extra, IDC_ASS_UOM, r.uom));
        // For the case without an empty the cell is left untouched, instead of having an empty
        // text typed into it.
        if (*r.empty) {
            ASSERT_TRUE(grid->SetCellValue(extra, IDC_ASS_EMPTY, r.empty));
        }
        EXPECT_FALSE(document->SaveRecord());
        EXPECT_NE(document->GetMessages()->ToString().find(r.message), std::string::npos)
            << document->GetMessages()->ToString();
        // Not even the good row is stored: the save is refused as a whole.
        EXPECT_TRUE(Query("SELECT * FROM QV_EmptyAssociation").empty());
        // The bad row is taken out again, so that the next case and the final save meet only the
        // good one.
        ASSERT_TRUE(grid->DeleteRow(extra));
    }
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    // Only the unit and the empty were typed. Item and supplier come from the master record, the
    // description and the pallet flag from CRATE.
    EXPECT_EQ(Query("SELECT Item, Supplier, UoM, Empty, Description, IsPallet FROM "
                    "QV_EmptyAssociation"),
              (Rows{{std::string("BEER"), std::string("S1"), std::string("CT"),
                     std::string("CRATE"), std::string("Cassa"), 1LL}}));
}

// Looks at one pallet control on each of the two documents, first with the setting on and then
// with it off.
TEST_F(ItemsHooksTest, PalletControlsOnlyWhileThePurchaseSideManagesPallets) {
    for (const bool pallets : {true, false}) {
        SCOPED_TRACE(pallets);
        // The setting is written before the documents are opened, and they are closed at the end
        // of the pass, so each pass opens them under its own value.
        company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET PalletManagement = ?",
                                        {DbValue(static_cast<long long>(pallets))});
        erp::DItemsSuppliers* itemSupplier = OpenItemSupplier("BEER");
        // A missing control comes back as null. Comparing that with the setting demands the
        // control when pallets are managed and its absence when they are not.
        EXPECT_EQ(PurchaseEmpty(itemSupplier, IDC_ACQ_IS_PALLET) != nullptr, pallets);
        erp::DItems* item = OpenItem("BEER");
        EXPECT_EQ(Control(item, erp::items_ids::IDC_ITEMS_TABS,
                          erp::items_ids::IDD_UNITS_OF_MEASURE, IDC_PALLET_RECEIPT) != nullptr,
                  pallets);
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(ItemsHooksTest, TheExciseTabFindsItsCodesAndEveryItemSavedGetsItsExciseRow) {
    // T1 is the only strip type stored, so T9 below is a code that cannot be found.
    cratestables::TTipiContrassegni type;
    type.TypeCode = "T1";
    type.Description = "Contrassegno birra";
    InsertRecord(type);
    erp::DItems* document = OpenItem("BEER");
    ASSERT_TRUE(document->EditRecord());
    const auto control = [&](UINT id) {
        return Control(document, erp::items_ids::IDC_ITEMS_TABS, IDD_ARTICOLI_ACCISA, id);
    };
    {
        MessageBoxScript script;
        script.Expect("T9: not found");
        EXPECT_FALSE(control(IDC_ACC_STRIP_TYPE)->SetUserValue("T9"));
    }
    // The code is typed in lower case, finds T1 and is stored as T1, as the query at the end
    // shows.
    ASSERT_TRUE(control(IDC_ACC_STRIP_TYPE)->SetUserValue("t1"));
    EXPECT_EQ(control(IDC_ACC_STRIP_TYPE_DESCRIPTION)->GetWindowText(), "Contrassegno birra");
    ASSERT_TRUE(control(IDC_ACC_IS_INLAND_DUTY)->Click());
    ASSERT_TRUE(document->SaveRecord()) << document->GetMessages()->ToString();
    AfxGetTbCmdManager()->CloseAllDocuments();
    // CRATE saved with nothing typed on the tab.
    erp::DItems* crate = OpenItem("CRATE");
    ASSERT_TRUE(crate->EditRecord());
    ASSERT_TRUE(crate->SaveRecord()) << crate->GetMessages()->ToString();
    // BEER keeps the tick and the code. CRATE has a row as well, holding 0 and an empty type, so
    // the excise row does not depend on the tab having been used.
    EXPECT_EQ(Query("SELECT Item, IsInlandDuty, StripType FROM QV_InlandDutyItems ORDER BY Item"),
              (Rows{{std::string("BEER"), 1LL, std::string("T1")},
                    {std::string("CRATE"), 0LL, std::string("")}}));
}

}  // namespace
