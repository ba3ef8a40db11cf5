/*
 * Checks host record classes, one parameter case at a time, against a textual description of their
 * columns. Each test creates the record through the runtime class registry by name, as
 * CreateByName does. The binding test then splits the case's column text into words, turns each
 * into an ExpectedColumn and compares it with the column bound at the same index.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <set>

#include "HostRecordCases.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/StrUtil.h"
#include "tboledb/SqlRecord.h"

namespace {

struct ExpectedColumn {
    std::string name;
    WORD type;
    bool upper;
    std::optional<long long> initial;
};

// Splits a word of the form name:kind or name:kind=initial. For "Line:Int=5" the colon is at 4 and
// the equals sign at 8, so the kind is the 3 characters from 5, "Int", and the initial value is 5.
// Without "=", the huge length computed from npos makes substr run to the end of the word. An
// unknown kind throws from at().
ExpectedColumn ParseColumn(const std::string& word) {
    static const std::map<std::string, WORD> kTypes = {
        {"Lng", DataType::Long},    {"Int", DataType::Integer},  {"Enum", DataType::Enum},
        {"Code", DataType::String}, {"Str", DataType::String},   {"Qty", DataType::Quantity},
        {"Mon", DataType::Money},   {"Perc", DataType::Percent}, {"Date", DataType::Date},
        {"Bool", DataType::Bool},   {"Dbl", DataType::Double}};
    const size_t colon = word.find(':');
    const size_t equals = word.find('=');
    const std::string kind = word.substr(colon + 1, equals - colon - 1);
    // Code and Str share one data type; only the upper-case flag tells them apart.
    ExpectedColumn column{word.substr(0, colon), kTypes.at(kind), kind == "Code", std::nullopt};
    if (equals != std::string::npos) column.initial = std::stoll(word.substr(equals + 1));
    return column;
}

std::unique_ptr<SqlRecord> CreateByName(const char* className) {
    const CRuntimeClass* cls = CRuntimeClass::FromName(className);
    if (!cls) return nullptr;
    return std::unique_ptr<SqlRecord>(dynamic_cast<SqlRecord*>(cls->CreateObject()));
}

class HostRecordTest : public testing::TestWithParam<HostRecordCase> {};

TEST_P(HostRecordTest, IsCreatedByItsPlainClassNameFromItsAreaLibrary) {
    const CRuntimeClass* cls = GetParam().recordClass;
    EXPECT_EQ(CRuntimeClass::FromName(cls->m_lpszClassName), cls);
    EXPECT_STREQ(cls->m_lpszLibrary, GetParam().library);
    const auto record = CreateByName(cls->m_lpszClassName);
    ASSERT_TRUE(record);
    EXPECT_EQ(record->GetRuntimeClass(), cls);
    // Skipping the first letter of the class name gives the table: TItem would have to report
    // ERP_Item.
    EXPECT_EQ(record->GetTableName(), std::string("ERP_") + (cls->m_lpszClassName + 1));
}

TEST_P(HostRecordTest, BindsItsTableColumnsInOrderWithTheirTypesAndCase) {
    // The reports are process-wide, so those left by earlier tests must go before this record
    // binds.
    AfxGetApplicationContext()->ClearAssertionReports();
    const auto record = CreateByName(GetParam().recordClass->m_lpszClassName);
    ASSERT_TRUE(record);
    // A skipped or repeated index, or a name bound twice, is reported while binding.
    EXPECT_TRUE(AfxGetApplicationContext()->GetAssertionReports().empty());
    const auto words = SplitWords(GetParam().columns);
    // Fatal on purpose: the loop indexes words by the record's size.
    ASSERT_EQ(record->GetSize(), static_cast<int>(words.size()));
    std::set<std::string> names;
    std::set<const DataObj*> members;
    for (int i = 0; i < record->GetSize(); ++i) {
        const ExpectedColumn expected = ParseColumn(words[static_cast<size_t>(i)]);
        const SqlRecord::Column& column = record->GetAt(i);
        SCOPED_TRACE(expected.name);
        EXPECT_EQ(column.name, expected.name);
        // Upper-casing first makes names that differ only in case count as duplicates.
        EXPECT_TRUE(names.insert(ToUpper(column.name)).second) << "name bound twice";
        EXPECT_TRUE(members.insert(column.obj).second) << "member bound twice";
        EXPECT_FALSE(column.local);
        EXPECT_EQ(column.obj->GetDataType(), expected.type);
        EXPECT_EQ(column.obj->IsUpperCase(), expected.upper);
        if (expected.initial)
            EXPECT_EQ(record->GetDefaults()[static_cast<size_t>(i)], DbValue(*expected.initial));
        else
            EXPECT_TRUE(column.obj->IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(erp, HostRecordTest, testing::ValuesIn(HostRecordCases()),
                         [](const auto& info) {
                             return std::string(info.param.recordClass->m_lpszClassName);
                         });

}  // namespace
