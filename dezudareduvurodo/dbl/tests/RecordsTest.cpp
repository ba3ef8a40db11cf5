// The plan's records: their columns, what a new row holds, codes in capitals, the readers.
#include <gtest/gtest.h>

#include "TradeTablesFixture.h"
#include "dezudareduvurodo/dbl/TInitLotsRighe.h"
#include "dezudareduvurodo/dbl/TItemSuppAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppCommDiscounts.h"
#include "dezudareduvurodo/dbl/TItemSuppDiscounts.h"
#include "dezudareduvurodo/dbl/TPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TPurchaseOrdAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TRPianoDefault.h"
#include "dezudareduvurodo/dbl/TRSuppCommPlan.h"
#include "dezudareduvurodo/dbl/TSaleAdminDiscounts.h"
#include "dezudareduvurodo/dbl/TSuppCommDiscounts.h"

namespace tradetest {
namespace {

using namespace tradetables;

constexpr const char* kItemLine =
    "Item* Supplier* FiscalYear Line Description DiscountType DiscountValue Startingdate "
    "Endingdate IsDisabled";
// The three document totals records share one layout; none of their columns is an upper-case code
// or local.
constexpr const char* kTotals =
    "DocumentId CreditNoteDiscount SecondInvoiceDiscount IsInvoice IsCreditNote";

class TradeRecordsTest : public TradeTablesFixture {};

// TInitLotsRighe names the same table as TPianoDefault and begins with the same four columns; its
// five further columns are local, marked "~".
TEST_F(TradeRecordsTest, EachRecordBindsItsTableColumnsInOrder) {
    const struct {
        const CRuntimeClass* record;
        const char* table;
        const char* columns;
    } cases[] = {
        {RUNTIME_CLASS(TItemSuppDiscounts), "QV_ItemSuppDiscounts", kItemLine},
        {RUNTIME_CLASS(TItemSuppAdminDiscounts), "QV_ItemSuppAdminDiscounts", kItemLine},
        {RUNTIME_CLASS(TItemSuppCommDiscounts), "QV_ItemSuppCommDiscounts", kItemLine},
        {RUNTIME_CLASS(TSuppCommDiscounts), "QV_SuppCommDiscounts",
         "Supplier* FiscalYear Line Description DiscountType DiscountValue Startingdate "
         "Endingdate IsDisabled"},
        {RUNTIME_CLASS(TSuppCommPlan), "QV_SuppCommPlan", "Supplier* IsInvoice IsCreditNote"},
        {RUNTIME_CLASS(TPianoDefault), "QV_SuppAgreementsDefault",
         "Default_Id InvoiceScalare AdminScalare CommScalare"},
        {RUNTIME_CLASS(TPurchaseAdminDiscounts), "QV_PurchaseAdminDiscounts", kTotals},
        {RUNTIME_CLASS(TPurchaseOrdAdminDiscounts), "QV_PurchaseOrdAdminDiscounts", kTotals},
        {RUNTIME_CLASS(TSaleAdminDiscounts), "QV_SaleAdminDiscounts", kTotals},
        {RUNTIME_CLASS(TInitLotsRighe), "QV_SuppAgreementsDefault",
         "Default_Id InvoiceScalare AdminScalare CommScalare Riga~ Articolo~ Descrizione~ "
         "Giacenza~ Selezione~"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.record->m_lpszClassName);
        const auto record = CreateRecord(c.record);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->GetTableName(), c.table);
        // Called without a set, Layout lists the record's own columns and skips those that come
        // from an add-on.
        EXPECT_EQ(Layout(*record), c.columns);
        // A copy holds every value, the local ones included.
        record->GetAt(record->GetSize() - 1).obj->SetDbValue(1LL);
        // The last column was changed just above, so the clone is compared with a record that
        // differs from a new one. In TInitLotsRighe that column is a local one.
        EXPECT_TRUE(record->Clone()->IsEqual(*record));
    }
    TInitLotsRighe row;
    // The local strings have no table column to take a length from in this test, so the lengths
    // given at binding are checked directly.
    EXPECT_EQ(row.GetAt(row.GetIndexFromDataObj(&row.l_Articolo)).length, 21);
    EXPECT_EQ(row.GetAt(row.GetIndexFromDataObj(&row.l_Descrizione)).length, 64);
}

TEST_F(TradeRecordsTest, ANewDiscountLineIsAnOpenPercentageAndItsCodesAreStoredInCapitals) {
    TItemSuppCommDiscounts line;
    // The enum value packs its two numbers as 7016 * 65536 + 1 = 459800577, the number the query
    // below finds in the stored row.
    EXPECT_EQ(line.DiscountType.GetValue(), DataEnum::MakeValue(7016, 1));
    EXPECT_TRUE(line.DiscountValue.IsEmpty());
    EXPECT_TRUE(line.Startingdate.IsEmpty());
    EXPECT_TRUE(line.Endingdate.IsEmpty());
    EXPECT_FALSE(line.IsDisabled);
    EXPECT_EQ(TSuppCommDiscounts().DiscountType.GetValue(), DataEnum::MakeValue(7016, 1));

    // Codes are entered in small letters on purpose: the capitals must come from the fields
    // themselves, not from the caller.
    line.Item = "birra66";
    line.Supplier = "forn1";
    line.FiscalYear = 2026;
    line.Line = 1;
    InsertRecord(line);
    TSuppCommPlan plan;
    plan.Supplier = "forn1";
    InsertRecord(plan);
    // The join has no condition, so one row in each table gives exactly one result row; a second
    // insert into either table would break the count below.
    const auto rows = db().Query(
        "SELECT l.Item, l.Supplier, l.DiscountType, p.Supplier FROM QV_ItemSuppCommDiscounts l, "
        "QV_SuppCommPlan p");
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], DbValue(std::string("BIRRA66")));
    EXPECT_EQ(rows[0][1], DbValue(std::string("FORN1")));
    EXPECT_EQ(rows[0][2], DbValue(459800577LL));
    EXPECT_EQ(rows[0][3], DbValue(std::string("FORN1")));
}

