#include <gtest/gtest.h>

#include <string>

#include "erp/core/HostEnums.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/items/TItem.h"
#include "qvserver/components/CVuotiVenditeWoormFunction.h"
#include "qvserver/components/FunctionsByName.h"
#include "qvserver/components/OnReturnNetPrice.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataInt.h"
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataQty.h"
#include "tboledb/SqlTable.h"
#include "tbwoormviewer/FunctionExport.h"
#include "tbwoormviewer/FunctionRegistry.h"
#include "tbwoormviewer/WebServiceState.h"
#include "testing/ModulesCompany.h"

namespace {

using hubparts::CVuotiVenditeWoormFunction;

void Insert(const SqlRecord& record) {
    const auto copy = record.Clone();
    SqlTable table(copy.get());
    table.Open(true);
    table.AddNew(false);
    table.Update();
}

std::string Stored(const DataDate& date) {
    return std::get<std::string>(date.GetDbValue());
}

// A string argument the caller owns and frees.
struct Raw {
    TbString text;
    explicit Raw(const char* value) : text(TbStringAlloc(value)) {}
    ~Raw() { TbStringFree(text); }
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
        Insert(crate);
        erp::TItem wine;
        wine.Item = "WINE";
        wine.BaseUoM = "PZ";
        wine.BasePrice = 6.00;
        wine.IsGood = true;
        Insert(wine);
        erp::TItemsStorageQty row;
        row.FiscalYear = 2026;
        row.FiscalPeriod = 3;
        row.Item = "CRATE";
        row.Storage = "S1";
        row.Specificator = "C1";
        row.OpeningQty = 10.0;
        Insert(row);
    }

    static double OnHand(TbHandle state, const char* storage) {
        Raw date("2026-03-31 00:00:00"), item("CRATE"), st(storage), sp("C1");
        int unused = 0;
        unsigned type = DataEnum(erp::enums::SpecificatorCustomer).GetValue();
        return __VuotiVenditeValuation_OnHandToDateByStorage(
            AfxGetMainWindow(), state, &date.text, &unused, &item.text, &st.text, &type, &sp.text);
    }

    ModulesCompany company{"HubParts"};
};

TEST_F(FunctionsByNameTest, ExportsAreRegisteredUnderTheirNames) {
    for (const char* name :
         {"__OnReturnNetPrice", "__VuotiStorageValuation_Create", "__VuotiStorageValuation_Dispose",
          "__VuotiVenditeValuation_OnHandToDateByStorage"}) {
        EXPECT_TRUE(CFunctionRegistry::Get().Exists(name)) << name;
    }
}

TEST_F(FunctionsByNameTest, NetPriceByNameAndByExportMatchTheDirectCall) {
    DataDate date(10, 3, 2026);
    DataStr customer("NOBODY"), item("WINE"), discount("x");
    DataMon unitValue, netPrice, amount;
    const bool direct =
        hubparts::OnReturnNetPrice(date, customer, item, unitValue, discount, netPrice, amount);
    ASSERT_TRUE(direct);

    CFunctionCall call("__OnReturnNetPrice");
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
    EXPECT_NE(rawItem.text, givenItem);
    EXPECT_STREQ(rawItem.text, "WINE");
}

TEST_F(FunctionsByNameTest, ValuationLivesFromCreateToDisposeAndMatchesTheDirectCall) {
    const TbHandle state = __VuotiStorageValuation_Create(AfxGetMainWindow());
    ASSERT_NE(state, 0u);
    EXPECT_TRUE(AfxExistWebServiceStateObject(state));
    ASSERT_NE(dynamic_cast<CVuotiVenditeWoormFunction*>(CContextHandles::Find(state)), nullptr);

    CVuotiVenditeWoormFunction direct;
    DataDate date(31, 3, 2026);
    DataInt unused;
    DataStr item("CRATE"), storage("S1"), specificator("C1");
    DataEnum type(erp::enums::SpecificatorCustomer);
    const double expected =
        direct.OnHandToDateForStorage(date, unused, item, storage, type, specificator).GetValue();
    EXPECT_DOUBLE_EQ(expected, 10.0);

    EXPECT_DOUBLE_EQ(OnHand(state, "S1"), expected);
    EXPECT_EQ(TbGetLastError(), nullptr);
    EXPECT_DOUBLE_EQ(OnHand(state, "S2"), 0.0);  // the same object answers again
    CFunctionCall call("__VuotiVenditeValuation_OnHandToDateByStorage", TB_NO_WINDOW, state);
    call.Param<DataDate>(0) = date;
    call.Param<DataStr>(2) = "CRATE";
    call.Param<DataStr>(3) = "S1";
    call.Param<DataEnum>(4) = type;
    call.Param<DataStr>(5) = "C1";
    call.Run();
    EXPECT_DOUBLE_EQ(call.Result<DataQty>(), expected);

    EXPECT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), state));
    EXPECT_FALSE(AfxExistWebServiceStateObject(state));
    EXPECT_FALSE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), state));
    EXPECT_EQ(TbGetLastError(), nullptr);
}

TEST_F(FunctionsByNameTest, ARefusedHandleAnswersTheErrorAndLeavesTheArgumentsAlone) {
    const TbHandle stale = __VuotiStorageValuation_Create(AfxGetMainWindow());
    ASSERT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), stale));
    // Another library's state object is neither valued nor disposed of here.
    const TbHandle foreign = AfxAddWebServiceStateObject(new CObject);
    for (const TbHandle handle : {stale, foreign, TbHandle{0}}) {
        Raw date("2026-03-31"), item("CRATE");
        const TbString given = date.text;
        int unused = 7;
        unsigned type = 5;
        Raw st("S1"), sp("C1");
        EXPECT_EQ(__VuotiVenditeValuation_OnHandToDateByStorage(AfxGetMainWindow(), handle,
                                                                &date.text, &unused, &item.text,
                                                                &st.text, &type, &sp.text),
                  0.0);
        ASSERT_NE(TbGetLastError(), nullptr);
        EXPECT_STREQ(TbGetLastError(), "Invalid context object: CVuotiVenditeWoormFunction");
        EXPECT_EQ(date.text, given);
        EXPECT_STREQ(date.text, "2026-03-31");
        EXPECT_EQ(unused, 7);
        EXPECT_EQ(type, 5u);
    }
    EXPECT_FALSE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), foreign));
    EXPECT_TRUE(AfxExistWebServiceStateObject(foreign));
    EXPECT_TRUE(AfxRemoveWebServiceStateObject(foreign, true));
}

TEST_F(FunctionsByNameTest, AReadFailureIsAnErrorNotAZeroOnHand) {
    const TbHandle state = __VuotiStorageValuation_Create(AfxGetMainWindow());
    ASSERT_DOUBLE_EQ(OnHand(state, "S1"), 10.0);
    company.GetConnection().Execute("DROP TABLE ERP_InventoryEntries");
    EXPECT_EQ(OnHand(state, "S1"), 0.0);
    ASSERT_NE(TbGetLastError(), nullptr);
    EXPECT_NE(std::string(TbGetLastError()).find("ERP_InventoryEntries"), std::string::npos);
    EXPECT_TRUE(__VuotiStorageValuation_Dispose(AfxGetMainWindow(), state));
}

}  // namespace
