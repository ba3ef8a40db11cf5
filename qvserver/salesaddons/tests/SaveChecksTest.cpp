// The checks before a sales document's save: the deposit line, the stamp duty on the deposit
// total, collection charges of negative documents, returns above the customer's stock and
// the rebuild guard.
#include <string>

#include "SalesGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TChartOfAccounts.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/salesaddons/CDScadenze.h"
#include "tbgeneric/StrUtil.h"

namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The tests fill a document, save it through the same call the application uses, and compare the
// stored rows and the messages with what the checks should have done. NewDocument and Save pass
// the current document and its id to the query helpers through two members, so the helpers speak
// of the last document saved. Many tests edit and save a second time, because a check that adds a
// line or a charge must recognise its own earlier work and replace it, not add to it. Each case
// closes its document before the next one opens.
class SaveChecksTest : public SalesGridFixture {
protected:
    // Deposits are switched on here for the whole class, with CAUZ as the item of the deposit
    // line. Tests about other checks therefore also find deposit lines on their invoices whenever
    // a line involves a container.
    void SetUp() override {
        SalesGridFixture::SetUp();
        AddItem("CAUZ", "NR");
        SetParameter("AutomaticDeposit", "1");
        SetParameter("DepositItem", std::string("CAUZ"));
    }
    erp::DSaleDoc* NewDocument(const std::string& ns, const std::vector<Line>& lines) {
        document = OpenBackGround(ns);
        EXPECT_NE(document, nullptr);
        if (document) Fill(document, lines);
        return document;
    }
    // The id is taken over only after a successful save. After a refused one it still names the
    // document saved before, so the query helpers must not be used to look at the refused
    // document.
    bool Save() {
        const bool saved = document->ADMSaveDocument();
        if (saved)
            id =
                static_cast<long long>(static_cast<std::int32_t>(document->GetHeader()->SaleDocId));
        return saved;
    }
    // "type item amount" of each stored line of the document.
    std::vector<std::string> StoredLines() {
        std::vector<std::string> lines;
        for (const auto& r : Query("SELECT LineType, Item, TaxableAmount FROM ERP_SaleDocDetail "
                                   "WHERE SaleDocId = " +
                                   std::to_string(id) + " ORDER BY Line"))
            lines.push_back(std::to_string(std::get<long long>(r[0]) & 0xFFFF) + " " +
                            std::get<std::string>(r[1]) + " " +
                            cwsprintf("%.2f", std::get<double>(r[2])));
        return lines;
    }
    // Reads the first row without looking whether there is one, so it may be called only after a
    // save that stored the summary.
    double Stamps() {
        return std::get<double>(
            Query("SELECT StampsCharges FROM ERP_SaleDocSummary WHERE SaleDocId = " +
                  std::to_string(id))[0][0]);
    }
    // Inserts a row and does not update one, so the tests that loop empty QV_CustomerInfo before
    // they call it again.
    static void DisableDeposits(const char* customer) {
        hubtables::TCustomerInfo info;
        info.Customer = customer;
        info.DisableDeposit = true;
        Insert(info);
    }
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    // Opened and closed through the manager. After CloseAllDocuments it must not be used until
    // NewDocument has set it again.
    erp::DSaleDoc* document = nullptr;
    long long id = 0;
};

