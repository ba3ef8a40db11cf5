// Extra columns on host tables: the sets, their starting values, their copy rules and the
// readers that search through them.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "EmptiesFixture.h"
#include "qvserver/dbl/TRCSediCustomerAddOn.h"
#include "qvserver/dbl/TRComparableUoMAddOn.h"
#include "qvserver/dbl/TRCustQuotasDetailForSubId.h"
#include "tbgeneric/ApplicationContext.h"
#include "testing/TestRecords.h"

namespace emptiestest {
namespace {

// Checks the extra columns attached to host records: which set each host class carries, the values
// a new record starts with, what one line takes from another, and the readers that search by these
// columns. Sets come from a catalog provider when a record is constructed, so the tests change the
// provider first and create records afterwards. The copy tests mark source and target with
// different values and compare with a clone taken before the copy. This helper gives null unless
// there is exactly one set, so a class with none or several fails its check.
SqlAddOnFieldsColumn* OnlySet(const SqlRecord& record) {
    return record.GetAddOnFieldsList().size() == 1 ? record.GetAddOnFieldsList()[0].get() : nullptr;
}

// Pairs a host class with the names its set should add, separated by single spaces because the
// test compares the whole string.
struct SetCase {
    const CRuntimeClass* host;
    // Bind order; "*" marks an upper-case code.
    const char* columns;
};

class HostExtraColumnsTest : public EmptiesFixture {};

TEST_F(HostExtraColumnsTest, EachHostRecordCarriesItsSetWithColumnsInBindOrder) {
    const SetCase cases[] = {
        {RUNTIME_CLASS(erp::TSaleDocDetail),
         "AbsProfit PercProfit Pallet* PalletNo Incidence IsPalletAuto IsPacksAuto NetGoods "
         "InlandDuty MarkState SalePrice Transport Conai InternalSSCC SuppSSCC SaveAdded"},
        {RUNTIME_CLASS(erp::TSaleOrdDetails),
         "AbsProfit PercProfit Pallet* PalletNo IsPalletAuto IsPacksAuto NetGoods InlandDuty "
         "MarkState SalePrice Transport Conai"},
        {RUNTIME_CLASS(erp::TCustQuotasDetail),
         "AbsProfit PercProfit Pallet* PalletNo IsPalletAuto IsPacksAuto NetGoods InlandDuty "
         "MarkState SalePrice Transport Conai"},
        {RUNTIME_CLASS(erp::TItemsComparableUoM),
         "Empty* Description IsPallet Layers BottleLayers TMC"},
        {RUNTIME_CLASS(erp::TItemsGoodsData), "RowNo Bench PlanNo PalletIssueUoM"},
        {RUNTIME_CLASS(erp::TCustSuppBranches),
         "Sunday Monday Tuesday Wednesday Thursday Friday Saturday BranchStorage"},
        {RUNTIME_CLASS(erp::TItemsPriceLists), "IsInlandDuty"},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), "InternalSSCC SuppSSCC"},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), "SuppSSCC"},
        {RUNTIME_CLASS(erp::TCustSuppSupplierOptions), "IndicodCode"},
        {RUNTIME_CLASS(erp::TItemsPurchaseBarCode), "Supplier*"},
        {RUNTIME_CLASS(erp::TSaleDocPymtSched), "QV_Manuale"},
    };
    // The cases run parallel to HostSets: case n is checked against entry n. A new set therefore
    // needs its case at the same position, and this check stops the test before a wrong index is
    // used.
    ASSERT_EQ(std::size(cases), HostSets().size());
    for (size_t n = 0; n < std::size(cases); ++n) {
        const SetCase& c = cases[n];
        SCOPED_TRACE(c.host->m_lpszClassName);
        const auto record = CreateRecord(c.host);
        SqlAddOnFieldsColumn* set = OnlySet(*record);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetRuntimeClass(), HostSets()[n].second);
        std::vector<std::string> names;
        std::string marked;
        for (const auto& column : record->GetColumns()) {
            // addOn points to the set that owns a column, so the host's own columns are passed
            // over.
            if (column.addOn != set) continue;
            names.push_back(column.name);
            // Builds text such as "AbsProfit PercProfit Pallet*", which checks order, spelling and
            // the upper-case flag in one comparison.
            marked +=
                (marked.empty() ? "" : " ") + column.name + (column.obj->IsUpperCase() ? "*" : "");
        }
        EXPECT_EQ(marked, c.columns);
        // The set's own list must agree with what the record bound, in the same order.
        EXPECT_EQ(set->GetColumnNames(), names);
    }
    // Weekdays start open (item 0 of the weekday setting).
    const erp::TCustSuppBranches branch;
    EXPECT_EQ(SetOf<TSediCustomerAddOn>(branch)->Wednesday.GetValue(),
              DataEnum::MakeValue(7003, 0));
}

