// The empties of delivery notes and returns collected into an invoice or a credit note, their
// release when that document is deleted, and the recalculations after a document import.
#include <optional>
#include <string>
#include <variant>

#include "SalesGridFixture.h"
#include "erp/core/HostEnums.h"
#include "tbgeneric/StrUtil.h"
#include "tbgenlib/CCommandBus.h"
#include "testing/FailWritesTo.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::Not;

// Builds source documents with Stored, which saves them and gives their ids, then adds
// hand-entered rows under those ids with AddManual, so that order matters. A target document is
// then filled with lines naming the sources and saved, deleted or sent an import command. The
// carry-over tests read the result back from the database through StoredRows (what the target
// holds) and Invoiced (which source rows are marked). The import test reads the rows in the
// unsaved target's grid instead. TwoDeliveryNotes leaves its ids in dn1 and dn2, which
// InvoiceOfBoth needs.
class InvoicingCarryOverTest : public SalesGridFixture {
protected:
    // A stored document of namespace `ns` with the lines given; its id.
    std::int32_t Stored(const std::string& ns, const std::vector<Line>& lines) {
        // Failures are recorded without stopping the test, as a gtest ASSERT cannot be used in a
        // function that returns a value. A document that does not open gives id 0.
        erp::DSaleDoc* document = OpenBackGround(ns);
        EXPECT_NE(document, nullptr);
        if (!document) return 0;
        Fill(document, lines);
        EXPECT_TRUE(document->ADMSaveDocument()) << document->GetMessages()->ToString();
        return document->GetHeader()->SaleDocId;
    }
    // Any namespace not named here counts as a delivery note.
    static DWORD TypeOf(const std::string& ns) {
        if (ns == kInvoices) return erp::enums::SaleDocInvoice;
        if (ns == kCreditNotes) return erp::enums::SaleDocCreditNote;
        if (ns == kReturns) return erp::enums::SaleDocReturnFromCustomer;
        return erp::enums::SaleDocDeliveryNote;
    }
    // Quantities left out are zero. {"CRATE", 0, 0, 5, 0} is five crates delivered by hand and
    // nothing else.
    struct Manual {
        const char* empty;
        double delivered = 0, returned = 0, manualDelivered = 0, manualReturned = 0;
    };
    // A row entered by hand on a stored document.
    static void AddManual(std::int32_t id, DWORD type, int line, const Manual& m) {
        Row row;
        row.Document_Id = id;
        row.DocType = type;
        row.Line = line;
        row.Empty = m.empty;
        row.DeliveredQty = m.delivered;
        row.ReturnedQty = m.returned;
        row.ManualDeliveredQty = m.manualDelivered;
        row.ManualReturnedQty = m.manualReturned;
        // The totals are summed here because StoredRows reads TotalDeliveredQty, not its parts:
        // quantities 1, 2, 3, 4 give 4 delivered and 6 returned.
        row.TotalDeliveredQty = m.delivered + m.manualDelivered;
        row.TotalReturnedQty = m.returned + m.manualReturned;
        // A date that is set lets the import test tell a carried return date from a cleared one.
        row.ReturnDate = DataDate(5, 3, 2026);
        row.IsAutomatic = false;
        Insert(row);
    }
    // Whole doubles print without decimals, so 3.0 reads "3" and compares with the expected text.
    // A value that is no string, double or integer gives an empty text.
    static std::string Text(const DbValue& value) {
        return std::visit(
            [](const auto& v) -> std::string {
                using T = std::decay_t<decltype(v)>;
                // The branches must be chosen at compile time: returning `v` as a string would not
                // compile for the numeric types.
                if constexpr (std::is_same_v<T, std::string>)
                    return v;
                else if constexpr (std::is_same_v<T, double>)
                    return cwsprintf("%g", v);
                else if constexpr (std::is_same_v<T, long long>)
                    return std::to_string(v);
                else
                    return "";
            },
            value);
    }
    // "container automatic delivered manual-returned invoiced" of each stored row.
    std::vector<std::string> StoredRows(std::int32_t id) {
        // Automatic rows come first, then those by hand, each group by container. "CRATE 1 3 0 0"
        // is an automatic row with 3 crates delivered, none returned by hand, not invoiced.
        std::vector<std::string> rows;
        for (const auto& r : Query("SELECT Empty, IsAutomatic, TotalDeliveredQty, "
                                   "ManualReturnedQty, Invoiced FROM QV_SaleEmptyMovDetail "
                                   "WHERE Document_Id = " +
                                   std::to_string(id) + " ORDER BY IsAutomatic DESC, Empty")) {
            std::string text;
            for (const DbValue& v : r) text += (text.empty() ? "" : " ") + Text(v);
            rows.push_back(text);
        }
        return rows;
    }
    // One digit for each row, in line order, so the length also checks the number of rows: "11" is
    // two rows, both marked, and a document without rows gives "".
    std::string Invoiced(std::int32_t id) {
        std::string flags;
        for (const auto& r : Query("SELECT Invoiced FROM QV_SaleEmptyMovDetail WHERE "
                                   "Document_Id = " +
                                   std::to_string(id) + " ORDER BY Line"))
            flags += Text(r[0]);
        return flags;
    }

