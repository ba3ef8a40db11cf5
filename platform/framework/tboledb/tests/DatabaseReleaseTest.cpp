/*
 * Tests how a company's tables are created, extended and upgraded. A test registers TSample,
 * scripts or an extra column set, runs DatabaseRelease through the fixture's Release, or creates
 * the tables directly, then reads the schema back with ColumnsOf or tries rows against it. Scripts
 * and the provider of extra sets are registered through static calls, outside the fixture's
 * company, so TearDown takes them away again.
 */
#include <gtest/gtest.h>

#include "TSample.h"
#include "tboledb/AddOnFieldsCatalog.h"
#include "tboledb/DatabaseRelease.h"
#include "tboledb/SqlAddOnFieldsColumn.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlScripts.h"
#include "tboledb/SqlTable.h"
#include "testing/TestCompany.h"

namespace {

// Extra columns another library adds to TS_Sample.
class TSampleAddOn : public SqlAddOnFieldsColumn {
    DECLARE_DYNCREATE(TSampleAddOn)
public:
    TSampleAddOn() { Container.SetUpperCase(); }
    // Returns the index after its last column, so that binding can go on from there: given 12, it
    // returns 14.
    int BindAddOnFields(int index) override {
        BindDataObj(index++, "Container", Container);
        BindDataObj(index++, "Packs", Packs);
        return index;
    }
    void InitAddOnFields() override { Packs = 1.0; }
    // Takes the container of another record's same set, and nothing else.
    void ModifyAddOnFieldsValue(const SqlRecord& other) override {
        // A record without this set gives null, and Container then keeps its value.
        if (const auto* set = AddOnFieldsOf<TSampleAddOn>(&other)) Container = set->Container;
    }
    DataStr Container;
    DataQty Packs;
};
IMPLEMENT_DYNCREATE(TSampleAddOn, SqlAddOnFieldsColumn)

class NotARecord : public CObject {
    // Has a runtime class but is no SqlRecord: the catalog test offers it where a record is
    // expected.
    DECLARE_DYNCREATE(NotARecord)
};
IMPLEMENT_DYNCREATE(NotARecord, CObject)

std::vector<std::string> ColumnsOf(SqlConnection& db, const std::string& table) {
    std::vector<std::string> names;
    for (const auto& row : db.Query("SELECT name FROM pragma_table_info(?)", {table}))
        names.push_back(std::get<std::string>(row[0]));
    return names;
}

class DatabaseReleaseTest : public ::testing::Test {
protected:
    void TearDown() override {
        AddOnFieldsCatalog::SetProvider(nullptr);
        SqlScripts::Remove("Library.Test.Sample.Dbl");
        SqlScripts::RemoveTable("Library.Test.Sample.Dbl", RUNTIME_CLASS(TSample));
    }
    void AttachAddOnToSample() {
        // Answers for TSample alone; other classes get no extra set. The set is registered under
        // another library's namespace than the one whose release is run.
        AddOnFieldsCatalog::SetProvider([](const CRuntimeClass* cls, CRTAddOnNewFieldsArray& sets) {
            if (cls == RUNTIME_CLASS(TSample))
                sets.Add(new CRTAddOnNewFields(RUNTIME_CLASS(TSampleAddOn), "", cls,
                                               CTBNamespace("Library.Test.Other.Dbl")));
        });
    }
    std::vector<DatabaseRelease::Result> Release(int release) {
        // Runs a single module, so the tests read its outcome at index 0.
        return DatabaseRelease(db()).Run({{CTBNamespace("Library.Test.Sample.Dbl"), release}});
    }
    SqlConnection& db() { return company.GetConnection(); }