// Each CT of BEER is worth 2.00 and carries 1.50 of deposit, so 5 give 10.00 and 7.50, and 4 give
// 8.00 and 6.00. The deposit comes as two lines, a blank description and the CAUZ line. Delivery
// notes and returns get neither, nor do lines in PZ, which involve no container, nor customers
// with deposits disabled.
TEST_F(SaveChecksTest, TheDepositLineIsWrittenOnInvoicesReceiptsAndCreditNotesOnly) {
    const struct {
        const char* name;
        const char* ns;
        Line line;
        bool disabledCustomer;
        std::vector<std::string> lines;
    } cases[] = {
        {"invoice",
         kInvoices,
         {"BEER", "CT", 5},
         false,
         {"3 BEER 10.00", "4  0.00", "2 CAUZ 7.50"}},
        {"receipt",
         kReceipts,
         {"BEER", "CT", 5},
         false,
         {"3 BEER 10.00", "4  0.00", "2 CAUZ 7.50"}},
        {"accompanying invoice",
         kAccInvoices,
         {"BEER", "CT", 5},
         false,
         {"3 BEER 10.00", "4  0.00", "2 CAUZ 7.50"}},
        {"credit note",
         kCreditNotes,
         {"BEER", "CT", 4},
         false,
         {"3 BEER 8.00", "4  0.00", "2 CAUZ 6.00"}},
        {"delivery note", kDeliveryNotes, {"BEER", "CT", 5}, false, {"3 BEER 10.00"}},
        {"return from customer", kReturns, {"BEER", "CT", 5}, false, {"3 BEER 10.00"}},
        {"no container", kInvoices, {"BEER", "PZ", 5}, false, {"3 BEER 10.00"}},
        {"customer without deposits", kInvoices, {"BEER", "CT", 5}, true, {"3 BEER 10.00"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The disabling row must not outlive its case, or the later cases would lose their deposit
        // as well.
        company.GetConnection().Execute("DELETE FROM QV_CustomerInfo");
        if (c.disabledCustomer) DisableDeposits("C1");
        NewDocument(c.ns, {c.line});
        ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
        EXPECT_EQ(StoredLines(), c.lines);
        // A later save rewrites the line it wrote.
        ASSERT_TRUE(document->ADMEditDocument());
        ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
        EXPECT_EQ(StoredLines(), c.lines);
        manager().CloseAllDocuments();
    }
}

TEST_F(SaveChecksTest, TheDepositLineFollowsTheTotalAndGoesWithIt) {
    NewDocument(kInvoices, {{"BEER", "CT", 5}});
    ASSERT_TRUE(Save());
    ASSERT_TRUE(document->ADMEditDocument());
    // Only the quantity of the goods line changes. The stored deposit of 7.50 has to be worked out
    // again as 10 times 1.50, which is 15.00, and must not be kept or added to.
    document->GetLinesDBT()->GetDetail(0)->Qty = 10;
    ASSERT_TRUE(Save());
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"3 BEER 20.00", "4  0.00", "2 CAUZ 15.00"}));
    // Two deposit lines go together when no container is left, and the blank description line
    // written with the first: the invoice is as one entered without containers.
    ASSERT_TRUE(document->ADMEditDocument());
    Line deposit{"CAUZ", "NR", 1};
    // A second deposit line as a user could type it, so that the removal has to find every line of
    // the deposit item and not just the one the save wrote.
    AddLine(document, deposit)->UnitValue = 1;
    // Pieces involve no container, so the deposit falls to nothing. The goods stay at 20.00
    // because BEER costs 2.00 per unit of quantity in either unit of measure.
    document->GetLinesDBT()->GetDetail(0)->UoM = "PZ";
    ASSERT_TRUE(Save());
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"3 BEER 20.00"}));
}

// The offset account comes from the customer's own record and goes on the CAUZ line alone.
// PrintDepositLine sets NoPrint on both lines of the deposit, whereas DepositStatistics changes
// InStatistics on the CAUZ line only: the blank line keeps 1 with the option on or off. The goods
// line is untouched by either.
TEST_F(SaveChecksTest, TheDepositLinesTakeTheOffsetAccountAndThePrintAndStatisticsOptions) {
    erp::TChartOfAccounts account;
    account.Account = "2050";
    Insert(account);
    hubtables::TCustomerInfo info;
    info.Customer = "C1";
    info.DepositOffset = "2050";
    Insert(info);
    for (const bool options : {false, true}) {
        SCOPED_TRACE(options ? "options on" : "options off");
        SetParameter("PrintDepositLine", options ? "1" : "0");
        SetParameter("DepositStatistics", options ? "1" : "0");
        NewDocument(kInvoices, {{"BEER", "CT", 5}});
        ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
        const long long flag = options ? 1 : 0;
        EXPECT_EQ(Query("SELECT Item, OffsetAccount, NoPrint, InStatistics FROM "
                        "ERP_SaleDocDetail WHERE SaleDocId = " +
                        std::to_string(id) + " ORDER BY Line"),
                  (std::vector<std::vector<DbValue>>{
                      {std::string("BEER"), std::string(""), 0LL, 1LL},
                      {std::string(""), std::string(""), flag, 1LL},
                      {std::string("CAUZ"), std::string("2050"), flag, flag}}));
        manager().CloseAllDocuments();
    }
}