    // Delivery note 1: a keg (2 back by hand) and 5 crates by hand; note 2: 3 crates and 2
    // pallets by hand.
    void TwoDeliveryNotes() {
        dn1 = Stored(kDeliveryNotes, {{"BEER", "KG", 1}});
        // Runs before the crates are added, since the update touches every row of the note:
        // afterwards it would give the crates 2 returned as well.
        company.GetConnection().Execute(
            "UPDATE QV_SaleEmptyMovDetail SET ManualReturnedQty = 2 WHERE Document_Id = " +
            std::to_string(dn1));
        AddManual(dn1, erp::enums::SaleDocDeliveryNote, 2, {"CRATE", 0, 0, 5, 0});
        dn2 = Stored(kDeliveryNotes, {{"BEER", "CT", 3}});
        AddManual(dn2, erp::enums::SaleDocDeliveryNote, 2, {"PALLET", 0, 0, 2, 0});
        manager().CloseAllDocuments();
    }
    erp::DSaleDoc* InvoiceOfBoth() {
        // The invoice is returned unsaved, so that a test can make its first save fail; null if it
        // did not open. Each line carries the id of the note it comes from.
        erp::DSaleDoc* invoice = OpenBackGround(kInvoices);
        if (invoice)
            Fill(invoice, {{"BEER", "KG", 1, "", 0, "", 0, dn1, 1},
                           {"BEER", "CT", 3, "", 0, "", 0, dn2, 1}});
        return invoice;
    }

    std::int32_t dn1 = 0;
    std::int32_t dn2 = 0;
};

TEST_F(InvoicingCarryOverTest, AnInvoiceOfTwoDeliveryNotesTakesTheirManualEmptiesOnce) {
    TwoDeliveryNotes();
    erp::DSaleDoc* invoice = InvoiceOfBoth();
    ASSERT_NE(invoice, nullptr);
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    const std::int32_t id = invoice->GetHeader()->SaleDocId;
    // The 3 crates worked out from the second note's line and the 5 entered by hand on the first
    // stay separate rows. The 2 kegs returned by hand join the automatic keg row.
    EXPECT_THAT(StoredRows(id),
                ElementsAre("CRATE 1 3 0 0", "KEG 1 1 2 0", "CRATE 0 5 0 0", "PALLET 0 2 0 0"));
    // Automatic rows are marked too, not just those entered by hand.
    EXPECT_EQ(Invoiced(dn1), "11");
    EXPECT_EQ(Invoiced(dn2), "11");

    // Saved again, and collected again by a second invoice: nothing is counted twice.
    ASSERT_TRUE(invoice->ADMEditDocument());
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    EXPECT_THAT(StoredRows(id),
                ElementsAre("CRATE 1 3 0 0", "KEG 1 1 2 0", "CRATE 0 5 0 0", "PALLET 0 2 0 0"));
    erp::DSaleDoc* second = OpenBackGround(kInvoices);
    Fill(second, {{"BEER", "KG", 1, "", 0, "", 0, dn1, 1}});
    ASSERT_TRUE(second->ADMSaveDocument()) << second->GetMessages()->ToString();
    // The keg comes from the second invoice's own line; the 2 returned and the 5 crates stay with
    // the first invoice, which already marked them.
    EXPECT_THAT(StoredRows(second->GetHeader()->SaleDocId), ElementsAre("KEG 1 1 0 0"));
}

TEST_F(InvoicingCarryOverTest, DeletingTheInvoiceReleasesTheCollectedRows) {
    TwoDeliveryNotes();
    erp::DSaleDoc* invoice = InvoiceOfBoth();
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    // Checked first, because "0000" after the deletion would prove nothing if the rows had never
    // been marked.
    ASSERT_EQ(Invoiced(dn1) + Invoiced(dn2), "1111");
    ASSERT_TRUE(invoice->ADMDeleteDocument()) << invoice->GetMessages()->ToString();
    EXPECT_EQ(Invoiced(dn1) + Invoiced(dn2), "0000");

    // Released: the next invoice takes them again.
    erp::DSaleDoc* next = InvoiceOfBoth();
    ASSERT_TRUE(next->ADMSaveDocument()) << next->GetMessages()->ToString();
    EXPECT_THAT(StoredRows(next->GetHeader()->SaleDocId),
                ElementsAre("CRATE 1 3 0 0", "KEG 1 1 2 0", "CRATE 0 5 0 0", "PALLET 0 2 0 0"));
}

