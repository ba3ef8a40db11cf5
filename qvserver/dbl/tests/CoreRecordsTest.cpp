// What the core tables' records, readers and updaters share: columns, case, defaults, keys.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "CoreTablesFixture.h"
#include "qvserver/dbl/HKLDenomination.h"
#include "qvserver/dbl/HKLDistinteVuoti.h"
#include "qvserver/dbl/HKLDocAttivi.h"
#include "qvserver/dbl/HKLVuoti.h"
#include "qvserver/dbl/HKLWineCodes.h"
#include "qvserver/dbl/TActiveDoc.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TCostoTrasporto.h"
#include "qvserver/dbl/TCustomerInfo.h"
#include "qvserver/dbl/TDenomination.h"
#include "qvserver/dbl/TDepositControl.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TRCostoTrasporto.h"
#include "qvserver/dbl/TRCustomerInfo.h"
#include "qvserver/dbl/TRDistinteVuoti.h"
#include "qvserver/dbl/TRVuoti.h"
#include "qvserver/dbl/TRVuotiCustomer.h"
#include "qvserver/dbl/TSaleOrdTransport.h"
#include "qvserver/dbl/TSpeseTrasporto.h"
#include "qvserver/dbl/TUDepositControl.h"
#include "qvserver/dbl/TUDepositControlByID.h"
#include "qvserver/dbl/TUSaleOrdTransport.h"
#include "qvserver/dbl/TUSpeseTrasporto.h"
#include "qvserver/dbl/TUWines.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "qvserver/dbl/TWineCodes.h"
#include "qvserver/dbl/TWines.h"
#include "tbgeneric/ApplicationContext.h"
#include "tboledb/SqlException.h"
#include "testing/TestRecords.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

// What one record class is expected to bind and store. The column test compares table and columns,
// the storage test uses upper, and both walk the same list, so an entry added there is covered by
// both.
struct Shape {
    const CRuntimeClass* record;
    const char* table;
    // One string with single spaces, because the column test joins the bound names the same way
    // and compares the two texts exactly.
    const char* columns;  // in bind order; locals marked "*"
    // Text columns expected back in upper case; a text column left out of the set is expected to
    // keep its case. The set is only consulted for columns the record binds, so a name here that
    // matches none of them is never noticed.
    std::set<std::string> upper;
};

const std::vector<Shape>& Shapes() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for both tests that loop over it.
    static const std::vector<Shape> shapes = {
        {RUNTIME_CLASS(TCalicoreDefault),
         "QV_SaleDefault",
         "Default_Id DeliveryReason ReturnReason OneWayReason InventoryReason ReturnOnSaleReason "
         "EmptyStorage IsBranchStorage MarketListDelivery DepositDelivery BasePriceDelivery "
         "ContextDelivery ContextReturn ContextOneWay IndipendentEmpty PacksUoMMoviment "
         "BaseUoMMoviment PalletManagement IsPalletWeight MsgBookInvReturn PostBookInvReturn "
         "MsgDeliveryReturn DisableImportMsg DisableDeposit DisableMsgDeposit PrintDepositLine "
         "AutomaticDeposit DepositItem CalcDepositStamps DepositStampsCharges CreditAmount "
         "DebitAmount DepositStatistics IsProfit IsPercentProfit IsAbsolutProfit IsBasePriceProfit "
         "IsStandardCostProfit IsLastCostProfit IsStandardPrice IsEmptyDivision ReturnEmpty "
         "IsInlandDuty IsDeleteVuoti PDFFolder ECReport EditInlandDuty RicostruzioneVuoti",
         {"DeliveryReason", "ReturnReason", "OneWayReason", "InventoryReason", "ReturnOnSaleReason",
          "EmptyStorage", "DepositItem", "ReturnEmpty"}},
        {RUNTIME_CLASS(TVuoti),
         "QV_SaleEmpty",
         "IsEmpty Empty Description DepositValue MarketListValue IsOneWay IsDeposit IsPallet IsBOM",
         {"Empty"}},
        {RUNTIME_CLASS(TDistinteVuoti),
         "QV_SaleEmptyBOM",
         "EmptyBOM Description MarketListValue DepositValue",
         {"EmptyBOM"}},
        {RUNTIME_CLASS(TDistinteVuotiDetail),
         "QV_SaleEmptyBOMDetail",
         "Line EmptyBOM Empty Qty MarketListValue DepositValue MarketListTaxAmount "
         "DepositTaxAmount "
         "IsOneWay IsDeposit",
         {"EmptyBOM", "Empty"}},
        {RUNTIME_CLASS(TVuotiCustomer),
         "QV_EmptyCustomer",
         "CustSuppType Customer Empty IsActiveInfo MaxQtaEmpty IsDeposit IsOneWay DepositValue "
         "MarketListValue",
         {"Customer", "Empty"}},
        {RUNTIME_CLASS(TCustomerInfo),
         "QV_CustomerInfo",
         "CustSuppType Customer DepositOffset DisableDeposit Sunday Monday Tuesday Wednesday "
         "Thursday Friday Saturday DisableBudget IsBands MacroCanale Canale SubCanale",
         {"Customer", "DepositOffset"}},
        {RUNTIME_CLASS(TActiveDoc),
         "QV_ActiveDoc",
         "Customer CompName ActiveDDN ActiveAccInvoice ActiveReceipt",
         {"Customer"}},
        {RUNTIME_CLASS(TWines),
         "QV_Wines",
         "Item IsRed IsWhite Denomination WineCode Liters Region Country WineType WineSubType",
         {"Denomination", "WineCode"}},
        {RUNTIME_CLASS(TWineCodes), "QV_WineCodes", "WineCode Description Notes", {"WineCode"}},
        {RUNTIME_CLASS(TDenomination),
         "QV_Denomination",
         "Denomination Description Notes",
         {"Denomination"}},
        {RUNTIME_CLASS(TCostoTrasporto),
         "QV_TransportCost",
         "Carrier Storage Empty Area TruckOwner Truck Engine Side CrossTruckOwner CrossTruck "
         "CrossEngine ReturnCost l_AreaDescription*",
         {"Carrier", "Storage", "Empty", "Area"}},
        {RUNTIME_CLASS(TSpeseTrasporto),
         "QV_TransportCharges",
         "Default_Id TransportCost IsTruckOwner IsTruck IsEngine IsSide IsCrossTruckOwner "
         "IsCrossTruck IsCrossEngine",
         {}},
        {RUNTIME_CLASS(TSaleOrdTransport),
         "QV_SaleOrdTransport",
         "SaleOrdId TransportCost IsTruckOwner IsTruck IsEngine IsSide IsCrossTruckOwner "
         "IsCrossTruck IsCrossEngine",
         {}},
        {RUNTIME_CLASS(TDepositControl),
         "QV_DepositControl",
         "Customer FiscalYear Document_Id DocType DocDate DocNo",
         {"Customer"}},
    };
    return shapes;
}