// A missing setup value must not stop the user's work: the save succeeds, the message tells what
// is missing, and neither the deposit line nor its blank description line is written.
TEST_F(SaveChecksTest, AMissingDepositItemIsSaidAndTheDocumentSavedWithoutDeposit) {
    SetParameter("DepositItem", std::string(""));
    NewDocument(kInvoices, {{"BEER", "CT", 5}});
    ASSERT_TRUE(Save());
    EXPECT_THAT(document->GetMessages()->ToString(),
                HasSubstr("Manca l'articolo legato alle cauzioni nei parametri"));
    EXPECT_EQ(StoredLines(), (std::vector<std::string>{"3 BEER 10.00"}));
}

// The duty of 2.00 is charged when the deposit total passes the limit of 77.47. Ten KG of BEER
// make 100 and pay, five make 50 and do not. Sixty crates taken back at 1.50 make 90 in the
// customer's favour and pay through the debit limit. Receipts stay free although they do carry a
// deposit line, so the two rules have separate lists of document types.
TEST_F(SaveChecksTest, TheStampDutyGoesOnLargeDepositTotalsOfInvoices) {
    SetParameter("CalcDepositStamps", "1");
    SetParameter("DepositStampsCharges", 2.0);
    SetParameter("CreditAmount", 77.47);
    // Typed without its sign: the limit is read by its size.
    SetParameter("DebitAmount", 77.47);
    const struct {
        const char* name;
        const char* ns;
        Line line;
        bool disabledCustomer;
        double stamps;
    } cases[] = {
        {"100 of kegs", kInvoices, {"BEER", "KG", 10}, false, 2.0},
        {"50 of kegs", kInvoices, {"BEER", "KG", 5}, false, 0.0},
        {"90 of crates taken back", kInvoices, {"RESO", "CT", 60}, false, 2.0},
        {"accompanying invoice", kAccInvoices, {"BEER", "KG", 10}, false, 2.0},
        {"credit note", kCreditNotes, {"BEER", "KG", 10}, false, 2.0},
        {"receipt", kReceipts, {"BEER", "KG", 10}, false, 0.0},
        {"delivery note", kDeliveryNotes, {"BEER", "KG", 10}, false, 0.0},
        {"customer without deposits", kInvoices, {"BEER", "KG", 10}, true, 0.0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        company.GetConnection().Execute("DELETE FROM QV_CustomerInfo");
        if (c.disabledCustomer) DisableDeposits("C1");
        NewDocument(c.ns, {c.line});
        ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
        EXPECT_DOUBLE_EQ(Stamps(), c.stamps);
        // The second save finds the duty already in the summary. It must come out as 2.00 again,
        // not 4.00, and a document without duty must still have none.
        ASSERT_TRUE(document->ADMEditDocument());
        ASSERT_TRUE(Save());
        EXPECT_DOUBLE_EQ(Stamps(), c.stamps) << "saved again";
        manager().CloseAllDocuments();
    }
}

// The summary holds a single stamp amount for the deposit's duty and for what the user types, so
// the check has to know which part is its own. The steps build on each other: a refused save, a
// good one, a total below the limit, then a typed amount.
TEST_F(SaveChecksTest, OnlyTheDepositsStampDutyIsTakenBackOut) {
    SetParameter("CalcDepositStamps", "1");
    SetParameter("DepositStampsCharges", 2.0);
    SetParameter("CreditAmount", 77.47);
    SetParameter("PostBookInvReturn", "1");
    // A crate back from a customer who holds none refuses the save of an invoice that posts it.
    NewDocument(kInvoices, {{"BEER", "KG", 10}, {"RESO", "CT", 1}});
    // With this reason the invoice posts its returns, which is what lets the stock check refuse
    // it.
    document->GetHeader()->InventoryReason = "VEN";
    EXPECT_FALSE(Save());
    // The refused save kept the charge in the document: the next one does not add it twice.
    document->GetLinesDBT()->DeleteRecord(1);
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_DOUBLE_EQ(Stamps(), 2.0);
    ASSERT_TRUE(document->ADMEditDocument());
    // Five KG make 50 of deposit, below the limit of 77.47, so the duty charged before has to be
    // taken off again.
    document->GetLinesDBT()->GetDetail(0)->Qty = 5;
    ASSERT_TRUE(Save());
    EXPECT_DOUBLE_EQ(Stamps(), 0.0);
    // Stamp duty typed by the user is not the deposit's.
    ASSERT_TRUE(document->ADMEditDocument());
    // Typed while the deposit's own duty is zero. Two saves follow, the second on the document
    // opened for editing again, because at that point the amount could be mistaken for one the
    // check had added.
    document->GetSummary()->StampsCharges = 3.0;
    ASSERT_TRUE(Save());
    ASSERT_TRUE(document->ADMEditDocument());
    ASSERT_TRUE(Save());
    EXPECT_DOUBLE_EQ(Stamps(), 3.0);
}

// The charge is dropped by document type and by sign together. The same 3.00 stays on an invoice
// of five pieces and goes from one of minus five, while delivery notes and returns keep it even
// when negative. The lines are in PZ, so no deposit has a part in the total.
TEST_F(SaveChecksTest, NegativeDocumentsLoseTheirCollectionCharges) {
    const struct {
        const char* ns;
        double qty;
        double charges;
    } cases[] = {{kInvoices, -5, 0.0}, {kInvoices, 5, 3.0},     {kCreditNotes, -5, 0.0},
                 {kReceipts, -5, 0.0}, {kAccInvoices, -5, 0.0}, {kDeliveryNotes, -5, 3.0},
                 {kReturns, -5, 3.0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.ns) + " " + std::to_string(c.qty));
        NewDocument(c.ns, {{"BEER", "PZ", c.qty}});
        document->GetSummary()->CollectionCharges = 3.0;
        ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
        EXPECT_DOUBLE_EQ(std::get<double>(Query(
                             "SELECT CollectionCharges FROM ERP_SaleDocSummary WHERE SaleDocId = " +
                             std::to_string(id))[0][0]),
                         c.charges);
        manager().CloseAllDocuments();
    }
}

