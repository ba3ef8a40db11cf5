// The empties side of deferred invoicing: the returns on sale it selects with the delivery
// notes, the corrections they make on the invoice, and the removal of the produced invoices'
// grids.
#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "SalesGridFixture.h"
#include "erp/core/HostEnums.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TSalesPeople.h"
#include "erp/sales/BDDeferredInvoicing.h"
#include "erp/sales/TSaleDocShipping.h"
#include "erp/sales/TSaleDocSummary.h"
#include "erp/sales/UpdateMngSaleDoc.h"
#include "qvserver/salesaddons/CDDeferredInvoicing.h"
#include "tbges/CUpdateManager.h"
#include "testing/FailWritesTo.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using DbRows = std::vector<std::vector<DbValue>>;

// Real delivery notes and returns on sale are saved as background documents, the deferred
// invoicing batch is run over them, and the rows it stored are read back with SQL. The helpers of
// the fixture form that road: Save stores a source document and gives its id, Run sets the batch's
// selection and starts it, and InvoiceOf and Invoiced follow the id to the result. A parameterised
// suite moves one selection or flag at a time from a baseline in which the return is invoiced. The
// remaining tests look at the corrected amounts, the removal of the grids and a run with nothing
// to invoice.
constexpr const char* kDeferredInvoicing = "ERP.Sales.BatchDocuments.DeferredInvoicing";

class DeferredInvoicingHooksTest : public SalesGridFixture {
protected:
    // The batch finds a return through data that must agree with it: the return-on-sale parameter
    // has to name the reason the return carries (RS), and that reason is stored as invoiceable. S1
    // is the salesperson that Ranges() puts on the documents. The base SetUp goes first, since the
    // inserts here build on what it prepares.
    void SetUp() override {
        SalesGridFixture::SetUp();
        erp::TSalesPeople salesperson;
        salesperson.Salesperson = "S1";
        Insert(salesperson);
        erp::TInventoryReasons reason;
        reason.Reason = "RS";
        reason.Invoiceable = true;
        Insert(reason);
        SetParameter("ReturnOnSaleReason", std::string("RS"));
    }