class CoreRecordsTest : public CoreTablesFixture {
protected:
    // For tests that need the key scripts as well as the tables. The storage test creates its
    // tables one at a time from the record class alone, and the empty-key test creates none.
    void CreateAllTables() {
        CreateTables(
            {RUNTIME_CLASS(TCalicoreDefault), RUNTIME_CLASS(TVuoti), RUNTIME_CLASS(TDistinteVuoti),
             RUNTIME_CLASS(TDistinteVuotiDetail), RUNTIME_CLASS(TVuotiCustomer),
             RUNTIME_CLASS(TCustomerInfo), RUNTIME_CLASS(TActiveDoc), RUNTIME_CLASS(TWines),
             RUNTIME_CLASS(TWineCodes), RUNTIME_CLASS(TDenomination),
             RUNTIME_CLASS(TCostoTrasporto), RUNTIME_CLASS(TSpeseTrasporto),
             RUNTIME_CLASS(TSaleOrdTransport), RUNTIME_CLASS(TDepositControl)},
            {"10-Parameters.sql", "11-Containers.sql", "12-Customers.sql", "13-Wines.sql",
             "14-Transport.sql", "15-DepositControl.sql"});
    }
};

// Joins the bound names into one text, so a missing, renamed, added or moved column shows up as a
// plain string difference. For QV_TransportCost the text ends in "CrossEngine ReturnCost
// l_AreaDescription*", the star coming from the column's local flag.
TEST_F(CoreRecordsTest, RecordsBindTheirColumnsInTableOrder) {
    for (const Shape& s : Shapes()) {
        const auto rec = CreateRecord(s.record);
        // Stops the whole test rather than this entry, since the lines below dereference the
        // record.
        ASSERT_TRUE(rec) << s.table;
        EXPECT_EQ(rec->GetTableName(), s.table);
        std::string names;
        for (const auto& c : rec->GetColumns())
            names += (names.empty() ? "" : " ") + c.name + (c.local ? "*" : "");
        EXPECT_EQ(names, s.columns) << s.table;
    }
}