// PostBookInvReturn decides whether the save is refused, MsgBookInvReturn whether a warning is
// shown. A refusal cannot be silenced: the second case asks for no message and still expects the
// error, since the user would otherwise not learn why nothing was saved.
TEST_F(SaveChecksTest, ReturnsAboveTheCustomersStockAreRefusedOrWarned) {
    PostEmpties();
    DeliverCrates(4);
    const struct {
        bool refuse;
        bool noMessage;
        bool saved;
        const char* level;
    } cases[] = {{true, false, false, "error"},
                 {true, true, false, "error"},
                 {false, false, true, "warning"},
                 {false, true, true, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.refuse ? "refused" : "allowed") +
                     (c.noMessage ? " silently" : ""));
        SetParameter("PostBookInvReturn", c.refuse ? "1" : "0");
        SetParameter("MsgBookInvReturn", c.noMessage ? "1" : "0");
        // Taken before the document exists and compared after a refusal, so that a stock row
        // created during the checks and then left behind would show up.
        const auto before = Query("SELECT * FROM ERP_ItemsStorageQty");
        // Five crates back against a stock of four, by a return that posts them; the keg has
        // no stock row yet.
        NewDocument(kReturns, {{"BEER", "CT", 5}, {"BEER", "KG", 1}});
        document->GetHeader()->InventoryReason = "VEN";
        EXPECT_EQ(Save(), c.saved);
        const std::string messages = document->GetMessages()->ToString();
        if (*c.level) {
            EXPECT_THAT(messages, HasSubstr("CRATE: quantità di resi dal Cliente = 5"));
            EXPECT_THAT(messages, HasSubstr("superiore alla giacenza = 4"));
            // The wording is the same for both levels, so error and warning are told apart here.
            // The text in the level column serves only to say whether a message is expected.
            EXPECT_EQ(document->GetMessages()->ErrorFound(), c.refuse);
        } else {
            EXPECT_THAT(messages, Not(HasSubstr("superiore alla giacenza")));
        }
        if (!c.saved) {
            // Refused: not even the keg's stock row is left behind.
            EXPECT_EQ(Query("SELECT * FROM ERP_ItemsStorageQty"), before);
            EXPECT_EQ(Count("ERP_SaleDoc"), 1) << "the delivery note alone";
        } else {
            EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_ItemsStorageQty WHERE FiscalPeriod = 3"),
                      (std::vector<std::vector<DbValue>>{{2LL}}))
                << "the keg's row is made for the save";
        }
        manager().CloseAllDocuments();
        // The accepted cases create the keg's row. It is deleted so that the next case again
        // starts with a container that has no stock row.
        company.GetConnection().Execute("DELETE FROM ERP_ItemsStorageQty WHERE Item = 'KEG'");
    }
}

