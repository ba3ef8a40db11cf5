// The pattern every table library follows: a record, its reader, rowset reader, updater and
// lookup, written here as a table library would write them.
#include <gtest/gtest.h>

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataBool.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/HotKeyLink.h"
#include "tbges/RowsetReader.h"
#include "tbges/TableUpdater.h"
#include "tboledb/SqlTable.h"
#include "testing/TestCompany.h"

namespace {

// Columns are bound by name and position, so the members may stand in a different order than the
// table's. One record class serves the reader, the rowset reader, the updater and the lookup
// below.
class TContainer : public SqlRecord {
    DECLARE_DYNCREATE(TContainer)
public:
    // Member initialisers run before this body, so Deposit already holds 0.1 when BindRecord
    // registers it. Binding comes before Init, which works on bound columns; passing false leaves
    // out Init but still binds everything.
    explicit TContainer(bool init = true) : SqlRecord(GetStaticName()) {
        // Set before a value arrives, so that a later assignment of "cr24" reads back as "CR24".
        Code.SetUpperCase();
        BindRecord();
        if (init) Init();
    }
    TB_RECORD_COPY(TContainer)
    static const char* GetStaticName() { return "QT_Container"; }

    // Declared in another order than the table's.
    DataStr Description;
    DataQty Deposit{0.1};
    DataStr Code;
    DataStr Category;
    DataBool Disabled;
    DataBool l_Selected;

    // The order of these calls, not that of the declarations, decides the order of GetColumns. The
    // counter goes on from the base's position, and EndBindData receives the position after the
    // last column.
    void BindRecord() override {
        int i = GetBindPosition();
        BindDataObj(i++, "Code", Code);
        BindDataObj(i++, "Description", Description);
        BindDataObj(i++, "Category", Category);
        BindDataObj(i++, "Deposit", Deposit);
        BindDataObj(i++, "Disabled", Disabled);
        TB_ASSERT(l_Selected.GetDataType() != WORD(1), "TContainer::BindRecord");
        // A local column is listed with the others but marked as local. It comes last so that the
        // table's own columns keep consecutive positions.
        BindLocalDataObj(i++, "l_Selected", l_Selected);
        EndBindData(i);
    }
};
IMPLEMENT_DYNCREATE(TContainer, SqlRecord)

// A record whose constructor takes a value from its caller, as one made for a document's own
// settings does.
class TDeposit : public SqlRecord {
    DECLARE_DYNCREATE(TDeposit)
public:
    // The default argument lets the class also be created with no arguments, as dynamic creation
    // requires. Deposit takes the value in the initialiser list, before BindRecord and Init, and
    // that is the value a later Init restores.
    explicit TDeposit(double deposit = 0) : SqlRecord("QT_Deposit"), Deposit(deposit) {
        BindRecord();
        Init();
    }

    DataStr Code;
    DataQty Deposit;

