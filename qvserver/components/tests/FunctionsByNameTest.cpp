/*
 * Runs the exported functions two ways, by registered name through CFunctionCall and directly with
 * raw pointers, and compares both with the C++ object behind them. Calls that need a context pass
 * a handle: a valuation state object's, which lives from Create to Dispose, or an open document's.
 * A refused handle makes the call by name throw, while the raw export returns false, zero or null
 * and leaves its message in TbGetLastError. A null last error therefore tells an ordinary false or
 * zero from a failure. The raw calls also pin down who owns the strings and when arguments are
 * written back.
 */
#include <gtest/gtest.h>

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/CVuotiVenditeWoormFunction.h"
#include "qvserver/components/FunctionsByName.h"
#include "qvserver/components/OnReturnNetPrice.h"
#include "qvserver/components/tests/testgrid/TestGridRegistration.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CApplicationErrorException.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTMaster.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/FunctionRegistry.h"
#include "tbwoormviewer/WebServiceState.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using hubparts::CVuotiVenditeWoormFunction;

// The exports write dates back in this database text form, so the tests compare with it rather
// than with the text they passed in.
std::string Stored(const DataDate& date) {
    return std::get<std::string>(date.GetDbValue());
}

// A string argument the caller owns and frees.
struct Raw {
    // Calls get the address of this pointer and may put a new string in it, so the destructor
    // frees whatever it holds at the end, which need not be the string allocated here.
    TbString text;
    explicit Raw(const char* value) : text(TbStringAlloc(value)) {}
    ~Raw() { TbStringFree(text); }
    // A copy would hold the same pointer, and the string would be freed twice.
    Raw(const Raw&) = delete;
    Raw& operator=(const Raw&) = delete;
};

// CRATE: 10 on hand in storage S1 for customer C1 from March 2026; WINE priced at 6.00.
class FunctionsByNameTest : public ::testing::Test {
protected:
    void SetUp() override {
        erp::TItem crate;
        crate.Item = "CRATE";
        crate.BaseUoM = "NR";
        InsertRecord(crate);
        erp::TItem wine;
        wine.Item = "WINE";
        wine.BaseUoM = "PZ";
        wine.BasePrice = 6.00;
        wine.IsGood = true;
        InsertRecord(wine);
        erp::TItemsStorageQty row;
        // The tests ask for 31 March 2026, which falls in this year and period. With no movements
        // added, the opening 10 is the whole answer for S1 and C1, and S2, which has no row, gives
        // 0.
        row.FiscalYear = 2026;
        row.FiscalPeriod = 3;
        row.Item = "CRATE";
        row.Storage = "S1";
        row.Specificator = "C1";
        row.OpeningQty = 10.0;
        InsertRecord(row);
    }

    // Asks the raw export for customer C1's CRATE in one storage. The strings are made anew for
    // each call, because a successful call may replace them, and are freed only after the result
    // has been taken.
    static double OnHand(TbHandle state, const char* storage) {
        Raw date("2026-03-31 00:00:00"), item("CRATE"), st(storage), sp("C1");
        int unused = 0;
        // The export takes the enum as its plain unsigned value, so the DataEnum is unwrapped
        // here.
        unsigned type = DataEnum(erp::enums::SpecificatorCustomer).GetValue();
        return __VuotiVenditeValuation_OnHandToDateByStorage(
            AfxGetMainWindow(), state, &date.text, &unused, &item.text, &st.text, &type, &sp.text);
    }

    // As a member it is built before SetUp runs, which needs it there to insert the records.
    ModulesCompany company{"HubParts"};
};

TEST_F(FunctionsByNameTest, ExportsAreRegisteredUnderTheirNames) {
    // Functions are looked up by text, so a renamed export still compiles and links; this list is
    // what catches it.
    for (const char* name :
         {"__CDGrigliaVuoti_RapportoVuoti", "__CDGrigliaVuoti_RapportoVuotiPlus",
          "__CDGrigliaVuoti_RitornaDataRiferimento",
          "__CDGrigliaVuoti_RapportoVuotiInStorageCustomer",
          "__CDGrigliaVuoti_RapportoVuotiConStorico", "__CDGrigliaVuoti_DoPrintPDF",
          "__OnReturnNetPrice", "__VuotiStorageValuation_Create", "__VuotiStorageValuation_Dispose",
          "__VuotiVenditeValuation_OnHandToDateByStorage"}) {
        EXPECT_TRUE(CFunctionRegistry::Get().Exists(name)) << name;
    }
}