// The guard refuses the save as a whole. Neither the document nor its lines, the stock or the
// empties movements may keep a row, since quantities worked out before the rebuild would not be
// reliable.
TEST_F(SaveChecksTest, NoSaveWhileTheEmptiesRebuildHasNotRun) {
    SetParameter("RicostruzioneVuoti", "0");
    NewDocument(kInvoices, {{"BEER", "CT", 5}});
    EXPECT_FALSE(Save());
    EXPECT_TRUE(document->GetMessages()->ErrorFound());
    EXPECT_THAT(document->GetMessages()->ToString(), HasSubstr("Ricostruzione Vuoti"));
    for (const char* table : {"ERP_SaleDoc", "ERP_SaleDocDetail", "ERP_ItemsStorageQty",
                              "QV_SaleEmptyMov", "QV_SaleEmptyMovDetail"})
        EXPECT_EQ(Count(table), 0) << table;
}

// Once a note is marked as invoiced, its empties grid must no longer follow the lines. The
// quantity goes from 5 to 9 and the save succeeds, yet the stored movement still says 5, the
// figure from the first save.
TEST_F(SaveChecksTest, ADocumentAlreadyInvoicedSavesWithItsGridAsItWas) {
    NewDocument(kDeliveryNotes, {{"BEER", "CT", 5}});
    ASSERT_TRUE(Save());
    ASSERT_TRUE(document->ADMEditDocument());
    document->GetHeader()->Invoiced = true;
    document->GetLinesDBT()->GetDetail(0)->Qty = 9;
    // The lines are information: the document's return to browse mode clears them.
    EXPECT_TRUE(GridOf(document)->OnBeforeOkTransaction());
    EXPECT_THAT(document->GetMessages()->ToString(),
                HasSubstr("Il Documento è già riepilogato in fattura"));
    ASSERT_TRUE(Save());
    // There is no filter on the document, which works because this test stores just one note with
    // one container row.
    EXPECT_DOUBLE_EQ(
        std::get<double>(Query("SELECT TotalDeliveredQty FROM QV_SaleEmptyMovDetail")[0][0]), 5);
}

// A change of customer must refresh the description of the deposit item and leave what the user
// typed on goods lines. Only the change message is sent and the customer stays the same, so what
// is tested is the handler and not the effect of another customer's data.
TEST_F(SaveChecksTest, AChangeOfCustomerGivesTheDepositLinesTheirItemsDescription) {
    NewDocument(kInvoices, {{"BEER", "CT", 5}});
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    ASSERT_TRUE(document->ADMEditDocument());
    erp::DBTSaleDocDetail* lines = document->GetLinesDBT();
    // The lines are those of the saved invoice, so the loop also reaches the deposit lines the
    // save added. All start with the same text, and whatever differs afterwards was written by the
    // handler.
    for (int i = 0; i < lines->GetSize(); ++i) lines->GetDetail(i)->Description = "typed";
    document->OnCmdMsg(erp::ids::SaleDocCustomer, EN_VALUE_CHANGED);
    std::vector<std::string> descriptions;
    for (int i = 0; i < lines->GetSize(); ++i)
        if (lines->GetDetail(i)->LineType.GetValue() != erp::enums::SaleLineDescriptive)
            descriptions.push_back(lines->GetDetail(i)->Item.GetString() + " " +
                                   lines->GetDetail(i)->Description.GetString());
    EXPECT_THAT(descriptions, ::testing::ElementsAre("BEER typed", "CAUZ Item CAUZ"));
}