TEST_F(InvoicingCarryOverTest, AFailedDeletionKeepsTheMarks) {
    TwoDeliveryNotes();
    erp::DSaleDoc* invoice = InvoiceOfBoth();
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    // Only the deletion in ERP_SaleDoc is refused. The marks are in another table, so a release
    // already written there must not outlast the failure.
    FailWritesTo refuse(company.GetConnection(), "ERP_SaleDoc", {"DELETE"});
    EXPECT_FALSE(invoice->ADMDeleteDocument());
    EXPECT_EQ(Invoiced(dn1) + Invoiced(dn2), "1111");
}

TEST_F(InvoicingCarryOverTest, ARefusedSaveMarksNothingAndTheNextSaveCarriesOnce) {
    TwoDeliveryNotes();
    erp::DSaleDoc* invoice = InvoiceOfBoth();
    // Set up after the delivery notes are stored, as their own saves insert into ERP_SaleDoc too.
    FailWritesTo refuse(company.GetConnection(), "ERP_SaleDoc", {"INSERT"});
    EXPECT_FALSE(invoice->ADMSaveDocument());
    EXPECT_EQ(Invoiced(dn1) + Invoiced(dn2), "0000");

    // The same document object is saved again, so whatever the refused attempt collected must not
    // add up: the crates by hand stay 5, not 10.
    refuse.Stop();
    invoice->GetMessages()->ClearMessages(false);
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    EXPECT_THAT(StoredRows(invoice->GetHeader()->SaleDocId),
                ElementsAre("CRATE 1 3 0 0", "KEG 1 1 2 0", "CRATE 0 5 0 0", "PALLET 0 2 0 0"));
    EXPECT_EQ(Invoiced(dn1) + Invoiced(dn2), "1111");
}

TEST_F(InvoicingCarryOverTest, ACreditNoteTakesOnlyTheReturnsRowsAndFlagsNoDeliveryNote) {
    TwoDeliveryNotes();
    const std::int32_t ret = Stored(kReturns, {{"BEER", "PZ", 1}});
    AddManual(ret, erp::enums::SaleDocReturnFromCustomer, 1, {"KEG", 0, 0, 0, 4});
    manager().CloseAllDocuments();
    erp::DSaleDoc* note = OpenBackGround(kCreditNotes);
    // The second line names a delivery note on purpose: its 2 kegs and 5 crates must stay out of
    // the credit note, and its rows unmarked.
    Fill(note, {{"BEER", "PZ", 1, "", 0, "", 0, ret, 1}, {"BEER", "PZ", 1, "", 0, "", 0, dn1, 1}});
    ASSERT_TRUE(note->ADMSaveDocument()) << note->GetMessages()->ToString();
    EXPECT_THAT(StoredRows(note->GetHeader()->SaleDocId), ElementsAre("KEG 0 0 4 0"));
    EXPECT_EQ(Invoiced(ret), "1");
    EXPECT_EQ(Invoiced(dn1), "00");
}

TEST_F(InvoicingCarryOverTest, AReturnCollectedByAnInvoiceIsSummarisedUntilTheInvoiceGoes) {
    const std::int32_t ret = Stored(kReturns, {{"BEER", "PZ", 1}});
    AddManual(ret, erp::enums::SaleDocReturnFromCustomer, 1, {"KEG", 0, 0, 0, 4});
    manager().CloseAllDocuments();
    // Reads the flag on the return's header, while Invoiced reads those on its rows. It queries at
    // each call, so it sees the state after the save and after the deletion.
    const auto invoiced = [this, ret] {
        return Text(Query("SELECT Invoiced FROM ERP_SaleDoc WHERE SaleDocId = " +
                          std::to_string(ret))[0][0]);
    };
    erp::DSaleDoc* invoice = OpenBackGround(kInvoices);
    Fill(invoice, {{"BEER", "PZ", 1, "", 0, "", 0, ret, 1}});
    ASSERT_TRUE(invoice->ADMSaveDocument()) << invoice->GetMessages()->ToString();
    EXPECT_EQ(invoiced(), "1");
    EXPECT_EQ(Invoiced(ret), "1");
    ASSERT_TRUE(invoice->ADMDeleteDocument()) << invoice->GetMessages()->ToString();
    EXPECT_EQ(invoiced(), "0");
    EXPECT_EQ(Invoiced(ret), "0");
}