TEST_F(FunctionsByNameTest, NetPriceByNameAndByExportMatchTheDirectCall) {
    // DataDate takes day, month, year: this is 10 March 2026, the same day as the raw "2026-03-10"
    // below.
    DataDate date(10, 3, 2026);
    DataStr customer("NOBODY"), item("WINE"), discount("x");
    DataMon unitValue, netPrice, amount;
    // The direct call fills the last four arguments by reference, and their values are what both
    // other ways must return.
    const bool direct =
        hubparts::OnReturnNetPrice(date, customer, item, unitValue, discount, netPrice, amount);
    ASSERT_TRUE(direct);

    CFunctionCall call("__OnReturnNetPrice");
    // Positions follow the argument list: 0 date, 1 customer, 2 item, 3 unit value, 4 discount, 5
    // net price. Inputs go into the slots before Run and results are read from the same slots
    // after it.
    call.Param<DataDate>(0) = DataDate(10, 3, 2026);
    call.Param<DataStr>(1) = "NOBODY";
    call.Param<DataStr>(2) = "WINE";
    call.Param<DataStr>(4) = "x";
    call.Run();
    EXPECT_TRUE(bool(call.Result<DataBool>()));
    EXPECT_DOUBLE_EQ(call.Param<DataMon>(3), unitValue);
    EXPECT_EQ(call.Param<DataStr>(4).GetString(), discount.GetString());
    EXPECT_DOUBLE_EQ(call.Param<DataMon>(5), netPrice);

    Raw rawDate("2026-03-10"), rawCustomer("NOBODY"), rawItem("WINE"), rawDiscount("x");
    // Only the address is kept, to see whether the call replaced the string. It must not be read
    // after the call.
    const TbString givenItem = rawItem.text;
    double rawUnit = 0, rawNet = 0, rawAmount = 0;
    EXPECT_TRUE(__OnReturnNetPrice(AfxGetMainWindow(), &rawDate.text, &rawCustomer.text,
                                   &rawItem.text, &rawUnit, &rawDiscount.text, &rawNet,
                                   &rawAmount));
    EXPECT_EQ(TbGetLastError(), nullptr);
    EXPECT_DOUBLE_EQ(rawUnit, unitValue);
    EXPECT_EQ(std::string(rawDiscount.text), discount.GetString());
    EXPECT_DOUBLE_EQ(rawNet, netPrice);
    EXPECT_DOUBLE_EQ(rawAmount, amount);
    // Every pointer comes back written, in the stored form, as a new string.
    EXPECT_EQ(std::string(rawDate.text), Stored(date));
    // This compares addresses and the next check compares text: the item is only an input, yet it
    // too comes back as a new string with the same content.
    EXPECT_NE(rawItem.text, givenItem);
    EXPECT_STREQ(rawItem.text, "WINE");
}

TEST_F(FunctionsByNameTest, ValuationLivesFromCreateToDisposeAndMatchesTheDirectCall) {
    const TbHandle state = __VuotiStorageValuation_Create(AfxGetMainWindow());
    ASSERT_NE(state, 0u);
    EXPECT_TRUE(AfxExistWebServiceStateObject(state));
    // The handle must lead to an object of this very class, since the valuation export refuses a
    // live handle of another one.
    ASSERT_NE(dynamic_cast<CVuotiVenditeWoormFunction*>(CContextHandles::Find(state)), nullptr);

    // A second object, independent of the one behind the handle, supplies the expected value.
    CVuotiVenditeWoormFunction direct;
    DataDate date(31, 3, 2026);
    DataInt unused;
    DataStr item("CRATE"), storage("S1"), specificator("C1");
    DataEnum type(erp::enums::SpecificatorCustomer);
    const double expected =
        direct.OnHandToDateForStorage(date, unused, item, storage, type, specificator).GetValue();
    // Fixes the figure itself. Without it, two zeros from a failed setup would agree and the
    // comparisons below would still pass.
    EXPECT_DOUBLE_EQ(expected, 10.0);

    EXPECT_DOUBLE_EQ(OnHand(state, "S1"), expected);
    EXPECT_EQ(TbGetLastError(), nullptr);
    EXPECT_DOUBLE_EQ(OnHand(state, "S2"), 0.0);  // the same object answers again
    CFunctionCall call("__VuotiVenditeValuation_OnHandToDateByStorage", TB_NO_WINDOW, state);
    // Slot 1, the integer the direct call names unused, is left unset; the answer has to be the
    // same without it.
    call.Param<DataDate>(0) = date;
    call.Param<DataStr>(2) = "CRATE";
    call.Param<DataStr>(3) = "S1";
    call.Param<DataEnum>(4) = type;
    call.Param<DataStr>(5) = "C1";
    call.Run();
    EXPECT_DOUBLE_EQ(call.Result<DataQty>(), expected);

    EXPECT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), state));
    EXPECT_FALSE(AfxExistWebServiceStateObject(state));
    // The handle no longer leads to an object, so a second Dispose answers false, but this is not
    // reported as an error.
    EXPECT_FALSE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), state));
    EXPECT_EQ(TbGetLastError(), nullptr);
}

