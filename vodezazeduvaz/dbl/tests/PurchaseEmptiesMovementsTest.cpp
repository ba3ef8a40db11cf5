// The purchase empties grid header and lines, and the header updater.
#include <gtest/gtest.h>

#include "PurchaseHostFixture.h"
#include "tboledb/SqlException.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TUTestaVodezAzeduvaz.h"

namespace purchasetest {
namespace {

// 150 * 65536 + 0 = 9830400: the enumeration number fills the high word and the item the low one.
constexpr DWORD kFirstPurchaseType = 9830400;  // host enumeration 150, item 0

class PurchaseEmptiesMovementsTest : public PurchaseFixture {
protected:
    void SetUp() override {
        company.CreateTables(
            {RUNTIME_CLASS(TGrigliaVuotiAcq), RUNTIME_CLASS(TGrigliaVuotiAcqDetail)});
        RunScript("20-PurchaseEmptiesMovements.sql");
    }
};

TEST_F(PurchaseEmptiesMovementsTest, HeaderAndLineBindInTableOrderWithTheirCodesAndLocals) {
    const TGrigliaVuotiAcq header;
    // Layout gives the names in bind order. The star goes with codes that turn to upper case, the
    // tilde with the l_ fields, which have a place in the bind order but no column in the table.
    EXPECT_EQ(Layout(header),
              "Document_Id DocType DocDate DeliveryReason* DeliveryDate Delivery_Id ReturnReason* "
              "ReturnDate Return_Id OneWayReason OneWayDate OneWay_Id StoragePhase1* "
              "SpecificatorPhase1* StoragePhase2* SpecificatorPhase2* DepositTotAmount "
              "BeDepositTotAmount MarketListTotAmount l_ContextDelivery~ l_ContextReturn~ "
              "l_ContextOneWay~ DepositStampsAdded");
    // The layout has 23 names; without the 3 marked with a tilde, 20 are left.
    EXPECT_EQ(TableColumns("QV_PurchaseEmptyMov").size(), 20u);  // the locals are not stored

    const TGrigliaVuotiAcqDetail line;
    EXPECT_EQ(Layout(line),
              "Line Document_Id DocType DocNo DocDate Supplier Empty* Description DeliveredQty "
              "ReturnedQty ManualDeliveredQty ManualReturnedQty ReturnDate TotalDeliveredQty "
              "TotalReturnedQty MarketListValue DepositValue MarketListTaxAmount DepositTaxAmount "
              "IsOneWay IsDeposit IsAutomatic Notes DepositValueTyped MarketListValueTyped");
    EXPECT_EQ(TableColumns("QV_PurchaseEmptyMovDetail").size(), 25u);
}

TEST_F(PurchaseEmptiesMovementsTest, NewRecordsAreOfTheFirstPurchaseTypeEvenAfterInit) {
    TGrigliaVuotiAcq header;
    TGrigliaVuotiAcqDetail line;
    EXPECT_EQ(header.DocType.GetValue(), kFirstPurchaseType);
    EXPECT_EQ(line.DocType.GetValue(), kFirstPurchaseType);
    // Columns are told apart by the address of their object, so DocType is skipped without relying
    // on its name.
    for (const auto& c : header.GetColumns())
        if (c.obj != &header.DocType) {
            EXPECT_TRUE(c.obj->IsEmpty()) << c.name;
        }
    for (const auto& c : line.GetColumns())
        if (c.obj != &line.DocType) {
            EXPECT_TRUE(c.obj->IsEmpty()) << c.name;
        }

    // The records are first moved away from their starting values, as Init on untouched ones would
    // prove nothing. The local flag is included because Init has to clear unstored fields too.
    header.DocType = DataEnum::MakeValue(150, 2);
    header.l_ContextReturn = true;
    line.DocType = DataEnum::MakeValue(150, 2);
    header.Init();
    line.Init();
    EXPECT_EQ(header.DocType.GetValue(), kFirstPurchaseType);
    EXPECT_FALSE(header.l_ContextReturn);
    EXPECT_EQ(line.DocType.GetValue(), kFirstPurchaseType);
}

TEST_F(PurchaseEmptiesMovementsTest, CodesAreUpperCaseButTheOneWayReasonAndSupplierKeepTheirCase) {
    TGrigliaVuotiAcq header;
    header.DeliveryReason = "car";
    header.ReturnReason = "res";
    header.OneWayReason = "perdere";
    header.SpecificatorPhase2 = "birra";
    // The text is read back right after the assignment, so the change to upper case happens in the
    // field and not on the way to the table.
    EXPECT_EQ(header.DeliveryReason.GetString(), "CAR");
    EXPECT_EQ(header.ReturnReason.GetString(), "RES");
    EXPECT_EQ(header.OneWayReason.GetString(), "perdere");
    EXPECT_EQ(header.SpecificatorPhase2.GetString(), "BIRRA");

    TGrigliaVuotiAcqDetail line;
    line.Line = 1;
    line.Document_Id = 41;
    line.Supplier = "Birra Spa";
    line.Empty = "crate24";
    Insert(line);
    const auto stored = db().Query("SELECT Supplier, Empty FROM QV_PurchaseEmptyMovDetail");
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0], (std::vector<DbValue>{std::string("Birra Spa"), std::string("CRATE24")}));
    // Line and Document_Id stay the same, so the accepted insert shows that the type belongs to
    // the key. Inserting the unchanged record once more is then refused.
    line.DocType = DataEnum::MakeValue(150, 1);
    Insert(line);  // the same line number under another type of document
    EXPECT_THROW(Insert(line), SqlException);
}

