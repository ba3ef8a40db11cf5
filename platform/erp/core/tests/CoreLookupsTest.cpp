// The core lookups and readers on a few customers, suppliers, branches, storages and years.
#include <gtest/gtest.h>

#include "erp/core/HKLCompanyFiscalYears.h"
#include "erp/core/HKLCustSupp.h"
#include "erp/core/HKLCustSuppBranches.h"
#include "erp/core/HKLStorages.h"
#include "erp/core/TRCustSupp.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/DataInt.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

namespace {

using namespace erp;

void Insert(const SqlRecord& record) {
    InsertRecord(record);
}

// Runs a search and returns the code of each row in the order found. Each row is copied into the
// lookup's attached record because GetDataObj gives the key field of that record. The key must be
// a DataStr, as the cast result is used unchecked; the fiscal year lookup, with its numeric key,
// is read differently below.
std::vector<std::string> Codes(HotKeyLink& lookup, const std::string& typed, int type) {
    std::vector<std::string> codes;
    DataStr value(typed);
    for (const auto& row : lookup.Search(&value, type)) {
        lookup.GetAttachedRecord()->Assign(*row);
        codes.push_back(dynamic_cast<DataStr*>(lookup.GetDataObj())->GetString());
    }
    return codes;
}

class CoreLookupsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Code C001 is used by a customer and by a supplier, so a search that ignores the type
        // shows up as a wrong name or an extra row. D001 is disabled.
        AddCustSupp(enums::CustSuppCustomer, "C001", "Bar Centrale", false);
        AddCustSupp(enums::CustSuppCustomer, "C002", "Enoteca Rossi", false);
        AddCustSupp(enums::CustSuppCustomer, "D001", "Bar Duomo", true);
        AddCustSupp(enums::CustSuppSupplier, "C001", "Cantina Sociale", false);
        for (const auto& [code, disabled] :
             {std::pair{"MAIN", false}, {"DEP2", false}, {"OLD", true}}) {
            TStorages storage;
            storage.Storage = code;
            storage.Description = std::string("Storage ") + code;
            storage.Disabled = disabled;
            Insert(storage);
        }
        for (const auto& [owner, branch] :
             {std::pair{"C001", "B1"}, {"C001", "B2"}, {"C002", "B1"}}) {
            // The type is not set, so these rows take the record's default. The branch test finds
            // them under customer C001 and depends on that default.
            TCustSuppBranches rec;
            rec.CustSupp = owner;
            rec.Branch = branch;
            Insert(rec);
        }
    }
    static void AddCustSupp(DWORD type, const char* code, const char* name, bool disabled) {
        TCustSupp rec;
        rec.CustSuppType = type;
        rec.CustSupp = code;
        rec.CompanyName = name;
        rec.Disabled = disabled;
        Insert(rec);
    }

    ModulesCompany company{"ErpCore"};
};

TEST_F(CoreLookupsTest, CustSuppLookupSearchesOnlyTheSelectedKind) {
    struct Case {
        int selection;  // item of tag 49, or its stored value
        int type;
        const char* typed;
        std::vector<std::string> codes;
    };
    // Direct access needs the whole code in either case, so "c001" matches and "C0" does not. The
    // upper button matches the start of the code, and the lower one the company name. Disabled
    // D001 is still listed. The stored value is tag * 65536 + item: 49 * 65536 + 1 = 3211265,
    // which selects suppliers just as item 1 does.
    const std::vector<Case> cases = {
        {0, HotKeyLink::DIRECT_ACCESS, "c001", {"C001"}},
        {0, HotKeyLink::DIRECT_ACCESS, "C0", {}},
        {0, HotKeyLink::UPPER_BUTTON, "C0", {"C001", "C002"}},
        {0, HotKeyLink::LOWER_BUTTON, "bar", {"C001", "D001"}},  // by company name
        {0, HotKeyLink::COMBO_ACCESS, "", {"C001", "C002", "D001"}},
        {1, HotKeyLink::UPPER_BUTTON, "", {"C001"}},
        {1, HotKeyLink::LOWER_BUTTON, "bar", {}},
        {3211265, HotKeyLink::COMBO_ACCESS, "", {"C001"}},  // the stored value of a supplier
    };
    for (const Case& c : cases) {
        // A new lookup for each case keeps the selection of one from reaching the next.
        HKLCustSupp lookup;
        lookup.SetSelCustSupp(c.selection);
        EXPECT_EQ(Codes(lookup, c.typed, c.type), c.codes)
            << c.selection << " " << c.type << " '" << c.typed << "'";
    }
    HKLCustSupp lookup;
    // The selection can also be given as an enum value; the same code then leads to the supplier's
    // name.
    lookup.SetSelCustSupp(DataEnum(enums::CustSuppSupplier));
    DataStr code("C001");
    ASSERT_EQ(lookup.FindRecord(&code), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->CompanyName.GetString(), "Cantina Sociale");
    EXPECT_EQ(lookup.SearchComboItems(&code, HotKeyLink::UPPER_BUTTON),
              std::vector<std::string>{"C001 Cantina Sociale"});
}