    void BindRecord() override {
        int i = GetBindPosition();
        BindDataObj(i++, "Code", Code);
        BindDataObj(i++, "Deposit", Deposit);
        EndBindData(i);
    }
};
IMPLEMENT_DYNCREATE(TDeposit, SqlRecord)

class TRContainer : public TableReader {
public:
    TRContainer() : TableReader(RUNTIME_CLASS(TContainer)) {}
    // The base search takes no key, so the code has to be stored first: IsEmptyQuery and
    // OnPrepareQuery both read it from m_Code.
    FindResult FindRecord(const DataStr& code) {
        m_Code = code;
        return TableReader::FindRecord();
    }
    // The reader keeps ownership of the record, and the next search reuses it, so copy what must
    // outlast that search.
    TContainer* GetRecord() const { return dynamic_cast<TContainer*>(m_pRecord.get()); }

protected:
    // Only the shape of the query is set here. The record's Code member names the column to
    // filter, and P1 gets its value in OnPrepareQuery; the parameter name must be the same in
    // both.
    void OnDefineQuery() override {
        m_pTable->SelectAll();
        m_pTable->AddFilterParam(GetRecord()->Code, "P1");
    }
    void OnPrepareQuery() override { m_pTable->SetParamValue("P1", m_Code); }
    // An empty code makes the search answer EMPTY_QUERY instead of NOT_FOUND.
    bool IsEmptyQuery() override { return m_Code.IsEmpty(); }

private:
    DataStr m_Code;
};

// The category's containers, highest deposit first.
class RRContainer : public RowsetReader {
public:
    RRContainer() : RowsetReader(RUNTIME_CLASS(TContainer)) {}
    FindResult FindRecord(const DataStr& category) {
        m_Category = category;
        return TableReader::FindRecord();
    }
    TContainer* GetRecord() const { return dynamic_cast<TContainer*>(m_pRecord.get()); }

protected:
    void OnDefineQuery() override {
        m_pTable->SelectAll();
        m_pTable->AddFilterParam(GetRecord()->Category, "P1");
        // The true asks for descending order, which decides the row the reader answers with: for
        // KEGS, 30 comes before 20, so KEG30 is the record found.
        m_pTable->AddSortColumn(GetRecord()->Deposit, true);
    }
    void OnPrepareQuery() override { m_pTable->SetParamValue("P1", m_Category); }

private:
    DataStr m_Category;
};

// Searches by code as the reader does, then writes the record it holds. After NOT_FOUND the caller
// can fill that record and UpdateRecord inserts it, which is how the fixture adds its rows.
class TUContainer : public TableUpdater {
public:
    TUContainer() : TableUpdater(RUNTIME_CLASS(TContainer)) {}
    // With lock true and no transaction open, the updater opens one of its own and holds it until
    // the write.
    FindResult FindRecord(const DataStr& code, bool lock) {
        m_Code = code;
        return TableUpdater::FindRecord(lock);
    }
    TContainer* GetRecord() const { return dynamic_cast<TContainer*>(m_pRecord.get()); }

protected:
    void OnDefineQuery() override {
        m_pTable->SelectAll();
        m_pTable->AddFilterParam(GetRecord()->Code, "P1");
    }
    void OnPrepareQuery() override { m_pTable->SetParamValue("P1", m_Code); }
    bool IsEmptyQuery() override { return m_Code.IsEmpty(); }

private:
    DataStr m_Code;
};

// Enabled containers, optionally of one category; type 4 is ignored.
class HKLContainers : public HotKeyLink {
public:
    HKLContainers() : HotKeyLink(RUNTIME_CLASS(TContainer), "Test.Documents.Containers") {}
    // Call this before searching. Both query hooks test m_Category, one to add P3 and the other to
    // fill it, so it must not change between them.
    void SetCategory(const DataStr& category) { m_Category = category; }
    TContainer* GetRecord() const { return dynamic_cast<TContainer*>(m_pRecord.get()); }
    // Points into the lookup's own record, so it is valid only as long as that record.
    DataObj* GetDataObj() const override { return &GetRecord()->Code; }
    // The record must be a TContainer, since the cast's result is used directly. A row reads like
    // "CR12 Crate 12".
    std::string FormatComboItem(SqlRecord* record) override {
        auto* rec = dynamic_cast<TContainer*>(record);
        return rec->Code.FormatData() + " " + rec->Description.FormatData();
    }

protected:
    // P1 carries the typed text and exists only for the first three types; P2 and P3 are added
    // after it, whatever the type. OnPrepareQuery has to follow the same cases, or a parameter
    // would lack its value or a value its parameter.
    void OnDefineQuery(SelectionType type) override {
        TContainer* rec = GetRecord();
        m_pTable->SelectAll();
        switch (type) {
            case DIRECT_ACCESS:
                m_pTable->AddSortColumn(rec->Code);
                m_pTable->AddFilterParam(rec->Code, "P1");
                break;
            case UPPER_BUTTON:
                m_pTable->AddSortColumn(rec->Code);
                // The filter text is written by hand here, so its placeholder needs the AddParam
                // that follows; AddFilterParam would compare for equality instead.
                m_pTable->SetFilter(m_pTable->GetColumnName(rec->Code) + " LIKE ?");
                m_pTable->AddParam("P1", rec->Code);
                break;
            case LOWER_BUTTON:
                // This type searches and sorts by description, not by code: "crate" lists Crate 12
                // before Crate 24.
                m_pTable->AddSortColumn(rec->Description);
                m_pTable->AddFilterLike(rec->Description);
                m_pTable->AddParam("P1", rec->Description);
                break;
            default:
                m_pTable->AddSortColumn(rec->Code);
                break;
        }
        // Applies to direct access too, so a disabled container is not found even by its exact
        // code.
        m_pTable->AddFilterParam(rec->Disabled, "P2");
        if (!m_Category.IsEmpty()) {
            m_pTable->AddFilterParam(rec->Category, "P3");
        }
    }
    // Direct access passes the text as it is, while the two buttons turn it into a pattern: "CR"
    // matches no code exactly but finds CR12 and CR24. Other types have no P1, so none is set.
    void OnPrepareQuery(DataObj* value, SelectionType type) override {
        TB_ASSERT(value->IsKindOf(RUNTIME_CLASS(DataStr)), "HKLContainers::OnPrepareQuery");
        if (type == DIRECT_ACCESS)
            m_pTable->SetParamValue("P1", *value);
        else if (type == UPPER_BUTTON || type == LOWER_BUTTON)
            m_pTable->SetParamLike("P1", *value);
        m_pTable->SetParamValue("P2", DataBool(false));
        // Same condition as in OnDefineQuery, since P3 exists only when a category was set.
        if (!m_Category.IsEmpty()) m_pTable->SetParamValue("P3", m_Category);
    }

private:
    DataStr m_Category;
};

class TableClassesTest : public ::testing::Test {
protected:
    // CR24 is added before CR12, so a result in code order must come from sorting and not from
    // insertion. KEG20 is the only disabled row, and PAL the only one without a category.
    void SetUp() override {
        company.CreateTables({RUNTIME_CLASS(TContainer)});
        Add("CR24", "Crate 24", "CRATES", 3.0);
        Add("CR12", "Crate 12", "CRATES", 2.0);
        Add("KEG30", "Keg 30 l", "KEGS", 30.0);
        Add("KEG20", "keg 20 l", "KEGS", 20.0, true);
        Add("PAL", "Pallet", "", 10.0);
    }
    void Add(const char* code, const char* description, const char* category, double deposit,
             bool disabled = false) {
        TUContainer updater;
        // A code added twice stops here instead of overwriting the first row. A failed ASSERT
        // leaves only Add, so SetUp would go on with the next row.
        ASSERT_EQ(updater.FindRecord(DataStr(code), false), TableReader::NOT_FOUND);
        TContainer* rec = updater.GetRecord();
        rec->Code = code;
        rec->Description = description;
        rec->Category = category;
        rec->Deposit = deposit;
        rec->Disabled = disabled;
        ASSERT_TRUE(updater.UpdateRecord());
    }
    static std::vector<std::string> Codes(const std::vector<std::unique_ptr<SqlRecord>>& rows) {
        std::vector<std::string> codes;
        // Casting to a reference throws if a row is of another class, where a pointer cast would
        // give null.
        for (const auto& r : rows) codes.push_back(dynamic_cast<TContainer&>(*r).Code.GetString());
        return codes;
    }