// Covers three kinds of bad handle: one whose object is disposed of, one whose object lives but
// has another class, and zero.
TEST_F(FunctionsByNameTest, ARefusedHandleAnswersTheErrorAndLeavesTheArgumentsAlone) {
    const TbHandle stale = __VuotiStorageValuation_Create(AfxGetMainWindow());
    ASSERT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), stale));
    // Another library's state object is neither valued nor disposed of here.
    const TbHandle foreign = AfxAddWebServiceStateObject(new CObject);
    for (const TbHandle handle : {stale, foreign, TbHandle{0}}) {
        Raw date("2026-03-31"), item("CRATE");
        const TbString given = date.text;
        // Values other than zero, so that a refused call that cleared or rewrote its arguments
        // would show.
        int unused = 7;
        unsigned type = 5;
        Raw st("S1"), sp("C1");
        EXPECT_EQ(__VuotiVenditeValuation_OnHandToDateByStorage(AfxGetMainWindow(), handle,
                                                                &date.text, &unused, &item.text,
                                                                &st.text, &type, &sp.text),
                  0.0);
        // The returned 0.0 is also the honest answer for an empty holding, so the caller can
        // recognise the refusal only by this message.
        ASSERT_NE(TbGetLastError(), nullptr);
        EXPECT_STREQ(TbGetLastError(), "Invalid context object: CVuotiVenditeWoormFunction");
        // A successful call puts a new string here, so an unchanged address shows that the refusal
        // comes before anything is written back.
        EXPECT_EQ(date.text, given);
        EXPECT_STREQ(date.text, "2026-03-31");
        EXPECT_EQ(unused, 7);
        EXPECT_EQ(type, 5u);
    }
    EXPECT_FALSE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), foreign));
    EXPECT_TRUE(AfxExistWebServiceStateObject(foreign));
    // Dispose left the object registered, so the test takes it out itself.
    EXPECT_TRUE(AfxRemoveWebServiceStateObject(foreign, true));
}

TEST_F(FunctionsByNameTest, AReadFailureIsAnErrorNotAZeroOnHand) {
    const TbHandle state = __VuotiStorageValuation_Create(AfxGetMainWindow());
    // Shows that the handle and the data work before the table goes, so the later zero can only
    // come from the failed read.
    ASSERT_DOUBLE_EQ(OnHand(state, "S1"), 10.0);
    company.GetConnection().Execute("DROP TABLE ERP_InventoryEntries");
    // The same handle and arguments gave 10 a moment ago: the quantity is read again at each call,
    // not remembered by the state object.
    EXPECT_EQ(OnHand(state, "S1"), 0.0);
    ASSERT_NE(TbGetLastError(), nullptr);
    EXPECT_NE(std::string(TbGetLastError()).find("ERP_InventoryEntries"), std::string::npos);
    // A failed read does not end the state object; it must still be disposed of.
    EXPECT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), state));
}

// The functions whose context is a document. The refusal test and the test without a grid both
// loop over this list, so a name added here is covered by both.
const char* const kGridFunctions[] = {
    "__CDGrigliaVuoti_RapportoVuoti",           "__CDGrigliaVuoti_RapportoVuotiPlus",
    "__CDGrigliaVuoti_RitornaDataRiferimento",  "__CDGrigliaVuoti_RapportoVuotiInStorageCustomer",
    "__CDGrigliaVuoti_RapportoVuotiConStorico", "__CDGrigliaVuoti_DoPrintPDF"};
constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";

// The raw arguments of __CDGrigliaVuoti_RapportoVuoti, with values a call must not lose.
struct RapportoArgs {
    // The text and the numbers 1 to 5 all differ, so a value that is cleared or lands in its
    // neighbour's place shows.
    Raw container{"KEEP"};
    double delivered = 1, returned = 2, balance = 3, deposit = 4, marketList = 5;

    bool Call(TbHandle document, int row) {
        return __CDGrigliaVuoti_RapportoVuoti(AfxGetMainWindow(), document, row, &container.text,
                                              &delivered, &returned, &balance, &deposit,
                                              &marketList);
    }
    // Compares the text and not the address, so it also holds after a call that writes everything
    // back with the string as a new copy.
    bool Untouched() const {
        return std::string(container.text) == "KEEP" && delivered == 1 && returned == 2 &&
               balance == 3 && deposit == 4 && marketList == 5;
    }
};

