// The delivery columns on host tables, as the loaded libraries attach them.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "HaulTablesFixture.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TCustSuppCustomerOptions.h"
#include "erp/core/TStorages.h"
#include "erp/items/TItemsComparableUoM.h"
#include "roviradavorov/dbl/TBranchesAddOn.h"
#include "roviradavorov/dbl/TCustomerOptAddOn.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "roviradavorov/dbl/TStoragesAddOn.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using namespace haultables;
using haultest::Layout;

// Gives the set as its own class, so that a test can reach members such as VehicleTurn directly.
// The tests use the result without a null check, so the record must be of a host class that
// carries the set.
template <class Set>
Set* SetOf(const SqlRecord& record) {
    return AddOnFieldsOf<Set>(&record);
}

// A record of no host class the library extends.
class THaulProbe : public SqlRecord {
    DECLARE_DYNCREATE(THaulProbe)
public:
    THaulProbe() : SqlRecord("HaulProbe") {
        BindDataObj(0, "Code", Code);
        // The argument is the index after the last column: Code sits at 0, so it is 1.
        EndBindData(1);
    }
    DataStr Code;
};
IMPLEMENT_DYNCREATE(THaulProbe, SqlRecord)

class HaulExtraColumnsTest : public ::testing::Test {
protected:
    SqlConnection& db() { return company.GetConnection(); }

    ModulesCompany company{"HaulTables"};
};

// One expected pairing of a host class with the set it carries; both tests that loop over kSets
// read the same rows, so a new set column must be entered in columns and count alike.
struct SetCase {
    const CRuntimeClass* host;
    const CRuntimeClass* set;
    const char* columns;  // "*" marks an upper-case code
    int count;
};

const SetCase kSets[] = {
    {RUNTIME_CLASS(erp::TItemsComparableUoM), RUNTIME_CLASS(TItemsCompUoMAddOn), "NetWeight", 1},
    {RUNTIME_CLASS(erp::TCustSuppBranches), RUNTIME_CLASS(TBranchesAddOn),
     "VehicleTurn* DeliveryDay PartOfDay Distance", 4},
    {RUNTIME_CLASS(erp::TCustSuppCustomerOptions), RUNTIME_CLASS(TCustomerOptAddOn),
     "VehicleTurn* DeliveryDay PartOfDay Distance", 4},
    {RUNTIME_CLASS(erp::TStorages), RUNTIME_CLASS(TStoragesAddOn), "Vehicle", 1},
};

// Layout marks upper-case codes but GetColumnNames gives plain names, so the marks are removed
// before comparing: "VehicleTurn* DeliveryDay" becomes "VehicleTurn DeliveryDay". The text is
// taken by value, so the table of cases stays as it is.
std::string Unmarked(std::string text) {
    std::erase(text, '*');
    return text;
}

TEST_F(HaulExtraColumnsTest, EachHostRecordCarriesItsSetInOneRunOfColumns) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.host->m_lpszClassName);
        // Creating the record from its runtime class shows that the set is attached without the
        // test doing anything for it.
        const auto record = CreateRecord(c.host);
        SqlAddOnFieldsColumn* set = record->GetAddOnFields(c.set);
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetMasterRecord(), record.get());
        // Passing the set limits Layout to the columns that belong to it, leaving out the host's
        // own.
        EXPECT_EQ(Layout(*record, set), c.columns);
        std::string listed;
        std::vector<int> positions;
        for (const auto& name : set->GetColumnNames()) {
            listed += (listed.empty() ? "" : " ") + name;
            positions.push_back(
                record->GetIndexFromDataObj(record->GetDataObjFromColumnName(name)));
        }
        EXPECT_EQ(listed, Unmarked(c.columns));
        // Positions are those in the whole record. If the first column of a four-column set is at
        // p, the rest must be at p+1, p+2 and p+3; a set of one column has nothing to compare.
        for (size_t i = 1; i < positions.size(); ++i)
            EXPECT_EQ(positions[i], positions[0] + int(i));
    }
    // Comparable units and branches carry the base module's set as well.
    EXPECT_EQ(erp::TItemsComparableUoM().GetAddOnFieldsList().size(), 2u);
    EXPECT_EQ(erp::TCustSuppBranches().GetAddOnFieldsList().size(), 2u);
    // Neither a host class without extra columns nor an unrelated record may gain a set.
    EXPECT_TRUE(erp::TCustSupp().GetAddOnFieldsList().empty());
    EXPECT_TRUE(THaulProbe().GetAddOnFieldsList().empty());
}

