/*
 * Runs the same four checks against each of six area libraries: what it enters in the table
 * catalog, what it does without an open connection or when a table is already taken, and which
 * unique keys its database release creates. Each test gets a fresh in-memory database and an
 * add-on fetched from the loaded library, and compares the outcome with the HostRecordCase entries
 * of that library's namespace. Registration comes before the release run, which works on the same
 * connection.
 */
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "HostRecordCases.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlRecord.h"

namespace {

struct AreaCase {
    const char* file;
    const char* library;
};

const AreaCase kAreas[] = {
    {"libErpCore.so", "Library.ERP.Core.Dbl"},
    {"libErpItems.so", "Library.ERP.Items.Dbl"},
    {"libErpInventory.so", "Library.ERP.Inventory.Dbl"},
    {"libErpAccounting.so", "Library.ERP.Accounting.Dbl"},
    {"libErpSales.so", "Library.ERP.Sales.Dbl"},
    {"libErpPurchases.so", "Library.ERP.Purchases.Dbl"},
};

// GoogleTest finds this by argument lookup and prints the namespace in place of the struct's raw
// bytes.
void PrintTo(const AreaCase& c, std::ostream* os) {
    *os << c.library;
}

// Taken from the library the way the host takes it, since every area names its class alike.
std::unique_ptr<AddOnInterfaceObj> AddOnOf(const char* file) {
    // RTLD_NOLOAD gives a handle only if the library is already in the process, so the test binary
    // itself must have loaded it; otherwise the result is null and SetUp fails.
    void* handle = dlopen(file, RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return nullptr;
    using Entry = AddOnInterfaceObj* (*)();
    const auto entry = reinterpret_cast<Entry>(dlsym(handle, "_TaskBuilderAddOn_"));
    std::unique_ptr<AddOnInterfaceObj> addOn(entry ? entry() : nullptr);
    // Drops just the reference taken above; the library was loaded before, so the add-on's code
    // stays mapped.
    dlclose(handle);
    return addOn;
}

// Another record on a host table, which the catalog refuses.
class TClash : public SqlRecord {
    DECLARE_DYNCREATE(TClash)
public:
    static inline std::string s_Table;
    // The table name is read at construction, so s_Table must be set before an instance is made.
    // No columns are bound.
    TClash() : SqlRecord(s_Table) { EndBindData(0); }
};
IMPLEMENT_DYNCREATE(TClash, SqlRecord)

std::string TableOf(const HostRecordCase& c) {
    // Skips the class name's first letter: TItem gives ERP_Item.
    return std::string("ERP_") + (c.recordClass->m_lpszClassName + 1);
}

class HostAreaTest : public testing::TestWithParam<AreaCase> {
protected:
    void SetUp() override {
        m_Connection.Open(":memory:");
        m_pAddOn = AddOnOf(GetParam().file);
        ASSERT_TRUE(m_pAddOn) << dlerror();
    }

    bool RegisterTables(SqlConnection* connection) {
        return m_pAddOn->AOI_RegisterTables(connection, "", &m_Library);
    }
    std::set<const CRuntimeClass*> CataloguedClasses() {
        std::set<const CRuntimeClass*> classes;
        for (const auto& entry : m_Connection.GetCatalog().GetEntries())
            classes.insert(entry.recordClass);
        return classes;
    }

    const std::vector<HostRecordCase> m_Records = HostRecordCasesOf(GetParam().library);
    CTBNamespace m_Library{GetParam().library};
    SqlConnection m_Connection;
    // Declared last, so it is destroyed before the connection it registered on.
    std::unique_ptr<AddOnInterfaceObj> m_pAddOn;
};

TEST_P(HostAreaTest, EntersEachRecordAsATableOfTheLibrary) {
    ASSERT_TRUE(RegisterTables(&m_Connection));
    // With equal counts, finding each expected table below also rules out extra ones.
    ASSERT_EQ(m_Connection.GetCatalog().GetEntries().size(), m_Records.size());
    // Cutting seven characters from Library.ERP.Core.Dbl leaves .ERP.Core.Dbl, so TCompany is
    // expected as Table.ERP.Core.Dbl.ERP_Company.
    const std::string tables =
        "Table" + std::string(GetParam().library).substr(sizeof("Library") - 1) + ".";
    for (const HostRecordCase& c : m_Records) {
        const SqlCatalog::Entry* entry = m_Connection.GetCatalog().Find(TableOf(c));
        ASSERT_TRUE(entry) << TableOf(c);
        EXPECT_EQ(entry->recordClass, c.recordClass);
        EXPECT_EQ(entry->kind, SqlCatalog::TABLE);
        EXPECT_EQ(entry->ns.ToString(), tables + TableOf(c));
    }
}

TEST_P(HostAreaTest, EntersNothingWithoutAnOpenConnection) {
    SqlConnection closed;
    EXPECT_FALSE(RegisterTables(&closed));
    EXPECT_TRUE(closed.GetCatalog().GetEntries().empty());
    EXPECT_FALSE(RegisterTables(nullptr));
}

TEST_P(HostAreaTest, AFailedEntryFailsTheRegistrationButHidesNoOtherTable) {
    TClash::s_Table = TableOf(m_Records.front());
    ASSERT_TRUE(m_Connection.GetCatalog().Register("", CTBNamespace(), RUNTIME_CLASS(TClash),
                                                   SqlCatalog::TABLE));
    EXPECT_FALSE(RegisterTables(&m_Connection));
    std::set<const CRuntimeClass*> expected{RUNTIME_CLASS(TClash)};
    // Starts at 1 because the first record's table already belongs to TClash, which must keep it.
    for (size_t i = 1; i < m_Records.size(); ++i) expected.insert(m_Records[i].recordClass);
    EXPECT_EQ(CataloguedClasses(), expected);
}

TEST_P(HostAreaTest, BringsItsTablesAndUniqueKeysToReleaseOne) {
    ASSERT_TRUE(RegisterTables(&m_Connection));
    EXPECT_EQ(m_pAddOn->AOI_DatabaseRelease(), 1);
    DatabaseRelease(m_Connection).Run({{m_Library, m_pAddOn->AOI_DatabaseRelease()}});
    for (const HostRecordCase& c : m_Records) {
        const std::string table = TableOf(c);
        const std::string index = "PK_" + table;
        SCOPED_TRACE(index);
        const auto unique = m_Connection.Query(
            "SELECT \"unique\" FROM pragma_index_list(?) WHERE name = ?", {table, index});
        ASSERT_EQ(unique.size(), 1u);
        EXPECT_EQ(unique[0][0], DbValue(1LL));
        std::vector<std::string> key;
        // Ordering by seqno makes the comparison cover the order of the key columns as well as
        // their names.
        for (const auto& row :
             m_Connection.Query("SELECT name FROM pragma_index_info(?) ORDER BY seqno", {index}))
            key.push_back(std::get<std::string>(row[0]));
        EXPECT_EQ(key, SplitWords(c.key));
    }
}

INSTANTIATE_TEST_SUITE_P(erp, HostAreaTest, testing::ValuesIn(kAreas), [](const auto& info) {
    const std::string file = info.param.file;
    // For libErpCore.so this takes 13 - 10 + 1 = 4 characters from position 6, giving Core;
    // GoogleTest needs unique names of letters, digits and underscores.
    return file.substr(sizeof("libErp") - 1, file.size() - sizeof("libErp.so") + 1);
});

}  // namespace