TEST_F(PurchaseEmptiesMovementsTest, ACopiedHeaderCarriesItsLocalFlags) {
    TGrigliaVuotiAcq header;
    header.Document_Id = 41;
    // l_ContextReturn stays false, so a copy that set every flag or mixed them up would be
    // noticed.
    header.l_ContextDelivery = true;
    header.l_ContextOneWay = true;
    const TGrigliaVuotiAcq copy(header);
    TGrigliaVuotiAcq assigned;
    // Assigned in a statement of its own, because an initialiser with = would call the copy
    // constructor again.
    assigned = header;
    // The cast gives both elements the same pointer type, which the braced list needs to compile.
    for (const TGrigliaVuotiAcq* rec : {&copy, static_cast<const TGrigliaVuotiAcq*>(&assigned)}) {
        EXPECT_EQ(int(rec->Document_Id), 41);
        EXPECT_TRUE(rec->l_ContextDelivery);
        EXPECT_FALSE(rec->l_ContextReturn);
        EXPECT_TRUE(rec->l_ContextOneWay);
    }
}

TEST_F(PurchaseEmptiesMovementsTest, HeaderIsUpdatedByDocumentAndType) {
    const DataEnum returnToSupplier(150, 3);
    {
        TUTestaVodezAzeduvaz updater;
        ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(150, 0), false), TableReader::NOT_FOUND);
        // A miss leaves a record that can be filled and saved as a new row. Its DocType is item 0
        // from the start, so only the second document has to set it.
        updater.GetRecord()->Document_Id = 41;
        updater.GetRecord()->DeliveryReason = "car";
        ASSERT_TRUE(updater.UpdateRecord());
        ASSERT_EQ(updater.FindRecord(DataLng(41), returnToSupplier, false), TableReader::NOT_FOUND);
        updater.GetRecord()->Document_Id = 41;
        updater.GetRecord()->DocType = returnToSupplier;
        updater.GetRecord()->DepositTotAmount = 12.5;
        ASSERT_TRUE(updater.UpdateRecord());
    }
    // A new object also means that the values checked below cannot be left over in the record of
    // the first updater.
    TUTestaVodezAzeduvaz updater;  // one updater for every search
    ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(150, 0), true), TableReader::FOUND);
    EXPECT_EQ(updater.GetRecord()->DeliveryReason.GetString(), "CAR");
    updater.GetRecord()->Delivery_Id = 900;
    ASSERT_TRUE(updater.UpdateRecord());

    // This row has the same Document_Id and another type. If the type were ignored, the 900 just
    // saved could turn up here, or the 12.5 could be missing.
    ASSERT_EQ(updater.FindRecord(DataLng(41), returnToSupplier, false), TableReader::FOUND);
    EXPECT_DOUBLE_EQ(updater.GetRecord()->DepositTotAmount.GetValue(), 12.5);
    EXPECT_EQ(int(updater.GetRecord()->Delivery_Id), 0);
    EXPECT_EQ(updater.FindRecord(DataLng(42), DataEnum(150, 0), false), TableReader::NOT_FOUND);
    ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(150, 0), false), TableReader::FOUND);
    EXPECT_EQ(int(updater.GetRecord()->Delivery_Id), 900);
}

TEST_F(PurchaseEmptiesMovementsTest, ADocumentIdOfZeroRunsNoQuery) {
    TUTestaVodezAzeduvaz updater;
    ASSERT_EQ(updater.FindRecord(DataLng(41), DataEnum(150, 0), false), TableReader::NOT_FOUND);
    // Gives the empty search something to clear; without it the check for an empty DeliveryReason
    // would prove little.
    updater.GetRecord()->DeliveryReason = "left over";
    db().ExecuteScript("DROP TABLE QV_PurchaseEmptyMov");  // any query would now fail
    EXPECT_EQ(updater.FindRecord(DataLng(0), DataEnum(150, 0), false), TableReader::EMPTY_QUERY);
    EXPECT_TRUE(updater.GetRecord()->DeliveryReason.IsEmpty());
    EXPECT_EQ(updater.GetRecord()->DocType.GetValue(), kFirstPurchaseType);
    // After an empty search there is nothing to write, so UpdateRecord answers false and does not
    // throw on the dropped table.
    EXPECT_FALSE(updater.UpdateRecord());
    // The same call with a nonzero id does reach the database, which shows that the drop really
    // makes queries fail.
    EXPECT_THROW(updater.FindRecord(DataLng(41), DataEnum(150, 0), false), SqlException);
}

}  // namespace
}  // namespace purchasetest