    // Callers fill this by position, so the order of the fields matters: {ns, lines, {}, true,
    // "C2"} skips the columns, leaves the document issued and changes the customer. A new field
    // belongs at the end, with a default.
    struct Document {
        const char* ns;
        std::vector<Line> lines;
        // Header columns set by name, as the user or other documents of the host would.
        std::vector<std::pair<std::string, DbValue>> columns = {};
        bool issued = true;
        const char* customer = "C1";
        // Reaches what a header column cannot, such as the summary and the shipping data; it runs
        // last before the save, so its values win over those set earlier.
        std::function<void(erp::DSaleDoc&)> more = nullptr;
    };
    // Gives the id of the stored document, or 0 when it could not be opened. The checks are EXPECT
    // and not ASSERT because a gtest ASSERT returns without a value and cannot be used in a
    // function that returns one.
    long Save(const Document& d) {
        erp::DSaleDoc* document = OpenBackGround(d.ns);
        EXPECT_NE(document, nullptr);
        if (!document) return 0;
        Fill(document, d.lines, d.customer);
        // The choice is touched only to turn issuing off; an issued document keeps whatever the
        // update manager proposes.
        if (!d.issued) document->GetUpdateManager()->SetUserChoice(erp::kSaleDocIssueTag, false);
        // Set after Fill, so a column named here replaces what Fill put there, and in list order,
        // so the later of two entries for the same column wins. ReturnOnSale relies on this.
        for (const auto& [column, value] : d.columns)
            document->GetHeader()->GetDataObjFromColumnName(column)->SetDbValue(value);
        if (d.more) d.more(*document);
        EXPECT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
        // Read before CloseDocument, as the document pointer is not to be used after it.
        const long id = document->GetHeader()->SaleDocId;
        manager().CloseDocument(document);
        return id;
    }
    // What the notes and the returns of the tests share: the ranges the batch selects on.
    static std::vector<std::pair<std::string, DbValue>> Ranges() {
        // The values sit inside the "inside" ranges of the suite and out of the "outside" ones:
        // TJ1 is within TJ0 to TJ1 but not TJ2 to TJ2. The alternative date lies in February, away
        // from the document dates in March, so a test can tell which of the two dates the batch
        // went by.
        return {{"Salesperson", std::string("S1")},
                {"StubBook", std::string("SB1")},
                {"TaxJournal", std::string("TJ1")},
                {"InvoiceType", std::string("IT1")},
                {"AlternativeDate", std::string("2026-02-20 00:00:00")}};
    }
    // A delivery note of 10 BEER to C1, dated 2 March.
    long Note() {
        auto columns = Ranges();
        columns.push_back({"DocumentDate", std::string("2026-03-02 00:00:00")});
        return Save({kDeliveryNotes, {{"BEER", "PZ", 10}}, columns});
    }
    // A return on sale of 4 BEER from C1, dated 5 March, every flag the selection asks on.
    long ReturnOnSale(const std::vector<std::pair<std::string, DbValue>>& columns = {},
                      bool issued = true) {
        auto all = Ranges();
        all.insert(all.end(), {{"InventoryReason", std::string("RS")},
                               {"Correction", 1LL},
                               {"ToBeInvoiced", 1LL},
                               {"DocumentDate", std::string("2026-03-05 00:00:00")}});
        // The caller's columns come last to override the defaults: {"Correction", 0} follows the 1
        // set above, and Save leaves the header at 0.
        all.insert(all.end(), columns.begin(), columns.end());
        return Save({kReturns, {{"BEER", "PZ", 4}}, all, issued});
    }
    // The selection is set between opening the batch and starting it; a null function leaves the
    // batch's defaults. BatchStart is expected to return true even for the run whose removal
    // fails, so a test judges the outcome by the produced ids, the messages and the stored rows,
    // not by this call.
    erp::BDDeferredInvoicing* Run(const std::function<void(erp::BDDeferredInvoicing&)>& select) {
        auto* batch = dynamic_cast<erp::BDDeferredInvoicing*>(
            manager().RunDocument(kDeferredInvoicing, "BackGround"));
        EXPECT_NE(batch, nullptr);
        if (!batch) return nullptr;
        if (select) select(*batch);
        EXPECT_TRUE(batch->BatchStart());
        return batch;
    }
    // Compares the whole result, so an id without a stored document counts as not invoiced.
    bool Invoiced(long id) {
        return Query("SELECT Invoiced FROM ERP_SaleDoc WHERE SaleDocId = " + std::to_string(id)) ==
               DbRows{{1LL}};
    }
    // Goes from the source to its invoice through the detail lines that refer to it. 0 means that
    // no line does; with several lines the first row is enough, as the tests expect one invoice
    // for each source.
    long long InvoiceOf(long sourceId) {
        const DbRows rows =
            Query("SELECT SaleDocId FROM ERP_SaleDocDetail WHERE ReferenceDocId = " +
                  std::to_string(sourceId));
        return rows.empty() ? 0 : std::get<long long>(rows[0][0]);
    }
};

// Each selection of the batch, and each flag of the return, in and out.
struct SelectionCase {
    // Also becomes the test's name once its other characters are underscores, so two cases must
    // still differ after that replacement.
    const char* name;
    // Added after the return's default columns, so naming one here replaces it; the delivery note
    // is not affected.
    std::vector<std::pair<std::string, DbValue>> columns;
    std::function<void(erp::BDDeferredInvoicing&)> select;
    bool selected;
    // Follows selected in the positional initialisers: "not issued" ends in false, false, the
    // first for selected and the second for this.
    bool issued = true;
    // The value of the ReturnOnSaleReason parameter, not the reason on the return, which is
    // changed through columns.
    const char* reason = "RS";
};

// gtest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SelectionCase. Failures then show the case's name instead of the bytes of the struct.
void PrintTo(const SelectionCase& c, std::ostream* os) {
    *os << c.name;
}

class ReturnsSelectionTest : public DeferredInvoicingHooksTest,
                             public ::testing::WithParamInterface<SelectionCase> {};

TEST_P(ReturnsSelectionTest, TheReturnOnSaleIsInvoicedWithTheNotesExactlyWhenSelected) {
    const SelectionCase& c = GetParam();
    // Replaces the RS stored by SetUp, before any document is saved.
    SetParameter("ReturnOnSaleReason", std::string(c.reason));
    const long note = Note();
    const long back = ReturnOnSale(c.columns, c.issued);
    erp::BDDeferredInvoicing* batch = Run(c.select);
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(InvoiceOf(back) != 0, c.selected) << batch->GetMessages()->ToString();
    // A case that leaves the return out says nothing about the note, which may be in or out: with
    // the dates 1 to 4 March the note of the 2nd is inside, with 6 to 10 March it is not.
    if (!c.selected) return;
    EXPECT_TRUE(Invoiced(back));
    EXPECT_TRUE(Invoiced(note)) << "the notes' own selection stands";
    EXPECT_EQ(InvoiceOf(back), InvoiceOf(note)) << "one invoice for the customer";
    // The return of 4 goes in as -4, and the correction quantity is the distance back to the
    // original: 4 - (-4) = 8.
    EXPECT_EQ(Query("SELECT Qty, CorrectionQty FROM ERP_SaleDocDetail WHERE ReferenceDocId = " +
                    std::to_string(back)),
              (DbRows{{-4.0, 8.0}}));
}

