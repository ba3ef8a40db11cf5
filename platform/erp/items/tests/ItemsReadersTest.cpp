// The readers and updaters of prices, fiscal data and item-customer data.
#include "ItemsFixture.h"
#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsPriceLists.h"
#include "erp/items/TRItemCustomers.h"
#include "erp/items/TRItemsFiscalData.h"
#include "erp/items/TRItemsPriceLists.h"
#include "erp/items/TUItemCustomers.h"
#include "erp/items/TUItemsFiscalData.h"
#include "tbges/CompanyInfo.h"

namespace {

using namespace erp;

using ItemsReadersTest = ItemsFixture;

TEST_F(ItemsReadersTest, APriceHoldsFromItsDateAndQuantityTheLatestDateFirst) {
    struct Row {
        const char* list;
        DataDate from;
        double qty, price;
    };
    // Dates are day, month, year. L1 has two prices from 1 January, the lower one from a quantity
    // of 12, and a single price from 1 June.
    for (const Row& r :
         {Row{"L1", DataDate(1, 1, 2025), 0, 10}, Row{"L1", DataDate(1, 1, 2025), 12, 9},
          Row{"L1", DataDate(1, 6, 2025), 0, 11}, Row{"L2", DataDate(1, 1, 2025), 0, 20}}) {
        TItemsPriceLists rec;
        rec.Item = "BEER";
        rec.PriceList = r.list;
        rec.ValidFrom = r.from;
        rec.Qty = r.qty;
        rec.Price = r.price;
        Insert(rec);
    }
    struct Case {
        const char* list;
        DataDate date;
        double qty;
        TableReader::FindResult result;
        double price;
    };
    // On 1 March a quantity of 12 gets 9 and 11 gets 10, while 11.9999999 still counts as 12. On 1
    // June the later date wins over the quantity: 12 gets 11 from the June row, not 9 from
    // January's. A date before the first row finds nothing, and an empty list code is reported as
    // an empty query.
    const Case cases[] = {
        {"L1", DataDate(1, 3, 2025), 0, TableReader::FOUND, 10},
        {"L1", DataDate(1, 3, 2025), 12, TableReader::FOUND, 9},
        {"L1", DataDate(1, 3, 2025), 11.9999999, TableReader::FOUND, 9},
        {"L1", DataDate(1, 3, 2025), 11, TableReader::FOUND, 10},
        {"l1", DataDate(1, 6, 2025), 12, TableReader::FOUND, 11},
        {"L2", DataDate(1, 6, 2025), 0, TableReader::FOUND, 20},
        {"L1", DataDate(31, 12, 2024), 0, TableReader::NOT_FOUND, 0},
        {"", DataDate(1, 3, 2025), 0, TableReader::EMPTY_QUERY, 0},
    };
    // One reader serves every case, so the last two also show that a failed search leaves price 0
    // and not the 20 found just before.
    TRItemsPriceLists reader;
    for (const Case& c : cases) {
        EXPECT_EQ(reader.FindRecord(DataStr("beer"), DataStr(c.list), c.date, c.qty), c.result)
            << c.list << " " << c.date.FormatData() << " " << c.qty;
        EXPECT_DOUBLE_EQ(reader.GetRecord()->Price, c.price) << c.list << " " << c.qty;
    }
}

TEST_F(ItemsReadersTest, FiscalDataOfADateAreThoseOfItsFiscalYearAndPeriod) {
    // The fiscal year starts in July here, so 15 July 2025 is period 1 of 2025 and 30 June 2025
    // still belongs to fiscal year 2024. The calendar is shared by the process, which is why the
    // test ends by setting a default one.
    AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar(7));
    TUItemsFiscalData updater;
    ASSERT_EQ(updater.FindRecord(DataDate(15, 7, 2025), DataStr("BEER"), DataStr("-"), false),
              TableReader::NOT_FOUND);
    // After NOT_FOUND the test fills the key fields itself, year and period included, and
    // UpdateRecord then stores a new row.
    TItemsFiscalData* rec = updater.GetRecord();
    rec->FiscalYear = 2025;
    rec->FiscalPeriod = 1;
    rec->Item = "BEER";
    rec->Storage = "-";
    rec->LastCost = 5.5;
    ASSERT_TRUE(updater.UpdateRecord());

    TRItemsFiscalData reader;
    EXPECT_EQ(reader.FindRecord(2025, 1, DataStr("beer"), DataStr("-")), TableReader::FOUND);
    EXPECT_DOUBLE_EQ(reader.GetRecord()->LastCost, 5.5);
    // The date is turned into its fiscal period before the search, so 31 July finds the row stored
    // for 15 July.
    EXPECT_EQ(reader.FindRecord(DataDate(31, 7, 2025), DataStr("BEER"), DataStr("-")),
              TableReader::FOUND);
    EXPECT_EQ(reader.FindRecord(DataDate(30, 6, 2025), DataStr("BEER"), DataStr("-")),
              TableReader::NOT_FOUND)
        << "the last period of the year before";
    EXPECT_EQ(reader.FindRecord(DataDate(31, 7, 2025), DataStr("BEER"), DataStr("MAIN")),
              TableReader::NOT_FOUND);
    // An empty date has no period to look for, and this is told apart from a period with no data.
    EXPECT_EQ(reader.FindRecord(DataDate(), DataStr("BEER"), DataStr("-")),
              TableReader::EMPTY_QUERY);
    AfxGetCompanyInfo()->SetFiscalCalendar(FiscalCalendar());
}

TEST_F(ItemsReadersTest, ItemCustomerDataAreCreatedByTheUpdaterAndFoundWithoutRegardToCase) {
    // The item and the customer are stored first because the row written below names both.
    erp::TItem crate;
    crate.Item = "CRATE";
    Insert(crate);
    erp::TCustSupp customer;
    customer.CustSupp = "C1";
    Insert(customer);
    TUItemCustomers updater;
    ASSERT_EQ(updater.FindRecord(DataStr("C1"), DataStr("CRATE"), false), TableReader::NOT_FOUND);
    updater.GetRecord()->Customer = "C1";
    updater.GetRecord()->Item = "CRATE";
    updater.GetRecord()->Price = 3;
    ASSERT_TRUE(updater.UpdateRecord());
    // The lower-case key finds the row just created, so this second UpdateRecord changes its price
    // from 3 to 4 instead of adding a row.
    ASSERT_EQ(updater.FindRecord(DataStr("c1"), DataStr("crate"), true), TableReader::FOUND);
    updater.GetRecord()->Price = 4;
    ASSERT_TRUE(updater.UpdateRecord());

    TRItemCustomers reader;
    ASSERT_EQ(reader.FindRecord(DataStr("C1"), DataStr("CRATE")), TableReader::FOUND);
    EXPECT_DOUBLE_EQ(reader.GetRecord()->Price, 4);
    EXPECT_EQ(reader.FindRecord(DataStr("C2"), DataStr("CRATE")), TableReader::NOT_FOUND);
    EXPECT_EQ(reader.FindRecord(DataStr(""), DataStr("CRATE")), TableReader::EMPTY_QUERY);
}

}  // namespace