    TestCompany company;
};

TEST_F(DatabaseReleaseTest, ARecordsExtraSetsTakeTheirValuesFromAnotherRecord) {
    AttachAddOnToSample();
    TSample from;
    TSample to;
    from.Code = "A";
    AddOnFieldsOf<TSampleAddOn>(&from)->Container = "KEG";
    AddOnFieldsOf<TSampleAddOn>(&from)->Packs = 6.0;
    to.ModifyAddOnFieldsValue(from);
    EXPECT_EQ(AddOnFieldsOf<TSampleAddOn>(&to)->Container, DataStr("KEG"));
    EXPECT_EQ(AddOnFieldsOf<TSampleAddOn>(&to)->Packs, 1.0) << "what the set leaves";
    EXPECT_TRUE(to.Code.IsEmpty()) << "the record's own columns stay";
}

TEST_F(DatabaseReleaseTest, TablesAreCreatedFromTheirRecordsWithDefaults) {
    company.CreateTables({RUNTIME_CLASS(TSample)});
    EXPECT_EQ(ColumnsOf(db(), "TS_Sample"),
              (std::vector<std::string>{"Code", "Description", "Active", "Amount", "Qty", "DocDate",
                                        "PostedAt", "Kind", "Counter", "Line"}));
    // Names only Code, so the other columns take the defaults of the table's definition.
    db().Execute("INSERT INTO TS_Sample (Code) VALUES ('x')");
    const auto row = db().Query("SELECT Kind, DocDate, Amount, Code FROM TS_Sample").at(0);
    EXPECT_EQ(std::get<long long>(row[0]), DataEnum::MakeValue(7000, 1));
    EXPECT_EQ(std::get<std::string>(row[1]), DataDate::EmptyStored);
    EXPECT_EQ(std::get<double>(row[2]), 0.0);
    // A default fills in only a column left out; an explicit NULL reaches the column's constraint
    // and is refused.
    EXPECT_THROW(db().Execute("INSERT INTO TS_Sample (Code) VALUES (NULL)"), SqlException);
}

TEST_F(DatabaseReleaseTest, ExtraColumnSetsAreBoundAfterTheRecordsOwnAndAddedToItsTable) {
    // Created before the provider is attached, so the table starts without Container and Packs,
    // and the second CreateTables has to add them to an existing table.
    company.CreateTables({RUNTIME_CLASS(TSample)});
    AttachAddOnToSample();
    TSample rec;
    auto* set = AddOnFieldsOf<TSampleAddOn>(&rec);
    ASSERT_NE(set, nullptr);
    EXPECT_EQ(rec.GetColumnName(&set->Container), "Container");
    EXPECT_GT(rec.GetIndexFromDataObj(&set->Container), rec.GetIndexFromDataObj(&rec.l_Note));
    EXPECT_EQ(set->GetColumnNames(), (std::vector<std::string>{"Container", "Packs"}));
    EXPECT_DOUBLE_EQ(set->Packs.GetValue(), 1.0);  // the set's own starting value

    company.CreateTables({RUNTIME_CLASS(TSample)});  // the existing table gains the columns
    const auto columns = ColumnsOf(db(), "TS_Sample");
    EXPECT_EQ(columns.back(), "Packs");

    // Given in small letters: the set's constructor made Container upper case, so both the copied
    // record and the stored row must hold "CRATE".
    set->Container = "crate";
    rec.Code = "A";
    SqlTable table(&rec);
    table.AddNew(false);
    table.Update();
    TSample copy(rec);
    EXPECT_EQ(AddOnFieldsOf<TSampleAddOn>(&copy)->Container.GetString(), "CRATE");
    EXPECT_EQ(std::get<std::string>(db().Query("SELECT Container FROM TS_Sample").at(0).at(0)),
              "CRATE");
}

TEST_F(DatabaseReleaseTest, ScriptsRunWhenTheReleaseOrRevisionChanges) {
    ASSERT_TRUE(db().RegisterCatalogEntry("", CTBNamespace("Table.Test.Sample.Dbl.TS_Sample"),
                                          RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
    SqlScripts::Add(
        "Library.Test.Sample.Dbl", 1,
        {{"keys.sql", "CREATE UNIQUE INDEX IF NOT EXISTS PK_TS_Sample ON TS_Sample (Code);"}});
    auto results = Release(3);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_TRUE(results[0].upgraded);
    EXPECT_EQ(results[0].module, "Sample");
    // The stored pair is the release given to Run, 3, and the revision given to Add, 1.
    EXPECT_EQ(DatabaseRelease(db()).GetStored("Test", "Sample"), std::make_pair(3, 1));
    db().Execute("INSERT INTO TS_Sample (Code) VALUES ('A')");
    EXPECT_THROW(db().Execute("INSERT INTO TS_Sample (Code) VALUES ('a')"),
                 SqlException);  // key ignores case

    EXPECT_FALSE(Release(3)[0].upgraded);
    // Only the revision rises, from 1 to 2, while the release stays 3: that alone must make the
    // scripts run.
    SqlScripts::Add(
        "Library.Test.Sample.Dbl", 2,
        {{"views.sql",
          "DROP VIEW IF EXISTS V_Codes; CREATE VIEW V_Codes AS SELECT Code FROM TS_Sample;"}});
    EXPECT_TRUE(Release(3)[0].upgraded);
    // The one row is 'A', since the index refused 'a'.
    EXPECT_EQ(db().Query("SELECT Code FROM V_Codes").size(), 1u);
}

// A company at every release is only read at a start; a column its table lost since is still
// noticed, whatever the case the table's columns are named in, and added back.
TEST_F(DatabaseReleaseTest, AColumnATableLostIsAddedBackAtTheNextStart) {
    ASSERT_TRUE(db().RegisterCatalogEntry("", CTBNamespace("Table.Test.Sample.Dbl.TS_Sample"),
                                          RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
    Release(1);
    const auto columns = ColumnsOf(db(), "TS_Sample");
    // Two renames leave the same column with its name in capitals. If names were compared by case,
    // Description would seem lost and be added, and the count would grow.
    db().ExecuteScript("ALTER TABLE TS_Sample RENAME COLUMN Description TO DESCR");
    db().ExecuteScript("ALTER TABLE TS_Sample RENAME COLUMN DESCR TO DESCRIPTION");
    EXPECT_FALSE(Release(1)[0].upgraded);
    EXPECT_EQ(ColumnsOf(db(), "TS_Sample").size(), columns.size());

    db().ExecuteScript("ALTER TABLE TS_Sample DROP COLUMN Qty");
    ASSERT_EQ(ColumnsOf(db(), "TS_Sample").size(), columns.size() - 1);
    // Release 1 is already stored, so the column must come back without any change of release or
    // revision.
    Release(1);
    EXPECT_EQ(ColumnsOf(db(), "TS_Sample").size(), columns.size());
}

TEST_F(DatabaseReleaseTest, TablesOwnedOutsideTheCatalogAreCreatedBeforeTheScripts) {
    // Registered with the scripts and not in the catalog, which therefore stays empty. The index
    // script needs TS_Sample to exist, so it would fail if it ran before the table was made.
    SqlScripts::AddTable("Library.Test.Sample.Dbl", RUNTIME_CLASS(TSample));
    SqlScripts::Add(
        "Library.Test.Sample.Dbl", 1,
        {{"keys.sql", "CREATE UNIQUE INDEX IF NOT EXISTS PK_TS_Sample ON TS_Sample (Code);"}});
    Release(1);
    EXPECT_TRUE(db().GetCatalog().GetEntries().empty());
    // Ten is the number of TSample's own columns, with no extra set attached.
    EXPECT_EQ(ColumnsOf(db(), "TS_Sample").size(), 10u);
}

TEST_F(DatabaseReleaseTest, AFailedStepChangesNothing) {
    // The first statement is valid and the second is not, so Fine would remain if the step were
    // not undone as a whole.
    SqlScripts::Add("Library.Test.Sample.Dbl", 1,
                    {{"bad.sql", "CREATE TABLE Fine (A INTEGER); NOT SQL;"}});
    EXPECT_THROW(Release(1), SqlException);
    EXPECT_TRUE(db().Query("SELECT name FROM sqlite_master WHERE name = 'Fine'").empty());

    // The same library and revision, now with no scripts, so that release 5 can be reached.
    SqlScripts::Add("Library.Test.Sample.Dbl", 1, {});
    Release(5);
    EXPECT_THROW(Release(4), SqlException);  // the database is newer than the program
    // The refused run leaves the stored release at 5.
    EXPECT_EQ(DatabaseRelease(db()).GetStored("Test", "Sample").first, 5);
}

TEST_F(DatabaseReleaseTest, CatalogRefusesWhatIsNotATableRecord) {
    const CTBNamespace ns("Table.Test.Sample.Dbl.TS_Sample");
    EXPECT_FALSE(db().RegisterCatalogEntry("", ns, RUNTIME_CLASS(NotARecord), SqlCatalog::TABLE));
    // A proper record, but the namespace ends in Other while its table is TS_Sample.
    EXPECT_FALSE(db().RegisterCatalogEntry("", CTBNamespace("Table.Test.Sample.Dbl.Other"),
                                           RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
    EXPECT_TRUE(db().RegisterCatalogEntry("", ns, RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
    // Registering the same table again is accepted and adds no second entry.
    EXPECT_TRUE(db().RegisterCatalogEntry("", ns, RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
    EXPECT_EQ(db().GetCatalog().GetEntries().size(), 1u);
    // Never opened, so it refuses the very registration that was accepted above.
    SqlConnection closed;
    EXPECT_FALSE(closed.RegisterCatalogEntry("", ns, RUNTIME_CLASS(TSample), SqlCatalog::TABLE));
}

}  // namespace