TEST_F(HostExtraColumnsTest, NewLinesComputePalletsAndPacksAutomatically) {
    for (const CRuntimeClass* cls :
         {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(erp::TSaleOrdDetails),
          RUNTIME_CLASS(erp::TCustQuotasDetail)}) {
        SCOPED_TRACE(cls->m_lpszClassName);
        const auto record = CreateRecord(cls);
        // The set is fetched by its base type because the loop covers three host classes whose set
        // classes differ. The columns are then found by name.
        SqlAddOnFieldsColumn* set = OnlySet(*record);
        ASSERT_NE(set, nullptr);
        DataObj* pallets = record->GetDataObjFromColumnName("IsPalletAuto");
        DataObj* packs = record->GetDataObjFromColumnName("IsPacksAuto");
        for (const auto& column : record->GetColumns()) {
            if (column.addOn != set) continue;
            // The two automatic flags are recognised by address. Any other extra column of a new
            // line must be empty, so a new starting value in one of these sets needs a case here.
            if (column.obj == pallets || column.obj == packs)
                EXPECT_EQ(column.obj->GetDbValue(), DbValue(1LL)) << column.name;
            else
                EXPECT_TRUE(column.obj->IsEmpty()) << column.name;
        }
        // Both flags are switched off first, otherwise Init could do nothing and the checks below
        // would still pass.
        pallets->SetDbValue(0LL);
        packs->SetDbValue(0LL);
        record->Init();  // a line started again is automatic again
        EXPECT_EQ(pallets->GetDbValue(), DbValue(1LL));
        EXPECT_EQ(packs->GetDbValue(), DbValue(1LL));
    }
    erp::TSaleDocPymtSched instalment;
    // Unlike the flags above, this one starts switched off.
    EXPECT_FALSE(SetOf<TSaleDocPymtSchedAddOn>(instalment)->QV_Manuale);
}