// Writes "abc" into the text fields of a record, inserts it and reads each column back with plain
// SQL, so that the stored value is judged and not the one held in memory. In QV_WineCodes, for
// example, WineCode must come back as "ABC" while Description and Notes stay "abc".
TEST_F(CoreRecordsTest, CodeColumnsAreStoredUpperCaseAndOtherTextAsGiven) {
    for (const Shape& s : Shapes()) {
        company.CreateTables({s.record});
        const auto rec = CreateRecord(s.record);
        // The cast picks out the text fields; numbers, flags and enumerations keep the values the
        // record was created with. This is done before the table is opened, so the test also
        // relies on Open and AddNew(false) leaving the field values alone.
        for (const auto& c : rec->GetColumns())
            if (auto* text = dynamic_cast<DataStr*>(c.obj)) *text = "abc";
        SqlTable table(rec.get());
        table.Open(true);
        table.AddNew(false);
        table.Update();
        for (const auto& c : rec->GetColumns()) {
            // Local columns were filled above like the others but are bound to the record only, so
            // the SELECT must not name them.
            if (c.local || !dynamic_cast<DataStr*>(c.obj)) continue;
            const auto rows =
                company.GetConnection().Query("SELECT \"" + c.name + "\" FROM " + s.table);
            // One insert must give one row; stopping here also protects the access to rows[0] that
            // follows.
            ASSERT_EQ(rows.size(), 1u);
            EXPECT_EQ(std::get<std::string>(rows[0][0]), s.upper.count(c.name) ? "ABC" : "abc")
                << s.table << "." << c.name;
        }
    }
}

// Checks the starting value twice: once as the new record has it, and once after the field has
// been overwritten and Init called. A default set only at construction would pass the first check
// and fail the second.
TEST_F(CoreRecordsTest, EnumeratedColumnsStartAtTheirItemOfTheirTag) {
    struct Case {
        const CRuntimeClass* record;
        const char* column;
        WORD tag;
        WORD item;
    };
    // The weekday columns are represented by Sunday and Saturday. DocType is the one case that
    // starts at item 1 of its tag; the others start at item 0.
    const Case cases[] = {
        {RUNTIME_CLASS(TVuotiCustomer), "CustSuppType", 49, 0},
        {RUNTIME_CLASS(TCustomerInfo), "CustSuppType", 49, 0},
        {RUNTIME_CLASS(TCustomerInfo), "Sunday", 7003, 0},
        {RUNTIME_CLASS(TCustomerInfo), "Saturday", 7003, 0},
        {RUNTIME_CLASS(TCustomerInfo), "MacroCanale", 7018, 0},
        {RUNTIME_CLASS(TCustomerInfo), "Canale", 7019, 0},
        {RUNTIME_CLASS(TCustomerInfo), "SubCanale", 7020, 0},
        {RUNTIME_CLASS(TWines), "Region", 7002, 0},
        {RUNTIME_CLASS(TWines), "WineType", 7021, 0},
        {RUNTIME_CLASS(TWines), "WineSubType", 7022, 0},
        {RUNTIME_CLASS(TDepositControl), "DocType", 52, 1},
    };
    for (const Case& c : cases) {
        const auto rec = CreateRecord(c.record);
        auto* value = dynamic_cast<DataEnum*>(rec->GetDataObjFromColumnName(c.column));
        // The cast gives null for a column that is not an enumeration, which would crash the next
        // line if the test went on.
        ASSERT_NE(value, nullptr) << c.column;
        EXPECT_EQ(value->GetValue(), DataEnum::MakeValue(c.tag, c.item))
            << rec->GetTableName() << "." << c.column;
        *value = 0;
        // The field was set to 0 just before, so the comparison that follows sees what Init puts
        // back and not what construction left.
        rec->Init();
        EXPECT_EQ(value->GetValue(), DataEnum::MakeValue(c.tag, c.item)) << c.column;
    }
}