TEST_F(CoreLookupsTest, CustSuppReaderTellsCustomersFromSuppliersOfTheSameCode) {
    TRCustSupp reader;
    EXPECT_EQ(reader.FindRecord(DataEnum(enums::CustSuppCustomer), DataStr("c001")),
              TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->CompanyName.GetString(), "Bar Centrale");
    EXPECT_EQ(reader.FindRecord(DataEnum(enums::CustSuppSupplier), DataStr("C001")),
              TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->CompanyName.GetString(), "Cantina Sociale");
    // C002 exists as a customer only, so the type has to be part of the key.
    EXPECT_EQ(reader.FindRecord(DataEnum(enums::CustSuppSupplier), DataStr("C002")),
              TableReader::NOT_FOUND);
    // A failed search clears the record; otherwise the supplier read just before would still show.
    EXPECT_TRUE(reader.GetRecord()->CompanyName.IsEmpty());
    // A blank code has its own result, which lets callers tell "nothing asked" from "not there".
    EXPECT_EQ(reader.FindRecord(DataEnum(enums::CustSuppCustomer), DataStr("")),
              TableReader::EMPTY_QUERY);
}

TEST_F(CoreLookupsTest, BranchLookupListsTheBranchesOfItsOwnerOnly) {
    HKLCustSuppBranches lookup;
    // Without an owner the list is empty, rather than holding the branches of every owner.
    EXPECT_EQ(Codes(lookup, "", HotKeyLink::UPPER_BUTTON), std::vector<std::string>{})
        << "no owner set";
    lookup.SetCustSupp(DataEnum(enums::CustSuppCustomer), DataStr("C001"));
    EXPECT_EQ(Codes(lookup, "", HotKeyLink::UPPER_BUTTON), (std::vector<std::string>{"B1", "B2"}));
    // Same code but the other type: the customer's branches must not appear.
    lookup.SetCustSupp(DataEnum(enums::CustSuppSupplier), DataStr("C001"));
    EXPECT_EQ(Codes(lookup, "", HotKeyLink::UPPER_BUTTON), std::vector<std::string>{});
}

TEST_F(CoreLookupsTest, StoragesNotInUseAreFoundByCodeButNeverListed) {
    HKLStorages lookup;
    // The result is sorted by code, as MAIN was stored before DEP2. OLD is left out because it is
    // disabled.
    EXPECT_EQ(Codes(lookup, "", HotKeyLink::UPPER_BUTTON),
              (std::vector<std::string>{"DEP2", "MAIN"}));
    // Only "Storage OLD" has a description starting with this text, so the empty result comes from
    // the disabled flag.
    EXPECT_EQ(Codes(lookup, "storage o", HotKeyLink::LOWER_BUTTON), std::vector<std::string>{});
    EXPECT_EQ(Codes(lookup, "", HotKeyLink::COMBO_ACCESS),
              (std::vector<std::string>{"DEP2", "MAIN"}));
    DataStr old("old");
    EXPECT_EQ(lookup.FindRecord(&old), TableReader::FOUND)
        << "a document holding it stays readable";
}

TEST_F(CoreLookupsTest, FiscalYearLookupFindsAYearAndListsTheLatestFirst) {
    // Stored in ascending order, so the descending list below cannot be just the order of
    // insertion.
    for (int year : {2024, 2025}) {
        TCompanyFiscalYears rec;
        rec.FiscalYear = year;
        rec.FromDate = DataDate(1, 7, year);
        rec.ToDate = DataDate(30, 6, year + 1);
        Insert(rec);
    }
    HKLCompanyFiscalYears lookup;
    DataInt year(2024);
    ASSERT_EQ(lookup.FindRecord(&year), TableReader::FOUND);
    EXPECT_EQ(lookup.GetRecord()->ToDate, DataDate(30, 6, 2025));
    DataInt none(2030);
    EXPECT_EQ(lookup.FindRecord(&none), TableReader::NOT_FOUND);
    std::vector<int> years;
    for (const auto& row : lookup.Search(nullptr, HotKeyLink::COMBO_ACCESS))
        years.push_back(dynamic_cast<TCompanyFiscalYears&>(*row).FiscalYear);
    EXPECT_EQ(years, (std::vector<int>{2025, 2024}));

    // Cleared first so that the count below covers the next call alone.
    AfxGetApplicationContext()->ClearAssertionReports();
    // A text key is not converted to a number, even when it reads as one: the search finds nothing
    // and reports one assertion.
    DataStr text("2024");
    EXPECT_EQ(lookup.FindRecord(&text), TableReader::NOT_FOUND) << "a year is a number";
    EXPECT_EQ(AfxGetApplicationContext()->GetAssertionReports().size(), 1u);
    // The report was expected, so it is removed rather than left behind for later tests.
    AfxGetApplicationContext()->ClearAssertionReports();
}

}  // namespace