TEST_F(FunctionsByNameTest, GridFunctionsRefuseAContextThatIsNoLiveDocument) {
    CAbstractFormDoc* closed = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(closed, nullptr);
    // The handle must be read while the document is open; after CloseDocument the pointer may not
    // be used.
    const TbHandle stale = closed->GetContextHandle();
    AfxGetTbCmdManager()->CloseDocument(closed);
    const TbHandle valuation = __VuotiStorageValuation_Create(AfxGetMainWindow());
    // The valuation handle is live, which shows that the class behind a handle is checked and not
    // just its existence.
    for (const TbHandle handle : {stale, valuation, TbHandle{0}}) {
        for (const char* name : kGridFunctions) {
            CFunctionCall call(name, TB_NO_WINDOW, handle);
            try {
                call.Run();
                // Reached only if Run returns. The try block is used instead of EXPECT_THROW so
                // that the message can be checked too.
                ADD_FAILURE() << name << " ran";
            } catch (const CApplicationErrorException& e) {
                EXPECT_STREQ(e.what(), "Invalid context object: CDGrigliaVuoti") << name;
            }
        }
        RapportoArgs args;
        const TbString given = args.container.text;
        EXPECT_FALSE(args.Call(handle, 1));
        EXPECT_STREQ(TbGetLastError(), "Invalid context object: CDGrigliaVuoti");
        EXPECT_EQ(args.container.text, given);
        EXPECT_TRUE(args.Untouched());
        EXPECT_EQ(__CDGrigliaVuoti_RitornaDataRiferimento(AfxGetMainWindow(), handle), nullptr);
    }
    // And a document is no valuation state object.
    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(note, nullptr);
    CFunctionCall onHand("__VuotiVenditeValuation_OnHandToDateByStorage", TB_NO_WINDOW,
                         note->GetContextHandle());
    EXPECT_THROW(onHand.Run(), CApplicationErrorException);
    EXPECT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), valuation));
    AfxGetTbCmdManager()->CloseAllDocuments();
}

TEST_F(FunctionsByNameTest, ADocumentWithoutAGridAnswersAsAGridWithoutRows) {
    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(note, nullptr);
    // No TestGridRegistration is made in this test, so the note opens without the client document
    // that holds the grid.
    ASSERT_EQ(note->GetClientDoc(RUNTIME_CLASS(hubparts::CDGrigliaVuoti)), nullptr);
    const TbHandle document = note->GetContextHandle();
    for (const char* name : kGridFunctions) {
        CFunctionCall call(name, TB_NO_WINDOW, document);
        call.Run();
        EXPECT_TRUE(call.GetReturnValue().IsEmpty()) << name;
    }
    RapportoArgs args;
    const TbString given = args.container.text;
    EXPECT_FALSE(args.Call(document, 1));
    // The same false as for a refused handle, but with no error: the context is good and there is
    // simply no row 1.
    EXPECT_EQ(TbGetLastError(), nullptr);
    // Written back as they came, the string as a new copy.
    EXPECT_NE(args.container.text, given);
    EXPECT_TRUE(args.Untouched());
    const TbString date = __CDGrigliaVuoti_RitornaDataRiferimento(AfxGetMainWindow(), document);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(std::string(date), Stored(DataDate()));
    // A string returned by an export belongs to the caller, who has to free it.
    TbStringFree(date);
    EXPECT_FALSE(__CDGrigliaVuoti_DoPrintPDF(AfxGetMainWindow(), document));
    AfxGetTbCmdManager()->CloseAllDocuments();
}