// The company has no tables: a statement that runs fails, one that is not run cannot.
TEST_F(CoreRecordsTest, AnEmptyRequiredKeyRunsNoStatement) {
    using Find = std::function<TableReader::FindResult()>;
    // The two values the cases are built from: an empty key, and a filled one whose text does not
    // matter because no row is ever looked up successfully.
    const DataStr none, code("X");
    struct Case {
        const char* what;
        // A closure, so that each reader or updater is created and queried inside the loop, where
        // the expectation can catch what it throws.
        Find find;
        // True when the keys are sufficient for a query, which then has to end in SqlException.
        // False when the call must return EMPTY_QUERY before reaching the database.
        bool runs;
    };
    // The two cases that run mark the limits of the rule. A false flag given to TRVuotiCustomer is
    // a value and not an empty key, and TRCostoTrasporto needs only its first argument, so the
    // remaining three may be empty. For the updaters keyed by numbers or enumerations, 0 counts as
    // empty, and with two required keys either one being empty is enough to stop the query.
    const std::vector<Case> cases = {
        {"TRVuoti", [&] { return TRVuoti().FindRecord(none); }, false},
        {"TRDistinteVuoti", [&] { return TRDistinteVuoti().FindRecord(none); }, false},
        {"TRVuotiCustomer no customer",
         [&] { return TRVuotiCustomer().FindRecord(none, code, DataBool(true)); }, false},
        {"TRVuotiCustomer no container",
         [&] { return TRVuotiCustomer().FindRecord(code, none, DataBool(true)); }, false},
        {"TRVuotiCustomer inactive",
         [&] { return TRVuotiCustomer().FindRecord(code, code, DataBool(false)); }, true},
        {"TRCustomerInfo", [&] { return TRCustomerInfo().FindRecord(none); }, false},
        {"TUWines", [&] { return TUWines().FindRecord(none); }, false},
        {"TRCostoTrasporto no container",
         [&] { return TRCostoTrasporto().FindRecord(none, code, code, code); }, false},
        {"TRCostoTrasporto only the container",
         [&] { return TRCostoTrasporto().FindRecord(code, none, none, none); }, true},
        {"TUSpeseTrasporto", [&] { return TUSpeseTrasporto().FindRecord(DataLng(0)); }, false},
        {"TUSaleOrdTransport", [&] { return TUSaleOrdTransport().FindRecord(DataLng(0)); }, false},
        {"TUDepositControl no customer",
         [&] { return TUDepositControl().FindRecord(none, DataInt(2024)); }, false},
        {"TUDepositControl no year",
         [&] { return TUDepositControl().FindRecord(code, DataInt(0)); }, false},
        {"TUDepositControlByID no id",
         [&] { return TUDepositControlByID().FindRecord(DataLng(0), DataEnum(52, 1)); }, false},
        {"TUDepositControlByID no type",
         [&] { return TUDepositControlByID().FindRecord(DataLng(5), DataEnum(0)); }, false},
    };
    for (const Case& c : cases) {
        // The exception is the proof that a statement was sent, so creating the tables in this
        // test would make the running cases fail.
        if (c.runs)
            EXPECT_THROW(c.find(), SqlException) << c.what;
        else
            EXPECT_EQ(c.find(), TableReader::EMPTY_QUERY) << c.what;
    }
}

// Uses direct INSERT statements so that no record class can change the case of a key on the way;
// the refusal has to come from the database itself.
TEST_F(CoreRecordsTest, KeysRefuseASecondRowThatDiffersOnlyInCase) {
    CreateAllTables();
    auto& db = company.GetConnection();
    db.Execute("INSERT INTO QV_Wines (Item) VALUES ('Barolo')");
    EXPECT_THROW(db.Execute("INSERT INTO QV_Wines (Item) VALUES ('BAROLO')"), SqlException);
    db.Execute("INSERT INTO QV_DepositControl (Customer, FiscalYear) VALUES ('C1', 2024)");
    EXPECT_THROW(
        db.Execute("INSERT INTO QV_DepositControl (Customer, FiscalYear) VALUES ('c1', 2024)"),
        SqlException);
    // Same customer, next year: this row is accepted, which shows that the year belongs to the
    // key. With ('C1', 2024) stored, ('c1', 2024) is refused but ('C1', 2025) is not.
    db.Execute("INSERT INTO QV_DepositControl (Customer, FiscalYear) VALUES ('C1', 2025)");
}

// Passes a DataBool where each lookup expects a DataStr and reads the assertion reports collected
// by the application context. Each lookup must file exactly one report, naming the failed
// condition and its own OnPrepareQuery, so a method name copied from another lookup is caught.
TEST_F(CoreRecordsTest, LookupsReportAValueThatIsNotText) {
    CreateAllTables();
    struct Case {
        const char* method;
        // Builds the lookup through its base class, so that one loop can drive five unrelated
        // types.
        std::function<std::unique_ptr<HotKeyLink>()> create;
    };
    const Case cases[] = {
        {"HKLVuoti::OnPrepareQuery", [] { return std::make_unique<HKLVuoti>(); }},
        {"HKLDistinteVuoti::OnPrepareQuery", [] { return std::make_unique<HKLDistinteVuoti>(); }},
        {"HKLDocAttivi::OnPrepareQuery", [] { return std::make_unique<HKLDocAttivi>(); }},
        {"HKLWineCodes::OnPrepareQuery", [] { return std::make_unique<HKLWineCodes>(); }},
        {"HKLDenomination::OnPrepareQuery", [] { return std::make_unique<HKLDenomination>(); }},
    };
    auto* context = AfxGetApplicationContext();
    for (const Case& c : cases) {
        // Reports accumulate in the shared context; without clearing them the second case would
        // already count two.
        context->ClearAssertionReports();
        DataBool wrong;
        c.create()->Search(&wrong, HotKeyLink::COMBO_ACCESS);
        const auto& reports = context->GetAssertionReports();
        ASSERT_EQ(reports.size(), 1u) << c.method;
        EXPECT_EQ(reports[0].condition, "pDataObj->IsKindOf((DataStr::GetThisClass()))");
        EXPECT_EQ(reports[0].method, c.method);
    }
    // Removes the report of the last case, so that this deliberate failure is not left behind in
    // the context for whatever runs next.
    context->ClearAssertionReports();
}

}  // namespace