// Weights are kept per piece, so a line has to be converted to its base quantity first: two cases
// of 24 are 48 pieces, giving 24.0 net and 38.4 gross, and three bottles add 1.5 and 2.4. The
// shipping record sums them to 25.5 and 40.8, and 51 pieces at 0.001 give a volume of 0.051.
TEST_F(SaveChecksTest, GoodsLinesCarryTheirWeightsAndTheShippingRecordTheirSums) {
    erp::TItemsGoodsData goods;
    goods.Item = "BEER";
    goods.NetWeight = 0.5;
    goods.GrossWeight = 0.8;
    goods.GrossVolume = 0.001;
    Insert(goods);
    // Two cases of 24 and three bottles; the deposit line weighs nothing.
    NewDocument(kInvoices, {{"BEER", "CT", 2}, {"BEER", "PZ", 3}});
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    const std::string where = " WHERE SaleDocId = " + std::to_string(id);
    const auto lines =
        Query("SELECT NetWeight, GrossWeight FROM ERP_SaleDocDetail" + where + " ORDER BY Line");
    const std::vector<std::pair<double, double>> expected = {
        {24.0, 38.4}, {1.5, 2.4}, {0.0, 0.0}, {0.0, 0.0}};
    // Four lines are expected, the two typed and the two of the deposit. The assertion also
    // protects the loop, which indexes both lists by the same counter.
    ASSERT_EQ(lines.size(), expected.size());
    for (size_t i = 0; i < lines.size(); ++i) {
        EXPECT_NEAR(std::get<double>(lines[i][0]), expected[i].first, 1e-9) << i;
        EXPECT_NEAR(std::get<double>(lines[i][1]), expected[i].second, 1e-9) << i;
    }
    const auto shipping =
        Query("SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleDocShipping" + where);
    ASSERT_EQ(shipping.size(), 1u);
    EXPECT_NEAR(std::get<double>(shipping[0][0]), 25.5, 1e-9);
    EXPECT_NEAR(std::get<double>(shipping[0][1]), 40.8, 1e-9);
    EXPECT_NEAR(std::get<double>(shipping[0][2]), 0.051, 1e-12);
}

// The instalments must cover the deposit that the save itself adds, so the schedule has to be made
// after the deposit line: 17.50, not 10.00. An amount changed by hand is respected until the
// deposit changes.
TEST_F(SaveChecksTest, TheScheduleFollowsTheDepositUnlessItsInstalmentsWereSetByHand) {
    // Reads the id when it is called, not when it is defined, so it can stand before the first
    // save but has to be called after it.
    const auto schedule = [this] {
        return Query("SELECT InstalmentNo, Amount FROM ERP_SaleDocPymtSched WHERE SaleDocId = " +
                     std::to_string(id) + " ORDER BY InstalmentNo");
    };
    using Rows = std::vector<std::vector<DbValue>>;
    NewDocument(kInvoices, {{"BEER", "CT", 5}});
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_EQ(schedule(), (Rows{{1LL, 17.5}})) << "10 of beer and 7.50 of deposit";

    // An instalment typed by hand stays while the deposit stays.
    ASSERT_TRUE(document->ADMEditDocument());
    erp::DBTSaleDocPymtSched* instalments = document->GetPymtSchedDBT();
    ASSERT_EQ(instalments->GetSize(), 1);
    instalments->GetInstalment(0)->Amount = 5.0;
    // The change message names the control but not the row, so the edited instalment is made the
    // current one first. Setting the amount alone would not tell the document that the user had
    // typed it.
    instalments->SetCurrentRow(0);
    document->OnCmdMsg(hubsaleshooks::IDC_PYMTSCHED_AMOUNT, EN_VALUE_CHANGED);
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    // The typed 5.00 stays although it no longer adds up to the 17.50 payable: the save does not
    // correct an amount set by hand.
    EXPECT_EQ(schedule(), (Rows{{1LL, 5.0}}));

    // A new deposit makes the schedule again, over the payable amount.
    ASSERT_TRUE(document->ADMEditDocument());
    // Doubling the quantity moves the deposit from 7.50 to 15.00, and this overrides the manual
    // amount. The schedule is built anew as 20.00 plus 15.00, and nothing of the 5.00 remains.
    document->GetLinesDBT()->GetDetail(0)->Qty = 10;
    ASSERT_TRUE(Save()) << document->GetMessages()->ToString();
    EXPECT_EQ(schedule(), (Rows{{1LL, 35.0}})) << "20 of beer and 15 of deposit";
}

}  // namespace