const auto kNone = [](erp::BDDeferredInvoicing&) {};
// Narrows the dates while leaving ByDocumentDate as the batch has it, so the range is held against
// the document date: 5 March for the return.
const auto kDates = [](DataDate from, DataDate to) {
    return [from, to](erp::BDDeferredInvoicing& b) {
        b.DateFrom = from;
        b.DateTo = to;
    };
};
// Builds a selection from pointers to members: the flag that turns the range on and its two ends,
// which must have the same type for Range to be deduced. The lambda copies its captures because it
// runs long after this call has returned; low and high are string literals, so keeping the
// pointers is enough.
template <class Range>
auto RangeOf(DataBool erp::BDDeferredInvoicing::*flag, Range erp::BDDeferredInvoicing::*from,
             Range erp::BDDeferredInvoicing::*to, const char* low, const char* high) {
    return [=](erp::BDDeferredInvoicing& b) {
        b.*flag = true;
        b.*from = low;
        b.*to = high;
    };
}
using B = erp::BDDeferredInvoicing;

INSTANTIATE_TEST_SUITE_P(
    EachRangeAndFlag, ReturnsSelectionTest,
    ::testing::Values(
        SelectionCase{"every flag on", {}, kNone, true},
        SelectionCase{"no return-on-sale reason", {}, kNone, false, true, ""},
        SelectionCase{"another reason", {{"InventoryReason", std::string("VEN")}}, kNone, false},
        SelectionCase{"reason in another case", {{"InventoryReason", std::string("rs")}}, kNone,
                      true},
        SelectionCase{"not issued", {}, kNone, false, false},
        SelectionCase{"invoice does not follow", {{"ToBeInvoiced", 0LL}}, kNone, false},
        SelectionCase{"no correction", {{"Correction", 0LL}}, kNone, false},
        SelectionCase{"already invoiced", {{"Invoiced", 1LL}}, kNone, false},
        SelectionCase{"after the dates", {}, kDates(DataDate(1, 3, 2026), DataDate(4, 3, 2026)),
                      false},
        SelectionCase{"before the dates", {}, kDates(DataDate(6, 3, 2026), DataDate(10, 3, 2026)),
                      false},
        SelectionCase{"alternative date inside",
                      {},
                      [](B& b) {
                          // The range of 15 to 25 February holds the alternative date, 20
                          // February, but neither document date, so the return can only be found
                          // by the former.
                          b.ByDocumentDate = false;
                          b.DateFrom = DataDate(15, 2, 2026);
                          b.DateTo = DataDate(25, 2, 2026);
                      },
                      true},
        SelectionCase{"alternative date outside",
                      {},
                      [](B& b) {
                          b.ByDocumentDate = false;
                          // The document date of 5 March would pass this start; the alternative
                          // date of 20 February does not, which is what keeps the return out.
                          b.DateFrom = DataDate(1, 3, 2026);
                      },
                      false},
        SelectionCase{"customer inside", {}, RangeOf(&B::SelCustomers, &B::CustomerFrom,
                                                     &B::CustomerTo, "C1", "C1"),
                      true},
        SelectionCase{"customer outside", {}, RangeOf(&B::SelCustomers, &B::CustomerFrom,
                                                      &B::CustomerTo, "C2", "C9"),
                      false},
        SelectionCase{"salesperson inside", {}, RangeOf(&B::SelSalespeople, &B::SalespersonFrom,
                                                        &B::SalespersonTo, "S0", "S1"),
                      true},
        SelectionCase{"salesperson outside", {}, RangeOf(&B::SelSalespeople, &B::SalespersonFrom,
                                                         &B::SalespersonTo, "S2", "S9"),
                      false},
        SelectionCase{"stub book inside", {}, RangeOf(&B::SelStubBooks, &B::StubBookFrom,
                                                      &B::StubBookTo, "SB1", "SB1"),
                      true},
        SelectionCase{"stub book outside", {}, RangeOf(&B::SelStubBooks, &B::StubBookFrom,
                                                       &B::StubBookTo, "SB2", "SB3"),
                      false},
        SelectionCase{"tax journal inside", {}, RangeOf(&B::SelTaxJournals, &B::TaxJournalFrom,
                                                        &B::TaxJournalTo, "TJ0", "TJ1"),
                      true},
        SelectionCase{"tax journal outside", {}, RangeOf(&B::SelTaxJournals, &B::TaxJournalFrom,
                                                         &B::TaxJournalTo, "TJ2", "TJ2"),
                      false},
        SelectionCase{"number inside",
                      {},
                      RangeOf(&B::SelDocNumbers, &B::DocNoFrom, &B::DocNoTo, "1", "1"),
                      true},
        SelectionCase{"number outside",
                      {},
                      RangeOf(&B::SelDocNumbers, &B::DocNoFrom, &B::DocNoTo, "2", "9"),
                      false},
        SelectionCase{"invoice type inside",
                      {},
                      [](B& b) {
                          b.SelInvoiceType = true;
                          b.InvoiceType = "IT1";
                      },
                      true},
        SelectionCase{"invoice type outside",
                      {},
                      [](B& b) {
                          b.SelInvoiceType = true;
                          b.InvoiceType = "IT2";
                      },
                      false},
        SelectionCase{"perishables", {}, [](B& b) { b.Perishables = true; }, true},
        SelectionCase{"perishables outside the dates", {},
                      [](B& b) {
                          // Perishables alone leaves the return selected, as the case before
                          // shows, so here it is the start of 6 March, one day after the return,
                          // that excludes it.
                          b.Perishables = true;
                          b.DateFrom = DataDate(6, 3, 2026);
                      },
                      false}),
    [](const ::testing::TestParamInfo<SelectionCase>& info) {
        // gtest accepts only letters, digits and underscores in these names: "every flag on"
        // becomes every_flag_on. The cast to unsigned char is needed because isalnum is undefined
        // for negative char values.
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

// The return's lines count against the invoice, but for the item that takes containers back;
// its charges and shipping quantities are taken off the invoice's. The customer's options that
// a correction changes for the run are never written.
TEST_F(DeferredInvoicingHooksTest, AReturnOnSaleCorrectsTheInvoiceItGoesInto) {
    erp::TCustSuppCustomerOptions options;
    options.CustSupp = "C1";
    // Stored as false and read back at the end: a changed value there would mean that the run had
    // written its temporary options.
    options.InvoicePerDocument = false;
    Insert(options);
    const auto charges = [](double collection, int packages) {
        return [collection, packages](erp::DSaleDoc& d) {
            d.GetSummary()->CollectionCharges = collection;
            d.GetShipping()->NoOfPackages = packages;
        };
    };
    const long note =
        Save({kDeliveryNotes, {{"BEER", "PZ", 10}}, Ranges(), true, "C1", charges(5.0, 10)});
    auto columns = Ranges();
    columns.insert(
        columns.end(),
        {{"InventoryReason", std::string("RS")}, {"Correction", 1LL}, {"ToBeInvoiced", 1LL}});
    const long back = Save(
        {kReturns, {{"BEER", "PZ", 4}, {"RESO", "PZ", 3}}, columns, true, "C1", charges(1.5, 3)});
    erp::BDDeferredInvoicing* batch = Run(nullptr);
    ASSERT_NE(batch, nullptr);
    const long long invoice = InvoiceOf(note);
    ASSERT_NE(invoice, 0) << batch->GetMessages()->ToString();
    // Both BEER lines stay separate, the note's before the return's. RESO keeps its positive 3 and
    // no correction, unlike the -4 and 8 of the returned goods.
    EXPECT_EQ(Query("SELECT Item, Qty, CorrectionQty, ReferenceDocId FROM ERP_SaleDocDetail "
                    "WHERE SaleDocId = " +
                    std::to_string(invoice) + " ORDER BY Line"),
              (DbRows{{"BEER", 10.0, 0.0, static_cast<long long>(note)},
                      {"BEER", -4.0, 8.0, static_cast<long long>(back)},
                      {"RESO", 3.0, 0.0, static_cast<long long>(back)}}));
    // Both documents' charges are summed and the return's then taken off twice, once to undo the
    // sum and once to deduct it: 5 + 1.5 - 3 = 3.5. The packages go the same way, 10 + 3 - 6 = 7.
    EXPECT_EQ(Query("SELECT CollectionCharges FROM ERP_SaleDocSummary WHERE SaleDocId = " +
                    std::to_string(invoice)),
              (DbRows{{5.0 + 1.5 - 2 * 1.5}}));
    EXPECT_EQ(Query("SELECT NoOfPackages FROM ERP_SaleDocShipping WHERE SaleDocId = " +
                    std::to_string(invoice)),
              (DbRows{{10LL + 3 - 2 * 3}}));
    EXPECT_EQ(Query("SELECT InvoicePerDocument FROM ERP_CustSuppCustomerOptions"), (DbRows{{0LL}}));
}

// The removal flag: off, every grid stays; on, the invoices the run produced lose theirs (and
// only theirs); an error part-way fails the run, which stores no invoice.
TEST_F(DeferredInvoicingHooksTest, TheProducedInvoicesLoseTheirGridsOnlyWhenTheRunSaysSo) {
    // A second customer makes each run produce two invoices, so the removal is seen to cover them
    // all and not just the first.
    emptiestest::Customer("C2");
    const auto grids = [this](DWORD type) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM QV_SaleEmptyMov WHERE DocType = " +
                                         std::to_string(type))[0][0]);
    };
    const auto twoNotes = [this] {
        Save({kDeliveryNotes, {{"BEER", "CT", 2}}});
        Save({kDeliveryNotes, {{"BEER", "CT", 3}}, {}, true, "C2"});
    };
    twoNotes();
    Run([](erp::BDDeferredInvoicing& b) { b.RemoveProducedData = false; });
    EXPECT_EQ(grids(erp::enums::SaleDocInvoice), 2);

    twoNotes();
    erp::BDDeferredInvoicing* batch =
        Run([](erp::BDDeferredInvoicing& b) { b.RemoveProducedData = true; });
    ASSERT_EQ(batch->GetProducedIds().size(), 2u);
    // The second run adds two invoices whose grids are gone, so the count stays at the two of the
    // first run; 4 would mean that nothing was removed, 0 that the removal went beyond its own
    // run.
    EXPECT_EQ(grids(erp::enums::SaleDocInvoice), 2) << "the first run's invoices keep theirs";
    for (const long id : batch->GetProducedIds()) {
        const std::string where = " WHERE Document_Id = " + std::to_string(id);
        EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_SaleEmptyMov" + where), (DbRows{{0LL}}));
        EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_SaleEmptyMovDetail" + where), (DbRows{{0LL}}));
    }
    // Two rounds of two notes: the source documents keep their grids whatever the flag says.
    EXPECT_EQ(grids(erp::enums::SaleDocDeliveryNote), 4);

    // C1's invoice has a grid without rows, which goes; C2's rows then cannot: the run fails
    // whole, and neither invoice is stored.
    Save({kDeliveryNotes, {{"BEER", "PZ", 2}}});
    Save({kDeliveryNotes, {{"BEER", "CT", 3}}, {}, true, "C2"});
    // Set up after the notes are saved and in force to the end of the test. Only deletes from the
    // detail table fail, so a grid without rows can still go and the error arrives part-way.
    FailWritesTo failing(company.GetConnection(), "QV_SaleEmptyMovDetail", {"DELETE"});
    batch = Run([](erp::BDDeferredInvoicing& b) { b.RemoveProducedData = true; });
    EXPECT_TRUE(batch->GetProducedIds().empty());
    EXPECT_EQ(grids(erp::enums::SaleDocInvoice), 2) << "the first run's invoices alone";
    // Only the last two notes are open, as the four before them were invoiced by the first two
    // runs. Had the failed run kept its marks, this would be less than 2.
    EXPECT_EQ(Query("SELECT COUNT(*) FROM ERP_SaleDoc WHERE Invoiced = 0 AND DocumentType = " +
                    std::to_string(erp::enums::SaleDocDeliveryNote)),
              (DbRows{{2LL}}))
        << "the notes are still to invoice";
    EXPECT_THAT(batch->GetMessages()->ToString(), HasSubstr("non rimosse"));
}

// A run that invoices nothing has nothing to remove, and opens nothing to do so.
TEST_F(DeferredInvoicingHooksTest, ARunWithoutInvoicesRemovesNothing) {
    // No document is saved beforehand, and the removal is asked for, so the silence checked below
    // comes from the empty list of invoices and not from the flag being off.
    erp::BDDeferredInvoicing* batch =
        Run([](erp::BDDeferredInvoicing& b) { b.RemoveProducedData = true; });
    ASSERT_NE(batch, nullptr);
    EXPECT_TRUE(batch->GetProducedIds().empty());
    // The hook keeps its own list of produced ids beside the batch's; both have to be empty.
    auto* hook = dynamic_cast<hubsaleshooks::CDDeferredInvoicing*>(
        batch->GetClientDoc(RUNTIME_CLASS(hubsaleshooks::CDDeferredInvoicing)));
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(hook->GetProducedIds().empty());
    // The text a failed removal leaves in the messages, as in the test above; its absence shows
    // that no removal failed here.
    EXPECT_THAT(batch->GetMessages()->ToString(), ::testing::Not(HasSubstr("non rimosse")));
}

}  // namespace