// A test record of no host class that carries the purchase-line set.
class TOtherLine : public SqlRecord {
    // Provides the run-time class that lets AttachHostSets and CreateRecord handle this record
    // like a host one.
    DECLARE_DYNCREATE(TOtherLine)
public:
    // No column of its own is bound, so whatever columns it has come from the attached set.
    TOtherLine() : SqlRecord("TS_OtherLine") { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TOtherLine, SqlRecord)

// Gives every extra column a value that tells which record and column it came from.
void Mark(const SqlRecord& record, const char* tag) {
    for (const auto& column : record.GetColumns()) {
        // Host columns keep their values, as the copy rules concern the extra ones.
        if (!column.addOn) continue;
        // The tag makes the two sides differ: Pallet becomes SPallet in the source and TPallet in
        // the target.
        const std::string name = std::string(tag) + column.name;
        switch (column.obj->GetDataType()) {
            case DataType::String:
                column.obj->SetDbValue(name);
                break;
            case DataType::Bool:
                // A flag has just two values, so the source gets 1 and the target 0. Tags must
                // therefore start with S for the source and something else for the target.
                column.obj->SetDbValue(tag[0] == 'S' ? 1LL : 0LL);
                break;
            case DataType::Integer:
            case DataType::Long:
            case DataType::Enum:
                // Numbers are derived from the tagged name and stay between 0 and 999. Within one
                // run the same name gives the same number.
                column.obj->SetDbValue(
                    static_cast<long long>(std::hash<std::string>{}(name) % 1000));
                break;
            default:
                column.obj->SetDbValue(static_cast<double>(std::hash<std::string>{}(name) % 1000));
        }
    }
}

// One copy from source into target. An empty list means that the target must stay as it was.
struct CopyCase {
    const CRuntimeClass* target;
    const CRuntimeClass* source;
    // Columns that take the source's value; every other extra column keeps the target's.
    const char* copied;
};

TEST_F(HostExtraColumnsTest, CopyingALineTakesTheColumnsOfItsSourceByTheCopyRules) {
    // Adds the purchase set to the test record besides the usual host sets. It must come before
    // the records are created, since a record gets its sets on construction.
    AttachHostSets({{RUNTIME_CLASS(TOtherLine), RUNTIME_CLASS(TLogisticPurchaseDocAddOn)}});
    const char* allButPacks =
        "AbsProfit PercProfit Pallet PalletNo IsPalletAuto NetGoods InlandDuty MarkState "
        "SalePrice Transport Conai";
    // Has to be a named string that outlives the table, because the first case keeps a pointer
    // into it through c_str.
    const std::string allSaleButPacks =
        std::string(allButPacks) + " Incidence InternalSSCC SuppSSCC";
    // Lines copy in one direction, from quotation to order and from order to sale document. The
    // reverse, and the jump from quotation to sale document, take nothing. IsPacksAuto is in no
    // list, so the target keeps its own setting. The test record carries the purchase set, yet an
    // inventory entry takes nothing from it while a purchase line takes SuppSSCC.
    const CopyCase cases[] = {
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(erp::TSaleDocDetail),
         allSaleButPacks.c_str()},
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(erp::TSaleOrdDetails), allButPacks},
        {RUNTIME_CLASS(erp::TSaleDocDetail), RUNTIME_CLASS(erp::TCustQuotasDetail), ""},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), RUNTIME_CLASS(erp::TSaleOrdDetails), allButPacks},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), RUNTIME_CLASS(erp::TCustQuotasDetail), allButPacks},
        {RUNTIME_CLASS(erp::TSaleOrdDetails), RUNTIME_CLASS(erp::TSaleDocDetail), ""},
        {RUNTIME_CLASS(erp::TCustQuotasDetail), RUNTIME_CLASS(erp::TCustQuotasDetail), allButPacks},
        {RUNTIME_CLASS(erp::TCustQuotasDetail), RUNTIME_CLASS(erp::TSaleOrdDetails), ""},
        {RUNTIME_CLASS(erp::TItemsComparableUoM), RUNTIME_CLASS(erp::TItemsComparableUoM),
         "Empty Description IsPallet"},
        {RUNTIME_CLASS(erp::TItemsGoodsData), RUNTIME_CLASS(erp::TItemsGoodsData),
         "RowNo Bench PlanNo PalletIssueUoM"},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(erp::TInventoryEntriesDetail),
         "InternalSSCC SuppSSCC"},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(erp::TSaleDocDetail),
         "InternalSSCC SuppSSCC"},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(erp::TPurchaseDocDetail),
         "SuppSSCC"},
        {RUNTIME_CLASS(erp::TInventoryEntriesDetail), RUNTIME_CLASS(TOtherLine), ""},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(erp::TPurchaseDocDetail),
         "SuppSSCC"},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(TOtherLine), "SuppSSCC"},
        {RUNTIME_CLASS(erp::TPurchaseDocDetail), RUNTIME_CLASS(erp::TInventoryEntriesDetail), ""},
        {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(erp::TCustSuppBranches), ""},
        {RUNTIME_CLASS(erp::TSaleDocPymtSched), RUNTIME_CLASS(erp::TSaleDocPymtSched), ""},
    };
    for (const CopyCase& c : cases) {
        SCOPED_TRACE(std::string(c.source->m_lpszClassName) + " into " + c.target->m_lpszClassName);
        const auto source = CreateRecord(c.source);
        const auto target = CreateRecord(c.target);
        Mark(*source, "S");
        Mark(*target, "T");
        // Cloned after marking and before the copy, so it holds the value that each column not
        // listed must still have.
        const auto before = target->Clone();
        // The call goes to the target's set with the source record as argument, so the rules
        // belong to the receiving side.
        OnlySet(*target)->ModifyAddOnFieldsValue(*source);
        std::set<std::string> copied;
        std::istringstream words(c.copied);
        for (std::string w; words >> w;) copied.insert(w);
        for (const auto& column : target->GetColumns()) {
            if (!column.addOn) continue;
            // erase returns 1 for a listed name, which selects the source's value and ticks the
            // name off in one step.
            const DataObj* expected = copied.erase(column.name)
                                          ? source->GetDataObjFromColumnName(column.name)
                                          : before->GetDataObjFromColumnName(column.name);
            ASSERT_NE(expected, nullptr) << column.name;
            EXPECT_EQ(column.obj->GetDbValue(), expected->GetDbValue()) << column.name;
        }
        // A name still left was misspelt in the case or is missing from the target. The message is
        // evaluated only on failure, so begin is not read from an empty set.
        EXPECT_TRUE(copied.empty()) << "not a column of the target: " << *copied.begin();
    }
}