// The import recalculations, as a loader sends them: what the loaded document's rows
// entered by hand become.
TEST_F(InvoicingCarryOverTest, ImportKindsCarryTheSourceManualRows) {
    // Every source row is 1 2 3 4 with a date. An invoice into a credit note swaps the sides,
    // giving 2 1 4 3. A delivery note into a return turns what was delivered (1 and 3) into
    // returned and drops the old returns and the date. The other carried cases copy the row as it
    // is.
    const struct {
        const char* name;
        UINT command;
        const char* target;
        const char* source;  // null: a sale order named by its loader
        // delivered, returned, manual delivered, manual returned, return date set; empty:
        // nothing carried.
        std::optional<std::string> row;
    } cases[] = {
        {"invoice into credit note", hubsaleshooks::ID_RICALCOLO_IMPORT_FATTURE, kCreditNotes,
         kInvoices, "2 1 4 3 date"},
        {"order", hubsaleshooks::ID_RICALCOLO_IMPORT_ORDINE, kInvoices, nullptr, "1 2 3 4 date"},
        {"delivery note into return", hubsaleshooks::ID_RICALCOLO_RETURN_CUSTOMER, kReturns,
         kDeliveryNotes, "0 1 0 3 none"},
        {"delivery notes into invoice", hubsaleshooks::ID_RICALCOLO_IMPORT_BOLLE, kInvoices,
         kDeliveryNotes, "1 2 3 4 date"},
        {"returns into credit note", hubsaleshooks::ID_RICALCOLO_IMPORT_RFC, kCreditNotes, kReturns,
         "1 2 3 4 date"},
        {"delivery notes into a credit note", hubsaleshooks::ID_RICALCOLO_IMPORT_BOLLE,
         kCreditNotes, kDeliveryNotes, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Used as it stands only for the sale order, for which no document is stored; the other
        // cases replace it with a real id.
        std::int32_t source = 999;
        const DWORD sourceType = c.source ? TypeOf(c.source) : erp::enums::ReferenceSaleOrder;
        if (c.source) source = Stored(c.source, {{"BEER", "PZ", 1}});
        AddManual(source, sourceType, 1, {"CRATE", 1, 2, 3, 4});
        manager().CloseAllDocuments();

        erp::DSaleDoc* target = OpenBackGround(c.target);
        ASSERT_NE(target, nullptr);
        Fill(target, {{"BEER", "PZ", 1, "", 0, "", 0, c.source ? source : 0, 1}});
        Grid* grid = GridOf(target);
        // The order's target line names no source document (its id is 0), so the grid must be told
        // the source before the command is sent.
        if (!c.source) grid->SetImportSource(source, DataEnum(sourceType));
        // The command succeeds even where nothing is carried; the rows and the message tell the
        // cases apart.
        EXPECT_TRUE(AfxSendCommand(target, c.command));

        const std::vector<Row*> rows = Rows(grid);
        if (!c.row) {
            EXPECT_THAT(rows, IsEmpty());
            EXPECT_THAT(target->GetMessages()->ToString(),
                        Not(HasSubstr("Aggiornata la situazione vuoti.")));
        } else {
            ASSERT_EQ(rows.size(), 1u);
            const Row& row = *rows[0];
            // The casts are needed because the quantities are field objects, which a printf-style
            // call cannot take as doubles.
            EXPECT_EQ(cwsprintf("%g %g %g %g %s", static_cast<double>(row.DeliveredQty),
                                static_cast<double>(row.ReturnedQty),
                                static_cast<double>(row.ManualDeliveredQty),
                                static_cast<double>(row.ManualReturnedQty),
                                row.ReturnDate.IsEmpty() ? "none" : "date"),
                      *c.row);
            EXPECT_FALSE(row.IsAutomatic);
            EXPECT_EQ(static_cast<int>(row.Line), 1);
            EXPECT_EQ(row.DocType.GetValue(), TypeOf(c.target));
            // The total must follow the carried values: for the invoice into a credit note, 2 + 4
            // = 6, not the source's 4.
            EXPECT_DOUBLE_EQ(static_cast<double>(row.TotalDeliveredQty),
                             static_cast<double>(row.DeliveredQty + row.ManualDeliveredQty));
            EXPECT_THAT(target->GetMessages()->ToString(),
                        HasSubstr("Aggiornata la situazione vuoti."));
        }
        // `rows` points into the target's grid, so it is not used past this point. The table is
        // then emptied so that no case finds the rows of the one before.
        manager().CloseAllDocuments();
        company.GetConnection().Execute("DELETE FROM QV_SaleEmptyMovDetail");
    }
}

}  // namespace
