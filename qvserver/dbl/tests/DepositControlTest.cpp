/*
 * Checks that one deposit control row can be reached through two updaters with different keys:
 * customer and year, or document id and type. The row is written through the first updater,
 * starting from a search that finds nothing, and is then read back through new objects, so the
 * values come from the table.
 */
#include <gtest/gtest.h>

#include "CoreTablesFixture.h"
#include "qvserver/dbl/TUDepositControl.h"
#include "qvserver/dbl/TUDepositControlByID.h"

namespace {

using namespace hubtables;
using coretablestest::CoreTablesFixture;

class DepositControlTest : public CoreTablesFixture {
protected:
    void SetUp() override {
        CreateTables({RUNTIME_CLASS(TDepositControl)}, {"15-DepositControl.sql"});
    }
};

TEST_F(DepositControlTest, RowsAreFoundByCustomerAndYearOrByDocument) {
    const DataEnum invoice(52, 2);
    {
        TUDepositControl updater;
        // The search comes first because UpdateRecord relies on its outcome: after NOT_FOUND it
        // adds a row.
        ASSERT_EQ(updater.FindRecord(DataStr("c1"), DataInt(2024)), TableReader::NOT_FOUND);
        TDepositControl* rec = updater.GetRecord();
        EXPECT_EQ(rec->DocType.GetValue(), DataEnum::MakeValue(52, 1));  // a delivery note
        rec->Customer = "c1";
        rec->FiscalYear = 2024;
        rec->Document_Id = 10;
        rec->DocType = invoice;
        rec->DocNo = "24/00010";
        ASSERT_TRUE(updater.UpdateRecord());
    }
    TUDepositControl byCustomer;
    EXPECT_EQ(byCustomer.FindRecord(DataStr("C1"), DataInt(2024)), TableReader::FOUND);
    EXPECT_EQ(byCustomer.GetRecord()->Customer.GetString(), "C1");
    EXPECT_EQ(byCustomer.FindRecord(DataStr("C1"), DataInt(2023)), TableReader::NOT_FOUND);

    TUDepositControlByID byDocument;
    ASSERT_EQ(byDocument.FindRecord(DataLng(10), invoice), TableReader::FOUND);
    EXPECT_EQ(byDocument.GetRecord()->DocNo.GetString(), "24/00010");
    // The right id with another type is a miss, so both parts of the key count.
    EXPECT_EQ(byDocument.FindRecord(DataLng(10), DataEnum(52, 1)), TableReader::NOT_FOUND);
    EXPECT_EQ(byDocument.FindRecord(DataLng(11), invoice), TableReader::NOT_FOUND);
}

}  // namespace