TEST_F(HostExtraColumnsTest, CopyingFromARecordWithoutTheSetChangesNothing) {
    // Without a provider, records are built bare. The two created here stay bare after the sets
    // are attached again for the records that follow.
    AddOnFieldsCatalog::SetProvider(nullptr);
    const erp::TSaleDocDetail bareSale;
    const erp::TItemsComparableUoM bareUnit;
    AttachHostSets();
    erp::TSaleDocDetail sale;
    erp::TInventoryEntriesDetail entry;
    erp::TItemsComparableUoM unit;
    Mark(sale, "T");
    Mark(entry, "T");
    Mark(unit, "T");
    // The clones are taken after marking, so an accidental reset to starting values would show as
    // a difference.
    const auto saleBefore = sale.Clone();
    const auto entryBefore = entry.Clone();
    const auto unitBefore = unit.Clone();
    SetOf<TSaleDocDetailAddOn>(sale)->ModifyAddOnFieldsValue(bareSale);
    // A sale line is a source that an inventory entry does copy from, so here it is the missing
    // set alone that prevents the copy.
    SetOf<TInvEntriesDetailAddOn>(entry)->ModifyAddOnFieldsValue(bareSale);
    SetOf<TAddOnUoMDerivate>(unit)->ModifyAddOnFieldsValue(bareUnit);
    EXPECT_TRUE(sale.IsEqual(*saleBefore));
    EXPECT_TRUE(entry.IsEqual(*entryBefore));
    EXPECT_TRUE(unit.IsEqual(*unitBefore));
}

// The three readers that search host tables through the extra columns.
class HostExtraColumnReadersTest : public EmptiesFixture {
protected:
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(erp::TItemsComparableUoM),
                              RUNTIME_CLASS(erp::TCustSuppBranches),
                              RUNTIME_CLASS(erp::TCustQuotasDetail)});
        RunScript("20-HostExtraColumns.sql");
    }
    static void AddUnit(const char* item, const char* uom, const char* container) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        // The container code is an extra column, so it is written through the set, which the
        // record must already carry.
        SetOf<TAddOnUoMDerivate>(unit)->Empty = container;
        Insert(unit);
    }
    // The type comes first because a customer and a supplier may share a code, as C1 does in the
    // branch test.
    static void AddBranch(DWORD type, const char* code, const char* branch, const char* storage) {
        erp::TCustSuppBranches rec;
        rec.CustSuppType = type;
        rec.CustSupp = code;
        rec.Branch = branch;
        SetOf<TSediCustomerAddOn>(rec)->BranchStorage = storage;
        Insert(rec);
    }
    static void AddQuotaLine(int id, int line, int subId) {
        erp::TCustQuotasDetail rec;
        rec.CustQuotaId = id;
        rec.Line = line;
        rec.SubId = subId;
        Insert(rec);
    }
};

TEST_F(HostExtraColumnReadersTest, ComparableUnitIsFoundByItemAndContainer) {
    AddUnit("BEER", "CS24", "CRATE24");
    // A unit without a container is stored on purpose: searching BEER with an empty container must
    // give EMPTY_QUERY and not this row.
    AddUnit("BEER", "PAL", "");
    AddUnit("WINE", "CS6", "CRATE6");
    struct Case {
        const char* item;
        const char* container;
        TableReader::FindResult result;
        const char* uom;
    };
    const Case cases[] = {
        {"beer", "crate24", TableReader::FOUND, "CS24"},
        {"WINE", "CRATE24", TableReader::NOT_FOUND, ""},
        {"WINE", "CRATE6", TableReader::FOUND, "CS6"},
        {"BEER", "", TableReader::EMPTY_QUERY, ""},
        {"", "CRATE6", TableReader::EMPTY_QUERY, ""},
    };
    TRComparableUoMAddOn reader;  // one reader for every search, as the batch uses it
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.item) + "/" + c.container);
        EXPECT_EQ(reader.FindRecord(DataStr(c.item), DataStr(c.container)), c.result);
        // The unit is checked on misses too. WINE with CRATE24 follows a hit on CS24, and the
        // record must by then be empty, not still show CS24.
        EXPECT_EQ(reader.GetRecord()->ComparableUoM.GetString(), c.uom);
    }
}