TEST_F(TradeRecordsTest, ReadersFindBySupplierOrTheOneParametersRow) {
    TSuppCommPlan plan;
    plan.Supplier = "FORN1";
    plan.IsCreditNote = true;
    InsertRecord(plan);

    TRSuppCommPlan reader;
    // An empty supplier code has its own answer, apart from NOT_FOUND, so a caller can tell
    // "nothing asked" from "no such supplier".
    EXPECT_EQ(reader.FindRecord(DataStr("")), TableReader::EMPTY_QUERY);
    EXPECT_EQ(reader.FindRecord(DataStr("forn2")), TableReader::NOT_FOUND);
    // After a miss the reader's record shows no credit note, so the flag reads as off for a
    // supplier without a plan row.
    EXPECT_FALSE(reader.GetRecord()->IsCreditNote);
    // Asked in small letters, the reader still finds the row stored as FORN1.
    EXPECT_EQ(reader.FindRecord(DataStr("forn1")), TableReader::FOUND);
    EXPECT_TRUE(reader.GetRecord()->IsCreditNote);

    TRPianoDefault parameters;
    // With no parameters row the reader reports NOT_FOUND; a row has to exist before its flags
    // mean anything.
    EXPECT_EQ(parameters.FindRecord(), TableReader::NOT_FOUND);
    TPianoDefault row;
    row.Default_Id = 1;
    row.AdminScalare = true;
    InsertRecord(row);
    EXPECT_EQ(parameters.FindRecord(), TableReader::FOUND);
    EXPECT_EQ(parameters.GetRecord()->Default_Id, 1);
    EXPECT_TRUE(parameters.GetRecord()->AdminScalare);
    // The flag was not set before the insert, so it is read back as false.
    EXPECT_FALSE(parameters.GetRecord()->InvoiceScalare);
}

}  // namespace
}  // namespace tradetest