TEST_F(FunctionsByNameTest, OnADeliveryNoteWithTheGridTheyAnswerAsTheGrid) {
    // Has to be in place before RunDocument, because the note gets its grid as it opens; without
    // it the note has none, as in the test above.
    const hubparts::testgrid::TestGridRegistration grids;
    hubtables::TCalicoreDefault parameters;
    parameters.RicostruzioneVuoti = true;
    parameters.EmptyStorage = "S1";
    InsertRecord(parameters);
    hubtables::TVuoti vuoto;
    vuoto.Empty = "CRATE";
    vuoto.IsEmpty = true;
    vuoto.Description = "Crate 12";
    InsertRecord(vuoto);
    erp::TSaleDoc header;
    header.SaleDocId = 1;
    header.CustSupp = "C1";
    header.DocumentDate = DataDate(10, 3, 2026);
    InsertRecord(header);
    hubtables::TGrigliaVuotiDetail row;
    // Document 1 ties the row to the header above, and the same number is used as the key for
    // browsing below.
    row.Document_Id = 1;
    row.DocType = DataEnum(erp::enums::SaleDocDeliveryNote);
    row.Line = 1;
    row.Empty = "CRATE";
    row.TotalDeliveredQty = 5;
    row.TotalReturnedQty = 1;
    row.DepositValue = 2;
    row.MarketListValue = 0.5;
    InsertRecord(row);

    CAbstractFormDoc* note = AfxGetTbCmdManager()->RunDocument(kDeliveryNotes);
    ASSERT_NE(note, nullptr);
    auto* grid = dynamic_cast<hubparts::CDGrigliaVuoti*>(
        note->GetClientDoc(RUNTIME_CLASS(hubparts::CDGrigliaVuoti)));
    ASSERT_NE(grid, nullptr);
    // Browsing starts from the key in the master record, so the number is set there first and
    // BrowseRecord then loads the note with its grid rows.
    dynamic_cast<erp::TSaleDoc*>(note->GetMaster()->GetRecord())->SaleDocId = 1;
    ASSERT_TRUE(note->BrowseRecord());
    const TbHandle document = note->GetContextHandle();

    RapportoArgs first;
    // Rows count from 1: row 1 is the only one inserted, with 5 delivered, 1 returned and a
    // deposit of 2.
    ASSERT_TRUE(first.Call(document, 1)) << TbGetLastError();
    EXPECT_STREQ(first.container.text, "CRATE");
    EXPECT_DOUBLE_EQ(first.delivered, 5);
    EXPECT_DOUBLE_EQ(first.returned, 1);
    EXPECT_DOUBLE_EQ(first.deposit, 2);
    RapportoArgs past;
    // Row 2 is past the end, which gives false without an error, so a caller can count upwards
    // until the first false.
    EXPECT_FALSE(past.Call(document, 2));
    EXPECT_EQ(TbGetLastError(), nullptr);

    // Each function by name answers what the grid answers.
    DataStr container, description;
    DataQty inventory, delivered, returned, docDelivered, docReturned, balance;
    DataMon deposit, marketList;
    const bool plus = grid->RapportoVuotiPlus(1, container, description, delivered, returned,
                                              balance, deposit, marketList);
    CFunctionCall byName("__CDGrigliaVuoti_RapportoVuotiPlus", TB_NO_WINDOW, document);
    // Only the row number is an input; the other slots are filled by the call. The row takes slot
    // 0, so container is 1, description 2, delivered 3, returned 4 and balance 5.
    byName.Param<DataInt>(0) = 1;
    byName.Run();
    EXPECT_EQ(bool(byName.Result<DataBool>()), plus);
    EXPECT_EQ(byName.Param<DataStr>(2).GetString(), "Crate 12");
    // Has to come before the next direct call, which writes its own result into the same balance
    // variable.
    EXPECT_DOUBLE_EQ(byName.Param<DataQty>(5), balance);

    const bool inStorage = grid->RapportoVuotiInStorageCustomer(
        1, container, description, inventory, delivered, returned, balance);
    CFunctionCall storage("__CDGrigliaVuoti_RapportoVuotiInStorageCustomer", TB_NO_WINDOW,
                          document);
    storage.Param<DataInt>(0) = 1;
    storage.Run();
    EXPECT_EQ(bool(storage.Result<DataBool>()), inStorage);

    const bool history =
        grid->RapportoVuotiConStorico(1, container, description, inventory, delivered, returned,
                                      docDelivered, docReturned, balance, deposit, marketList);
    CFunctionCall storico("__CDGrigliaVuoti_RapportoVuotiConStorico", TB_NO_WINDOW, document);
    storico.Param<DataInt>(0) = 1;
    storico.Run();
    EXPECT_EQ(bool(storico.Result<DataBool>()), history);
    // The longer argument list moves the balance: after the row come container, description,
    // inventory, two quantities and two document quantities, which puts it in slot 8.
    EXPECT_DOUBLE_EQ(storico.Param<DataQty>(8), balance);

    const TbString date = __CDGrigliaVuoti_RitornaDataRiferimento(AfxGetMainWindow(), document);
    ASSERT_NE(date, nullptr);
    EXPECT_EQ(std::string(date), Stored(grid->RitornaDataRiferimento()));
    TbStringFree(date);
    // The test does not ask whether printing succeeds, only that the export gives the grid's own
    // answer.
    const bool pdf = grid->DoPrintPDF();
    EXPECT_EQ(__CDGrigliaVuoti_DoPrintPDF(AfxGetMainWindow(), document), pdf);
    AfxGetTbCmdManager()->CloseAllDocuments();
}

}  // namespace