TEST_F(HaulExtraColumnsTest, BindingFromAnIndexAnswersTheIndexAfterTheSet) {
    for (const SetCase& c : kSets) {
        SCOPED_TRACE(c.set->m_lpszClassName);
        // No record holds this set, so the test owns it and frees it.
        const std::unique_ptr<SqlAddOnFieldsColumn> set(
            dynamic_cast<SqlAddOnFieldsColumn*>(c.set->CreateObject()));
        ASSERT_TRUE(set);
        // Starting at 7 instead of 0 shows that the answer builds on the index passed in: the four
        // branch columns give 7 + 4 = 11.
        EXPECT_EQ(set->BindAddOnFields(7), 7 + c.count);
        EXPECT_EQ(set->GetColumnNames().size(), static_cast<size_t>(c.count));
    }
}

TEST_F(HaulExtraColumnsTest, NewRowsStartEmptyAndTurnsAreStoredUpperCase) {
    erp::TCustSuppCustomerOptions options;
    erp::TCustSuppBranches branch;
    const std::pair<const SqlRecord*, const SqlAddOnFieldsColumn*> sets[] = {
        {&options, SetOf<TCustomerOptAddOn>(options)}, {&branch, SetOf<TBranchesAddOn>(branch)}};
    for (const auto& [record, set] : sets)
        for (const auto& column : record->GetColumns())
            if (column.addOn == set) {
                EXPECT_TRUE(column.obj->IsEmpty()) << column.name;
            }
    // IsEmpty does not tell which value an enum starts with, so the two enums are also compared
    // with the value made from their own number and 0.
    EXPECT_EQ(SetOf<TCustomerOptAddOn>(options)->DeliveryDay.GetValue(),
              DataEnum::MakeValue(7009, 0));
    EXPECT_EQ(SetOf<TBranchesAddOn>(branch)->PartOfDay.GetValue(), DataEnum::MakeValue(7010, 0));
    // The temporary record lives until the end of this full expression, so its set is read while
    // the record still exists.
    EXPECT_TRUE(SetOf<TItemsCompUoMAddOn>(erp::TItemsComparableUoM())->NetWeight.IsEmpty());

    options.CustSupp = "C1";
    // Lower case on purpose: this column upper-cases its value, so the row below holds NORTH. The
    // storage's Vehicle does not, and iveco1 comes back unchanged.
    SetOf<TCustomerOptAddOn>(options)->VehicleTurn = "north";
    SetOf<TCustomerOptAddOn>(options)->DeliveryDay = DataEnum(7009, 3);
    branch.CustSupp = "C1";
    branch.Branch = "B1";
    SetOf<TBranchesAddOn>(branch)->VehicleTurn = "south";
    SetOf<TBranchesAddOn>(branch)->Distance = 12.5;
    erp::TStorages storage;
    storage.Storage = "VAN1";
    SetOf<TStoragesAddOn>(storage)->Vehicle = "iveco1";
    erp::TItemsComparableUoM uom;
    uom.Item = "WINE";
    uom.ComparableUoM = "CS";
    SetOf<TItemsCompUoMAddOn>(uom)->NetWeight = 9.25;
    for (const SqlRecord* record :
         std::initializer_list<const SqlRecord*>{&options, &branch, &storage, &uom})
        InsertRecord(*record);

    // Using at(0) makes a missing row throw, where row [0] of an empty result would be undefined
    // behaviour.
    const auto row = [this](const std::string& sql) { return db().Query(sql).at(0); };
    // The enum is stored as an integer, so the expected value is the packed one, cast to long long
    // to match what the query returns.
    EXPECT_EQ(row("SELECT VehicleTurn, DeliveryDay FROM ERP_CustSuppCustomerOptions"),
              (std::vector<DbValue>{std::string("NORTH"),
                                    static_cast<long long>(DataEnum::MakeValue(7009, 3))}));
    EXPECT_EQ(row("SELECT VehicleTurn, Distance FROM ERP_CustSuppBranches"),
              (std::vector<DbValue>{std::string("SOUTH"), 12.5}));
    EXPECT_EQ(row("SELECT Vehicle FROM ERP_Storages WHERE Storage = 'VAN1'"),
              (std::vector<DbValue>{std::string("iveco1")}));
    EXPECT_EQ(row("SELECT NetWeight FROM ERP_ItemsComparableUoM"), (std::vector<DbValue>{9.25}));
}

}  // namespace