    TestCompany company;
};

TEST_F(TableClassesTest, RecordBindsInTableOrderWithLocalsLastAndCodesUpperCase) {
    TContainer rec;
    std::vector<std::string> names;
    // The star marks local columns, so one comparison checks names, order and which column is
    // local.
    for (const auto& c : rec.GetColumns()) names.push_back(c.name + (c.local ? "*" : ""));
    EXPECT_EQ(names, (std::vector<std::string>{"Code", "Description", "Category", "Deposit",
                                               "Disabled", "l_Selected*"}));
    rec.Code = "cr24";
    EXPECT_EQ(rec.Code.GetString(), "CR24");
    EXPECT_DOUBLE_EQ(rec.Deposit.GetValue(), 0.1);  // the constructor's default survives Init
    rec.Deposit = 5;
    rec.Init();
    EXPECT_DOUBLE_EQ(rec.Deposit.GetValue(), 0.1);
    TContainer unInitialised(false);
    // Equal sizes show that the columns are bound even when Init is left out.
    EXPECT_EQ(unInitialised.GetSize(), rec.GetSize());
}

TEST_F(TableClassesTest, EachRecordGoesBackToTheValuesItsOwnConstructorGave) {
    TDeposit first(0.1);
    TDeposit second(0.25);
    TDeposit third(0.1);
    // Three live records with two different defaults: if the defaults were kept once for the
    // class, first or second would come back with the other's value.
    for (TDeposit* rec : {&first, &second, &third}) {
        rec->Code = "X";
        rec->Deposit = 9;
        rec->Init();
    }
    EXPECT_DOUBLE_EQ(first.Deposit.GetValue(), 0.1);
    EXPECT_DOUBLE_EQ(second.Deposit.GetValue(), 0.25);
    EXPECT_DOUBLE_EQ(third.Deposit.GetValue(), 0.1);
    EXPECT_TRUE(third.Code.IsEmpty());
}

TEST_F(TableClassesTest, ReaderFindsEachKeyAndLeavesDefaultsOtherwise) {
    TRContainer reader;  // one reader for every key, as a document line loop uses it
    struct Case {
        const char* key;
        TableReader::FindResult result;
        const char* description;
    };
    const Case cases[] = {
        {"CR24", TableReader::FOUND, "Crate 24"}, {"kEg30", TableReader::FOUND, "Keg 30 l"},
        {"NONE", TableReader::NOT_FOUND, ""},     {"", TableReader::EMPTY_QUERY, ""},
        {"CR12", TableReader::FOUND, "Crate 12"},
    };
    for (const Case& c : cases) {
        // Dirties the record before each search, so a miss or an empty key passes only if the
        // search itself cleared the description.
        reader.GetRecord()->Description = "left over";
        EXPECT_EQ(reader.FindRecord(DataStr(c.key)), c.result) << c.key;
        EXPECT_EQ(reader.GetRecord()->Description.GetString(), c.description) << c.key;
    }
    // The last case found CR12, whose deposit is 2, so neither the default 0.1 nor CR24's 3 may
    // remain.
    EXPECT_DOUBLE_EQ(reader.GetRecord()->Deposit.GetValue(), 2.0);
}

TEST_F(TableClassesTest, RowsetReaderAnswersWithTheFirstRowInItsOrder) {
    RRContainer reader;
    EXPECT_EQ(reader.FindRecord(DataStr("KEGS")), TableReader::FOUND);
    // By code KEG20 would come first, and likewise CR12 below, so both answers prove the sort by
    // deposit.
    EXPECT_EQ(reader.GetRecord()->Code.GetString(), "KEG30");
    EXPECT_EQ(reader.FindRecord(DataStr("CRATES")), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Code.GetString(), "CR24");
    EXPECT_EQ(reader.FindRecord(DataStr("NONE")), TableReader::NOT_FOUND);
}

TEST_F(TableClassesTest, UpdaterUpdatesDeletesAndLocksInItsOwnTransaction) {
    TUContainer updater;
    ASSERT_EQ(updater.FindRecord(DataStr("cr24"), true), TableReader::FOUND);
    EXPECT_TRUE(company.GetConnection().IsInTransaction());  // the write lock is held
    updater.GetRecord()->Description = "Crate of 24";
    EXPECT_TRUE(updater.UpdateRecord());
    // UpdateRecord ended the transaction the lock had opened, and the separate reader below sees
    // the new description.
    EXPECT_FALSE(company.GetConnection().IsInTransaction());

    TRContainer reader;
    ASSERT_EQ(reader.FindRecord(DataStr("CR24")), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Description.GetString(), "Crate of 24");

    ASSERT_EQ(updater.FindRecord(DataStr("PAL"), false), TableReader::FOUND);
    EXPECT_TRUE(updater.DeleteRecord());
    EXPECT_EQ(reader.FindRecord(DataStr("PAL")), TableReader::NOT_FOUND);
    EXPECT_EQ(updater.FindRecord(DataStr(""), false), TableReader::EMPTY_QUERY);
    EXPECT_FALSE(updater.UpdateRecord());  // an empty key writes nothing
}

TEST_F(TableClassesTest, UpdaterWritesJoinTheOpenTransaction) {
    ASSERT_TRUE(company.GetConnection().BeginTransaction());
    TUContainer updater;
    // With this set, the updater works inside the transaction opened above and leaves ending it to
    // the caller. The rollback below therefore takes the inserted row away, although UpdateRecord
    // returned true.
    updater.SetAutocommit();
    ASSERT_EQ(updater.FindRecord(DataStr("NEW"), true), TableReader::NOT_FOUND);
    updater.GetRecord()->Code = "NEW";
    EXPECT_TRUE(updater.UpdateRecord());
    company.GetConnection().Rollback();
    EXPECT_EQ(TRContainer().FindRecord(DataStr("NEW")), TableReader::NOT_FOUND);
}

TEST_F(TableClassesTest, LookupSelectionTypesWithAndWithoutTheOptionalFilter) {
    struct Case {
        int type;
        const char* typed;
        const char* category;
        std::vector<std::string> codes;
    };
    const std::vector<Case> cases = {
        {HotKeyLink::DIRECT_ACCESS, "CR", "", {}},  // exact code only
        {HotKeyLink::DIRECT_ACCESS, "cr12", "", {"CR12"}},
        {HotKeyLink::UPPER_BUTTON, "CR", "", {"CR12", "CR24"}},  // the same text as a pattern
        {HotKeyLink::UPPER_BUTTON, "", "", {"CR12", "CR24", "KEG30", "PAL"}},
        {HotKeyLink::UPPER_BUTTON, "", "KEGS", {"KEG30"}},
        {HotKeyLink::LOWER_BUTTON, "keg", "", {"KEG30"}},  // disabled KEG20 never listed
        {HotKeyLink::LOWER_BUTTON, "crate", "CRATES", {"CR12", "CR24"}},
        {HotKeyLink::COMBO_ACCESS, "ignored", "CRATES", {"CR12", "CR24"}},
    };
    for (const Case& c : cases) {
        // A new lookup for each case, so no category or query carries over from the one before.
        HKLContainers lookup;
        lookup.SetCategory(DataStr(c.category));
        DataStr typed(c.typed);
        EXPECT_EQ(Codes(lookup.Search(&typed, c.type)), c.codes)
            << c.type << " '" << c.typed << "' " << c.category;
    }
}

TEST_F(TableClassesTest, LookupFindsTheTypedCodeAndFormatsItsRows) {
    HKLContainers lookup;
    DataStr typed("keg30");
    EXPECT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->Description.GetString(), "Keg 30 l");
    DataStr missing("X");
    EXPECT_EQ(lookup.FindRecord(&missing), TableReader::NOT_FOUND);
    DataStr pattern("CR");
    // Each row found passes through FormatComboItem, so this checks the pattern search, the order
    // and the text together.
    EXPECT_EQ(lookup.SearchComboItems(&pattern, HotKeyLink::UPPER_BUTTON),
              (std::vector<std::string>{"CR12 Crate 12", "CR24 Crate 24"}));
}

TEST_F(TableClassesTest, LookupReportsAValueThatIsNotText) {
    // Cleared first so that the single report counted below comes from this search, and again at
    // the end so that it does not reach later tests.
    AfxGetApplicationContext()->ClearAssertionReports();
    HKLContainers lookup;
    DataBool wrong;
    // This type has no P1, so the wrong value is checked but never passed to the query.
    lookup.Search(&wrong, HotKeyLink::COMBO_ACCESS);
    const auto& reports = AfxGetApplicationContext()->GetAssertionReports();
    ASSERT_EQ(reports.size(), 1u);
    // The macro is already expanded in the reported text, so a change to RUNTIME_CLASS or to the
    // asserted expression changes this string.
    EXPECT_EQ(reports[0].condition, "value->IsKindOf((DataStr::GetThisClass()))");
    EXPECT_EQ(reports[0].method, "HKLContainers::OnPrepareQuery");
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
