// Loan contracts: the contract of a delivery note and the contracts lookup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LendTablesFixture.h"
#include "rizezudu/dbl/HKLContratti.h"
#include "rizezudu/dbl/TContractDetail.h"
#include "rizezudu/dbl/TRContractDocId.h"
#include "tboledb/SqlException.h"

namespace lendtest {
namespace {

using namespace lendtables;

// Checks how loan contracts are reached: by the document id they carry, through TRContractDocId,
// and by number and date, through HKLContratti. SetUp creates the tables, each test fills them
// with InsertContract and then questions a reader or a lookup. Ids reduces the rows of a search to
// contract ids in the order listed, so a case fails on a wrong order as well as on a wrong row.
class LendContractsTest : public LendTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TContracts), RUNTIME_CLASS(TContractDetail)},
                     {"12-Contracts.sql"});
    }

    // A contract inserted without docId carries Doc_Id 0, the value that the reader by document
    // answers with EMPTY_QUERY, so it cannot be reached that way.
    void InsertContract(int id, const char* number, const DataDate& date, int docId = 0) {
        TContracts rec;
        rec.Contract_Id = id;
        rec.ContractNo = number;
        rec.ContractDate = date;
        rec.Doc_Id = docId;
        Insert(rec);
    }

    // The ids of the contracts a search lists, in its order.
    static std::vector<int> Ids(HKLContratti& lookup, const char* typed, int selection) {
        DataStr value(typed);
        std::vector<int> ids;
        // The cast is to a reference, so a row of another record class throws std::bad_cast and
        // fails the test instead of giving a meaningless id.
        for (const auto& row : lookup.Search(&value, selection))
            ids.push_back(dynamic_cast<const TContracts&>(*row).Contract_Id);
        return ids;
    }
};

TEST_F(LendContractsTest, TheContractOfADeliveryNote) {
    InsertContract(1, "24/00001", DataDate(10, 1, 2024), 77);
    InsertContract(2, "24/00002", DataDate(11, 1, 2024), 78);
    // Doc_Id is not unique: contracts 2 and 3 both carry 78 and both inserts succeed.
    InsertContract(3, "24/00003", DataDate(12, 1, 2024), 78);
    // The number 24/00009 is new, so it is the repeated Contract_Id 1 that makes the insert fail.
    EXPECT_THROW(InsertContract(1, "24/00009", DataDate(12, 1, 2024)), SqlException);

    TRContractDocId reader;
    ASSERT_EQ(reader.FindRecord(DataLng(77)), TableReader::FOUND);
    EXPECT_EQ(reader.GetRecord()->ContractNo.GetString(), "24/00001");
    ASSERT_EQ(reader.FindRecord(DataLng(78)), TableReader::FOUND);
    // Two contracts match 78, so only the document id is checked and not which of the two was
    // read.
    EXPECT_EQ(int(reader.GetRecord()->Doc_Id), 78);
    EXPECT_EQ(reader.FindRecord(DataLng(79)), TableReader::NOT_FOUND);
    // Id 0 counts as no key at all and is told apart from 79, a real id without a contract. The
    // record filled by the search for 78 must not survive these misses.
    EXPECT_EQ(reader.FindRecord(DataLng(0)), TableReader::EMPTY_QUERY);
    EXPECT_TRUE(reader.GetRecord()->IsEmpty());
}

TEST_F(LendContractsTest, LookupFindsANumberOnTheDateSetAndOnAnyDateOtherwise) {
    const DataDate first(10, 1, 2024);
    const DataDate second(1, 2, 2025);
    // The rows go in as 3, 1, 4, 2, which is neither id nor number order, so a sorted list can be
    // told from an unsorted one. Number 24/00001 exists under both dates, as contracts 1 and 2.
    InsertContract(3, "24/00002", first);
    InsertContract(1, "24/00001", first);
    InsertContract(4, "25/00001", second);
    InsertContract(2, "24/00001", second);

    struct Case {
        DataDate date;
        int selection;
        const char* typed;
        std::vector<int> ids;
    };
    // Direct access needs the whole number: 24/0000 finds no row although three numbers begin with
    // it. With the second date set, UPPER_BUTTON still lists contracts 1 and 3, which carry the
    // first date.
    const std::vector<Case> cases = {
        {DataDate(), HotKeyLink::DIRECT_ACCESS, "24/00001", {1, 2}},
        {second, HotKeyLink::DIRECT_ACCESS, "24/00001", {2}},
        {first, HotKeyLink::DIRECT_ACCESS, "24/00001", {1}},
        {DataDate(1, 1, 2023), HotKeyLink::DIRECT_ACCESS, "24/00001", {}},
        {DataDate(), HotKeyLink::DIRECT_ACCESS, "24/0000", {}},
        // The date narrows direct access only.
        {second, HotKeyLink::UPPER_BUTTON, "24/", {1, 2, 3}},
        {DataDate(), HotKeyLink::LOWER_BUTTON, "25", {4}},
        {first, HotKeyLink::COMBO_ACCESS, "25", {3, 1, 4, 2}},  // every contract, unsorted
    };
    for (const Case& c : cases) {
        // A new lookup per case keeps the date of one case from reaching the next.
        HKLContratti lookup;
        lookup.SetContractDate(c.date);
        EXPECT_EQ(Ids(lookup, c.typed, c.selection), c.ids)
            << c.selection << " '" << c.typed << "' " << c.date.FormatData();
    }

    // One lookup, as a list of contracts keeps it: the date set last holds.
    HKLContratti lookup;
    DataStr number("24/00001");
    lookup.SetContractDate(second);
    ASSERT_EQ(lookup.FindRecord(&number), TableReader::FOUND);
    EXPECT_EQ(int(lookup.GetRecord()->Contract_Id), 2);
    // Only the date changes while the number stays the same, so contract 1 comes out only if the
    // next FindRecord applies the new date and does not reuse the row already held.
    lookup.SetContractDate(first);
    ASSERT_EQ(lookup.FindRecord(&number), TableReader::FOUND);
    EXPECT_EQ(int(lookup.GetRecord()->Contract_Id), 1);
}

TEST_F(LendContractsTest, LookupRequiresAnExistingNumberAndNeverAddsOne) {
    InsertContract(1, "24/00001", DataDate(10, 1, 2024));
    HKLContratti lookup;
    EXPECT_TRUE(lookup.IsMustExistData());
    EXPECT_FALSE(lookup.IsAddOnFlyEnabled());
    EXPECT_EQ(lookup.GetAddOnFlyNamespace(), "Calicore.Rizezudu.Documents.Contratti");
    // The addresses are compared: the lookup's key is the ContractNo field inside its own record,
    // not a copy of it.
    EXPECT_EQ(lookup.GetDataObj(), &lookup.GetRecord()->ContractNo);
    DataStr unknown("24/00009");
    EXPECT_EQ(lookup.FindRecord(&unknown), TableReader::NOT_FOUND);
    EXPECT_TRUE(lookup.GetRecord()->IsEmpty());
}

}  // namespace
}  // namespace lendtest
