/*
 * Checks how customer settings and active documents are looked up, on rows each test inserts
 * through the record classes. SetUp creates the two tables, and AddInfo and AddActive fill them.
 * The reader test shows which row a customer code leads to when a supplier shares it, and the
 * lookup test shows how the selection type decides the column matched, the kind of match and the
 * order of the results.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CoreTablesFixture.h"
#include "erp/core/HostEnums.h"
#include "qvserver/dbl/HKLDocAttivi.h"
#include "qvserver/dbl/TRCustomerInfo.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

class CustomerInfoTest : public CoreTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TCustomerInfo), RUNTIME_CLASS(TActiveDoc)},
                     {"12-Customers.sql"});
    }
    void AddInfo(DWORD type, const char* customer, const char* offset) {
        TCustomerInfo rec;
        rec.CustSuppType = type;
        rec.Customer = customer;
        rec.DepositOffset = offset;
        // Only Tuesday is moved from its default, so a test can tell a stored weekday from an
        // untouched one.
        rec.Tuesday = DataEnum::MakeValue(7003, 2);
        Insert(rec);
    }
    void AddActive(const char* customer, const char* name) {
        TActiveDoc rec;
        rec.Customer = customer;
        rec.CompName = name;
        Insert(rec);
    }
};

TEST_F(CustomerInfoTest, ReaderFindsCustomerRowsOnly) {
    AddInfo(erp::enums::CustSuppCustomer, "C1", "OFF1");
    AddInfo(erp::enums::CustSuppSupplier, "C2", "SUPPLIER");
    // Inserted after the supplier row with the same code, so a reader that ignored the type and
    // took the first match would return "SUPPLIER".
    AddInfo(erp::enums::CustSuppCustomer, "C2", "CUSTOMER");
    AddInfo(erp::enums::CustSuppSupplier, "S1", "SUPPLIER");
    struct Case {
        const char* customer;
        TableReader::FindResult result;
        const char* offset;
    };
    const Case cases[] = {
        {"C1", TableReader::FOUND, "OFF1"},
        {"c2", TableReader::FOUND, "CUSTOMER"},  // not the supplier row of the same code
        {"S1", TableReader::NOT_FOUND, ""},
        {"", TableReader::EMPTY_QUERY, ""},
    };
    // One reader serves all the cases. The empty offsets expected for "S1" and "" therefore also
    // show that a miss does not leave the previous customer's values in the record.
    TRCustomerInfo reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr(c.customer)), c.result) << c.customer;
        EXPECT_EQ(reader.GetRecord()->DepositOffset.GetString(), c.offset) << c.customer;
    }
    ASSERT_EQ(reader.FindRecord(DataStr("C1")), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->Tuesday.GetValue(), DataEnum::MakeValue(7003, 2));
    EXPECT_EQ(reader.GetRecord()->Monday.GetValue(), DataEnum::MakeValue(7003, 0));
}

TEST_F(CustomerInfoTest, ActiveDocumentsLookupBySelectionType) {
    AddActive("C3", "Zeta wines");
    AddActive("C1", "Alfa drinks");
    AddActive("A2", "");  // no name: never found by name
    AddActive("C2", "alfa bis");
    struct Case {
        int type;
        const char* typed;
        std::vector<std::string> codes;
    };
    // Direct access wants the whole code, so "c1" finds C1 and "C" finds nothing. The upper button
    // matches the start of the code and sorts by code, the lower button does the same with the
    // name, and both ignore case. Combo access ignores the typed text and gives the rows as they
    // were inserted.
    const std::vector<Case> cases = {
        {HotKeyLink::DIRECT_ACCESS, "c1", {"C1"}},
        {HotKeyLink::DIRECT_ACCESS, "C", {}},
        {HotKeyLink::UPPER_BUTTON, "c", {"C1", "C2", "C3"}},
        {HotKeyLink::LOWER_BUTTON, "ALFA", {"C2", "C1"}},  // "alfa bis" before "Alfa drinks"
        {HotKeyLink::LOWER_BUTTON, "a", {"C2", "C1"}},
        {HotKeyLink::COMBO_ACCESS, "C1", {"C3", "C1", "A2", "C2"}},  // every row, unsorted
    };
    for (const Case& c : cases) {
        HKLDocAttivi lookup;
        DataStr typed(c.typed);
        std::vector<std::string> codes;
        for (const auto& r : lookup.Search(&typed, c.type))
            codes.push_back(dynamic_cast<TActiveDoc&>(*r).Customer.GetString());
        EXPECT_EQ(codes, c.codes) << c.type << " " << c.typed;
    }
    HKLDocAttivi lookup;
    DataStr typed("c2");
    ASSERT_EQ(lookup.FindRecord(&typed), TableReader::FOUND);
    // Compares addresses: the lookup must hand out the Customer field of its own record, not a
    // copy.
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->Customer);
    EXPECT_EQ(lookup.GetRecord()->CompName.GetString(), "alfa bis");
}

}  // namespace