TEST_F(HostExtraColumnReadersTest, CustomerBranchIsFoundByTheStorageOfItsContainers) {
    // Shares code and storage with B1 and is stored first, so a search that ignored the type could
    // return this branch.
    AddBranch(erp::enums::CustSuppSupplier, "C1", "SUPPLIERSIDE", "North");
    AddBranch(erp::enums::CustSuppCustomer, "C1", "B1", "North");
    AddBranch(erp::enums::CustSuppCustomer, "C1", "B2", "South");
    AddBranch(erp::enums::CustSuppSupplier, "S1", "B1", "North");
    struct Case {
        const char* customer;
        const char* storage;
        TableReader::FindResult result;
        const char* branch;
    };
    const Case cases[] = {
        {"c1", "north", TableReader::FOUND, "B1"},  // not the supplier's branch stored first
        {"C1", "SOUTH", TableReader::FOUND, "B2"},
        {"S1", "North", TableReader::NOT_FOUND, ""},  // a supplier is no customer
        {"C1", "", TableReader::EMPTY_QUERY, ""},
        {"", "North", TableReader::EMPTY_QUERY, ""},
    };
    TRCSediCustomerAddOn reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.customer) + "/" + c.storage);
        EXPECT_EQ(reader.FindRecord(DataStr(c.customer), DataStr(c.storage)), c.result);
        EXPECT_EQ(reader.GetRecord()->Branch.GetString(), c.branch);
    }
}

TEST_F(HostExtraColumnReadersTest, QuotationLineIsFoundByQuotationAndSubId) {
    // Sub id 10 occurs in quotations 7 and 8, so neither number is enough to find a line on its
    // own.
    AddQuotaLine(7, 1, 10);
    AddQuotaLine(7, 2, 11);
    AddQuotaLine(8, 1, 10);
    AddQuotaLine(8, 2, 0);
    struct Case {
        int id;
        int subId;
        TableReader::FindResult result;
        int line;
    };
    const Case cases[] = {
        {7, 11, TableReader::FOUND, 2},       {8, 10, TableReader::FOUND, 1},
        {7, 12, TableReader::NOT_FOUND, 0},   {8, 0, TableReader::FOUND, 2},
        {0, 10, TableReader::EMPTY_QUERY, 0},
    };
    TRCustQuotasDetailForSubId reader;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.id) + "/" + std::to_string(c.subId));
        EXPECT_EQ(reader.FindRecord(DataLng(c.id), DataLng(c.subId)), c.result);
        EXPECT_EQ(int(reader.GetRecord()->Line), c.line);
    }
}

TEST_F(HostExtraColumnReadersTest, ReadersOfRecordsWithoutTheirSetFindNothing) {
    AddUnit("BEER", "CS24", "CRATE24");
    AddBranch(erp::enums::CustSuppCustomer, "C1", "B1", "North");
    // The rows are stored first because filling them needs the sets. The readers are built
    // afterwards, so their records lack the columns they search by.
    AddOnFieldsCatalog::SetProvider(nullptr);
    AfxGetApplicationContext()->ClearAssertionReports();
    TRComparableUoMAddOn units;
    EXPECT_EQ(units.FindRecord(DataStr("BEER"), DataStr("CRATE24")), TableReader::NOT_FOUND);
    TRCSediCustomerAddOn branches;
    EXPECT_EQ(branches.FindRecord(DataStr("C1"), DataStr("North")), TableReader::NOT_FOUND);
    // Each of the two readers reports the missing set once and answers NOT_FOUND, even though a
    // matching row is stored.
    EXPECT_EQ(AfxGetApplicationContext()->GetAssertionReports().size(), 2u);
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
}  // namespace emptiestest
