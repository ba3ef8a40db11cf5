/*
 * Posts, updates and deletes the inventory entries of a delivery note's empties against a test
 * company's database, then compares what is stored with what is held in memory. The fixture stores
 * the master data, the reasons and the grid header, fills a sale document and hands pointers to
 * all of these to one posting object. A test adds grid rows, chooses a kind through Post or
 * Update, and reads back the entry, its lines, the stock and the header's ids and dates. The
 * header exists twice, as the block's record and as a database row, and most tests check both.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TSalesPeople.h"
#include "erp/core/TStorages.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/TSaleAreas.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/RegistrazioneMagazzinoVuoti.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/CompanyInfo.h"
#include "tboledb/SqlTable.h"
#include "tboledb/SqlTransaction.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using hubparts::MOVIMENTO_VUOTI_A_PERDERE;
using hubparts::MOVIMENTO_VUOTI_CONSEGNA;
using hubparts::MOVIMENTO_VUOTI_RESO;
using hubparts::RegistrazioneMagazzinoVuoti;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

namespace {

// The grid header and the sale document share this id. StoredIds finds the header's row by it, and
// the posted lines carry it as their source document.
constexpr int kDocumentId = 42;
// The three reasons all increase. What differs is the field that holds the action: the received
// one raises the delivered quantity, the issued one the returned quantity.
constexpr DWORD kIncrease = erp::enums::InventoryActionIncrease;

// A delivery note's empties grid, kept in the two data blocks the posting reads, with its header
// stored; reasons CONS (delivered), RESO (returned) and PERD (one-way) move the phase-1 storage.
class RegistrazioneMagazzinoVuotiTest : public ::testing::Test {
protected:
    // Reports and log outlive a test, so they are emptied first: TearDown expects no assertion
    // report, and some tests count log lines.
    void SetUp() override {
        ApplicationContext::Get().ClearAssertionReports();
        ApplicationContext::Get().ClearLog();
        MasterData();
        Item("CRATE", "PZ", 7.0);
        Item("KEG", "PZ", 30.0);
        Item("BOTTLE", "BT", 0.25);
        Reason("CONS").Phase1ReceivedAction = kIncrease;
        Reason("RESO").Phase1IssuedAction = kIncrease;
        Reason("PERD").Phase1ReceivedAction = kIncrease;
        // The reasons are stored together after their fields are set. A reason that a test adds
        // later has to be inserted by that test.
        for (const erp::TInventoryReasons& reason : m_Reasons) InsertRecord(reason);

        m_pDocument =
            AfxGetTbCmdManager()->RunDocument("ERP.Sales.Documents.DeliveryNotes", "BackGround");
        ASSERT_NE(m_pDocument, nullptr);
        m_pTesta = std::make_unique<hubparts::DBTTestaVuoti>(
            RUNTIME_CLASS(hubtables::TGrigliaVuoti), m_pDocument);
        m_pRighe = std::make_unique<hubparts::DBTRigheVuoti>(
            RUNTIME_CLASS(hubtables::TGrigliaVuotiDetail), m_pDocument);
        hubtables::TGrigliaVuoti& testa = Testa();
        testa.Document_Id = kDocumentId;
        testa.DocDate = kDate;
        testa.DeliveryReason = "CONS";
        testa.ReturnReason = "RESO";
        testa.OneWayReason = "PERD";
        testa.StoragePhase1 = "SEDE";
        // The header row must be in the database before the first posting, because the tests
        // expect its ids and dates to be updated in place.
        InsertRecord(testa);

        // The sale document names the storage SHIP while the grid names SEDE, and the fixing date
        // is a day before the document date, so a value taken from the wrong source shows up in
        // the entry. The party type is left at its default, which posts as a customer.
        m_Sale.SaleDocId = kDocumentId;
        m_Sale.DocNo = "15";
        m_Sale.DocumentDate = kDate;
        m_Sale.CustSupp = "C1";
        m_Sale.Storage = "SHIP";
        m_Sale.Currency = "USD";
        m_Sale.FixingDate = DataDate(9, 3, 2026);
        m_Sale.FixingIsManual = true;
        m_Sale.Fixing = 1.0825;
        m_Sale.Language = "EN";
        m_Sale.Job = "J1";
        m_Sale.Salesperson = "SP1";
        m_Sale.Area = "NORTH";
        // The posting works on these very objects, not on copies: a test that changes the grid
        // header, the rows or the sale document afterwards sees the change in its next Post or
        // Update.
        m_pPosting = std::make_unique<RegistrazioneMagazzinoVuoti>(m_pDocument, &m_Sale, &Testa(),
                                                                   m_pTesta.get(), m_pRighe.get());
    }
    // The posting was given raw pointers to the blocks, and the blocks one to the document, so
    // they go in that order before the documents are closed. The checks that follow hold for each
    // test: no transaction may stay open, and a test that provokes an assertion must clear the
    // reports itself.
    void TearDown() override {
        m_pPosting.reset();
        m_pRighe.reset();
        m_pTesta.reset();
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // What the sale document, the grid and the reasons name: the party C1, a customer and, for
    // the document turned into one of a supplier, a supplier; the storages, the salesperson, the
    // area and the items' units.
    static void MasterData() {
        // The code C1 is stored once per type, so the same sale document can be switched from
        // customer to supplier without changing its party.
        for (const DWORD type : {erp::enums::CustSuppCustomer, erp::enums::CustSuppSupplier}) {
            erp::TCustSupp party;
            party.CustSuppType = type;
            party.CustSupp = "C1";
            InsertRecord(party);
        }
        // SHIP belongs to the sale document and SEDE to the grid header; RSTORE and SEDE2 are
        // named by the PRESET reason of the entry header test.
        for (const char* code : {"SHIP", "SEDE", "RSTORE", "SEDE2"}) {
            erp::TStorages storage;
            storage.Storage = code;
            InsertRecord(storage);
        }
        erp::TSalesPeople salesperson;
        salesperson.Salesperson = "SP1";
        InsertRecord(salesperson);
        erp::TSaleAreas area;
        area.Area = "NORTH";
        InsertRecord(area);
        for (const char* code : {"PZ", "BT"}) {
            erp::TUnitsOfMeasure unit;
            unit.UnitOfMeasure = code;
            InsertRecord(unit);
        }
    }
    // Row sets no unit of measure, so the PZ and BT in the expected lines come from the item's
    // base unit. The base price matters when the base price parameter is on.
    static void Item(const char* code, const char* uom, double basePrice) {
        erp::TItem item;
        item.Item = code;
        item.BaseUoM = uom;
        item.BasePrice = basePrice;
        InsertRecord(item);
    }
    // The reference points into a vector, so it is valid until the next call, which may move the
    // elements. Set the fields of one reason before asking for another.
    erp::TInventoryReasons& Reason(const char* code) {
        m_Reasons.emplace_back();
        m_Reasons.back().Reason = code;
        return m_Reasons.back();
    }
    // This is the header as held in memory. What the database holds is read by StoredIds, and
    // after a failure or a deletion of the old record the two have to be checked separately.
    hubtables::TGrigliaVuoti& Testa() const {
        return *dynamic_cast<hubtables::TGrigliaVuoti*>(m_pTesta->GetRecord());
    }
    // The line number is the block's size after the row is added, so rows count from 1, and start
    // at 1 again after RemoveAll. Tests keep the returned reference while they add further rows,
    // which relies on the block not moving its records. The list value of 1.5 gives the expected
    // amounts: 10 crates make 15.
    hubtables::TGrigliaVuotiDetail& Row(const char* empty, double delivered, double returned,
                                        bool oneWay = false) {
        auto* row = dynamic_cast<hubtables::TGrigliaVuotiDetail*>(m_pRighe->AddRecord());
        row->Line = m_pRighe->GetSize();
        row->Empty = empty;
        row->TotalDeliveredQty = delivered;
        row->TotalReturnedQty = returned;
        row->IsOneWay = oneWay;
        row->MarketListValue = 1.5;
        return *row;
    }
    // The kind has to be set before the call, since it decides the reason, the rows and the header
    // fields used. It stays set in the posting until the next Post or Update.
    bool Post(DWORD kind) {
        m_pPosting->SetTipoMovimento(DataEnum(kind));
        return m_pPosting->RegistraMovimentoVuoti();
    }
    bool Update(DWORD kind) {
        m_pPosting->SetTipoMovimento(DataEnum(kind));
        return m_pPosting->AggiornaMovimentoVuoti();
    }

    // The stored grid header's ids and dates: delivery, return, one-way.
    std::vector<DbValue> StoredIds() {
        // Tests address the result by position: 0 and 1 for the delivery, 2 and 3 for the return,
        // 4 and 5 for one-way. Without a header row the result is empty, so check the size before
        // indexing when the row may be missing.
        const auto rows = company.GetConnection().Query(
            "SELECT Delivery_Id, DeliveryDate, Return_Id, ReturnDate, OneWay_Id, OneWayDate "
            "FROM QV_SaleEmptyMov WHERE Document_Id = ?",
            {static_cast<long long>(kDocumentId)});
        return rows.empty() ? std::vector<DbValue>{} : rows.front();
    }
    // "line item uom qty unit-value amount" of each stored line of the entry.
    std::vector<std::string> Lines(int entryId) {
        // The %g format drops trailing zeros and keeps six significant digits, so 15.0 reads as 15
        // and 1.005 stays whole. A column of another type than the one asked for makes std::get
        // throw and fails the test.
        std::vector<std::string> lines;
        for (const auto& r : company.GetConnection().Query(
                 "SELECT Line, Item, UoM, Qty, UnitValue, LineAmount FROM "
                 "ERP_InventoryEntriesDetail WHERE EntryId = ? ORDER BY Line",
                 {static_cast<long long>(entryId)}))
            lines.push_back(cwsprintf("%lld %s %s %g %g %g", std::get<long long>(r[0]),
                                      std::get<std::string>(r[1]).c_str(),
                                      std::get<std::string>(r[2]).c_str(), std::get<double>(r[3]),
                                      std::get<double>(r[4]), std::get<double>(r[5])));
        return lines;
    }
    // The table is bound to the caller's record, so the query fills that record directly. On false
    // the record holds no entry, which is why callers assert the result before reading any field.
    bool ReadEntry(int entryId, erp::TInventoryEntries& entry) {
        SqlTable table(&entry);
        table.Open();
        table.SelectAll();
        table.AddFilterKey(entry.EntryId, "P1", DataLng(entryId));
        table.Query();
        return !table.IsEOF();
    }
    // The table name is joined into the statement because a parameter cannot stand for one; pass
    // fixed names. COUNT(*) gives one row even for an empty table, so the indexing holds.
    long long Count(const std::string& table) {
        return std::get<long long>(
            company.GetConnection().Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }
    // Delivered and returned quantity of the item the customer C1 holds at SEDE in the
    // document date's period.
    std::vector<double> Stock(const char* item) {
        // A missing row counts as zero for both quantities, so an item that never moved compares
        // equal to one whose movements were taken back.
        const auto rows = company.GetConnection().Query(
            "SELECT DeliveredQty, ReturnedQty FROM ERP_ItemsStorageQty WHERE FiscalYear = ? AND "
            "FiscalPeriod = ? AND Item = ? AND Storage = 'SEDE' AND Specificator = 'C1'",
            {static_cast<long long>(AfxGetCompanyInfo()->GetFiscalYear(kDate, 0)),
             static_cast<long long>(AfxGetCompanyInfo()->GetFiscalPeriodNo(kDate)),
             std::string(item)});
        if (rows.empty()) return {0.0, 0.0};
        return {std::get<double>(rows[0][0]), std::get<double>(rows[0][1])};
    }
    std::string Messages() { return m_pDocument->GetMessages()->ToString(); }

    const DataDate kDate{10, 3, 2026};
    // Declared ahead of the blocks and the posting, the company is destroyed after them, so its
    // connection outlives whatever still uses it.
    ModulesCompany company{"HubParts"};
    std::vector<erp::TInventoryReasons> m_Reasons;
    CAbstractFormDoc* m_pDocument = nullptr;
    std::unique_ptr<hubparts::DBTTestaVuoti> m_pTesta;
    std::unique_ptr<hubparts::DBTRigheVuoti> m_pRighe;
    // The posting keeps the address of this record, so it is declared before the posting and
    // outlives it.
    erp::TSaleDoc m_Sale;
    std::unique_ptr<RegistrazioneMagazzinoVuoti> m_pPosting;
};

// This is how kDate reads in the database: its arguments are day, month and year, so 10, 3, 2026
// becomes 10 March.
const std::string kStoredDate = "2026-03-10 00:00:00";
// An empty date is stored as this value and not as NULL, so a cleared date column is compared with
// it.
const std::string kEmptyDate = "1799-12-31 00:00:00";

// Delivery and return take the returnable rows with a quantity of their kind, one-way the
// one-way rows; rows not storable are never posted.
TEST_F(RegistrazioneMagazzinoVuotiTest, PostsEachKindWithTheRowsOfItsGroup) {
    // The five rows cover each way in or out of a group. The delivery takes rows 1 and 5, the
    // return rows 1 and 2, one-way row 3. Row 4 has quantities of both kinds but is not storable.
    Row("CRATE", 10, 4);
    Row("KEG", 0, 2);
    Row("BOTTLE", 6, 0, true);
    Row("KEG", 5, 5).SetStorable(false);
    Row("CRATE", 3, 0);

    struct Case {
        DWORD kind;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {MOVIMENTO_VUOTI_CONSEGNA, {"1 CRATE PZ 10 1.5 15", "2 CRATE PZ 3 1.5 4.5"}},
        {MOVIMENTO_VUOTI_RESO, {"1 CRATE PZ 4 1.5 6", "2 KEG PZ 2 1.5 3"}},
        {MOVIMENTO_VUOTI_A_PERDERE, {"1 BOTTLE BT 6 1.5 9"}},
    };
    std::vector<int> ids;
    // All three kinds go through the same posting object, so the header checks below also show
    // that a later posting leaves the ids of the earlier ones alone.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        ASSERT_TRUE(Post(c.kind)) << Messages();
        const int id = m_pPosting->GetIdMovimento();
        ASSERT_NE(id, 0);
        EXPECT_EQ(Lines(id), c.lines);
        // DISTINCT folds equal lines together, so a single result row proves that each line of the
        // entry carries the same source document and type.
        const auto source = company.GetConnection().Query(
            "SELECT DISTINCT SaleDocId, SaleDocType FROM ERP_InventoryEntriesDetail WHERE "
            "EntryId = ?",
            {static_cast<long long>(id)});
        EXPECT_THAT(source, ElementsAre(std::vector<DbValue>{
                                static_cast<long long>(kDocumentId),
                                static_cast<long long>(erp::enums::SaleDocDeliveryNote)}));
        ids.push_back(id);
    }
    // An entry numbers its lines from 1, but the source line keeps the grid's number: the second
    // delivery line points to row 5. The expected order relies on entry ids growing from one
    // posting to the next.
    EXPECT_THAT(
        company.GetConnection().Query(
            "SELECT SaleDocLine FROM ERP_InventoryEntriesDetail ORDER BY EntryId, Line"),
        ElementsAre(std::vector<DbValue>{1LL}, std::vector<DbValue>{5LL}, std::vector<DbValue>{1LL},
                    std::vector<DbValue>{2LL}, std::vector<DbValue>{3LL}));

    // The grid header knows the three entries, in memory and stored.
    const hubtables::TGrigliaVuoti& testa = Testa();
    // Each kind has its own pair of id and date, filled by its posting.
    EXPECT_EQ(int(testa.Delivery_Id), ids[0]);
    EXPECT_EQ(int(testa.Return_Id), ids[1]);
    EXPECT_EQ(int(testa.OneWay_Id), ids[2]);
    EXPECT_EQ(testa.DeliveryDate, kDate);
    EXPECT_EQ(testa.ReturnDate, kDate);
    EXPECT_EQ(testa.OneWayDate, kDate);
    EXPECT_EQ(StoredIds(), (std::vector<DbValue>{static_cast<long long>(ids[0]), kStoredDate,
                                                 static_cast<long long>(ids[1]), kStoredDate,
                                                 static_cast<long long>(ids[2]), kStoredDate}));

    // The entries moved the storage's quantities as their reasons say.
    EXPECT_EQ(Stock("CRATE"), (std::vector<double>{13, 4}));
    // The 2 returned kegs of row 2 count, while the 5 delivered and 5 returned of row 4 leave no
    // trace. The crates add up over two rows: 10 and 3 make 13.
    EXPECT_EQ(Stock("KEG"), (std::vector<double>{0, 2}));
    EXPECT_EQ(Stock("BOTTLE"), (std::vector<double>{6, 0}));
}

// Two postings from the same grid show where each header field comes from: first with a reason
// that presets nothing, then with one that presets the storages and specificators.
TEST_F(RegistrazioneMagazzinoVuotiTest, TheEntryHeaderTakesTheSaleDocumentTheGridAndTheReason) {
    // The reference stays usable here because no other reason is added before the record is
    // stored.
    erp::TInventoryReasons& preset = Reason("PRESET");
    preset.Phase1IssuedAction = kIncrease;
    preset.Storage = "RSTORE";
    preset.SpecificatorTypePhase1 = erp::enums::SpecificatorSupplier;
    preset.SpecificatorPhase1 = "F1";
    preset.StoragePhase2 = "SEDE2";
    preset.SpecificatorTypePhase2 = erp::enums::SpecificatorSupplier;
    preset.SpecificatorPhase2 = "F2";
    preset.Kind = DataEnum::MakeValue(130, 3);
    InsertRecord(preset);
    Row("CRATE", 10, 4);

    // CONS has no presets and is of the default kind; PRESET presets everything and is 130:3.
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA)) << Messages();
    erp::TInventoryEntries entry;
    ASSERT_TRUE(ReadEntry(Testa().Delivery_Id, entry));
    EXPECT_EQ(entry.Reason, "CONS");
    EXPECT_EQ(entry.PostingDate, kDate);
    EXPECT_EQ(entry.DocumentDate, kDate);
    EXPECT_EQ(entry.CustSupp, "C1");
    EXPECT_EQ(entry.CustSuppType, erp::enums::InventoryCustSuppCustomer);
    EXPECT_EQ(entry.Storage, "SHIP") << "the sale document's, the reason presetting none";
    EXPECT_EQ(entry.Currency, "USD");
    EXPECT_EQ(entry.FixingDate, DataDate(9, 3, 2026));
    EXPECT_TRUE(entry.FixingIsManual);
    EXPECT_DOUBLE_EQ(entry.Fixing, 1.0825);
    EXPECT_EQ(entry.Language, "EN");
    EXPECT_EQ(entry.DocNo, "15");
    EXPECT_EQ(entry.Notes, "Movimento vuoti");
    EXPECT_EQ(entry.Job, "J1");
    EXPECT_EQ(entry.Salesperson, "SP1");
    EXPECT_EQ(entry.Area, "NORTH");
    // The phase 1 storage comes from the grid header, whereas the entry's own storage above comes
    // from the sale document.
    EXPECT_EQ(entry.StoragePhase1, "SEDE");
    EXPECT_EQ(entry.SpecificatorTypePhase1, erp::enums::SpecificatorCustomer);
    EXPECT_EQ(entry.SpecificatorPhase1, "C1") << "its own customer, the reason presetting none";
    EXPECT_TRUE(entry.StoragePhase2.IsEmpty());

    // The second posting changes both sources at once: the reason now brings presets, and the
    // party becomes a supplier. The party's type and the specificator's type are separate fields,
    // each checked below.
    Testa().ReturnReason = "PRESET";
    m_Sale.CustSuppType = erp::enums::CustSuppSupplier;
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_RESO)) << Messages();
    ASSERT_TRUE(ReadEntry(Testa().Return_Id, entry));
    EXPECT_EQ(entry.Reason, "PRESET");
    EXPECT_EQ(entry.CustSuppType, erp::enums::InventoryCustSuppSupplier);
    EXPECT_EQ(entry.Storage, "RSTORE");
    EXPECT_EQ(entry.StoragePhase1, "SEDE") << "the grid's, not the reason's";
    EXPECT_EQ(entry.SpecificatorTypePhase1, erp::enums::SpecificatorSupplier);
    EXPECT_EQ(entry.SpecificatorPhase1, "F1");
    EXPECT_EQ(entry.StoragePhase2, "SEDE2");
    EXPECT_EQ(entry.SpecificatorTypePhase2, erp::enums::SpecificatorSupplier);
    EXPECT_EQ(entry.SpecificatorPhase2, "F2");
    EXPECT_TRUE(entry.Salesperson.IsEmpty()) << "a reason of kind 130:3 takes neither";
    EXPECT_TRUE(entry.Area.IsEmpty());
    // The job is still taken over, so the reason's kind holds back the salesperson and the area
    // but not the whole group of sale fields.
    EXPECT_EQ(entry.Job, "J1");
    EXPECT_EQ(Lines(Testa().Return_Id), std::vector<std::string>{"1 CRATE PZ 4 1.5 6"});
}

// The parameters choose the unit value, a later one overriding an earlier one; the amount is
// the plain product.
TEST_F(RegistrazioneMagazzinoVuotiTest, TheParametersChooseTheUnitValue) {
    // The three candidates differ, so the stored unit value tells which one was used: 0.335 from
    // the list, 2.5 from the deposit, 7 from the item's base price.
    hubtables::TGrigliaVuotiDetail& crate = Row("CRATE", 3, 0);
    crate.MarketListValue = 0.335;
    crate.DepositValue = 2.5;
    // One parameter row is enough, and the updates below need no WHERE clause because of it. They
    // go straight to the database between postings, so each posting must read the parameters
    // afresh.
    hubtables::TCalicoreDefault parameters;
    parameters.Default_Id = 1;
    InsertRecord(parameters);
    struct Case {
        bool market, deposit, basePrice;
        double unitValue;
    };
    // With no parameter set the list value is used as well. The deposit wins over the list value,
    // giving 2.5 and an amount of 7.5 for 3 crates, and the base price wins over either, giving 7
    // and 21.
    const Case cases[] = {
        {false, false, false, 0.335}, {true, false, false, 0.335}, {false, true, false, 2.5},
        {true, true, false, 2.5},     {false, true, true, 7.0},    {true, false, true, 7.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(cwsprintf("%d %d %d", c.market, c.deposit, c.basePrice));
        company.GetConnection().Execute(
            "UPDATE QV_SaleDefault SET MarketListDelivery = ?, DepositDelivery = ?, "
            "BasePriceDelivery = ?",
            {static_cast<long long>(c.market), static_cast<long long>(c.deposit),
             static_cast<long long>(c.basePrice)});
        ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA)) << Messages();
        // The id is read from the header after each posting, so the line checked is the one posted
        // under the current parameters.
        const auto line = company.GetConnection().Query(
            "SELECT UnitValue, LineAmount FROM ERP_InventoryEntriesDetail WHERE EntryId = ?",
            {static_cast<long long>(int(Testa().Delivery_Id))});
        ASSERT_EQ(line.size(), 1u);
        EXPECT_DOUBLE_EQ(std::get<double>(line[0][0]), c.unitValue);
        EXPECT_DOUBLE_EQ(std::get<double>(line[0][1]), 3 * c.unitValue);
    }
    // 3 x 0.335 stays 1.005: not rounded to cents.
    company.GetConnection().Execute(
        "UPDATE QV_SaleDefault SET MarketListDelivery = 1, DepositDelivery = 0, "
        "BasePriceDelivery = 0");
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    EXPECT_EQ(Lines(Testa().Delivery_Id), std::vector<std::string>{"1 CRATE PZ 3 0.335 1.005"});
}

// Nothing to post leaves no entry and an empty id, without the date of an earlier posting.
TEST_F(RegistrazioneMagazzinoVuotiTest, AGridWithNothingToPostSavesNoEntry) {
    // A real delivery comes first so that the posting holds a date, which the empty return after
    // it must not pass on.
    Row("CRATE", 10, 0);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    ASSERT_EQ(m_pPosting->GetDataRegistrazione(), kDate);

    // No rows at all.
    m_pRighe->RemoveAll();
    // Having nothing to post counts as success, unlike a refused save or a missing sale document,
    // which return false.
    EXPECT_TRUE(Post(MOVIMENTO_VUOTI_RESO));
    EXPECT_TRUE(m_pPosting->GetDataRegistrazione().IsEmpty()) << "no stale date";
    EXPECT_TRUE(Testa().ReturnDate.IsEmpty());
    const std::vector<DbValue> stored = StoredIds();
    ASSERT_EQ(stored.size(), 6u);
    EXPECT_EQ(stored[2], DbValue(0LL));
    EXPECT_EQ(stored[3], DbValue(kEmptyDate));
    // The one entry counted is the delivery posted at the start; the empty return added none.
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);

    // Rows, none of the kind's group or with its quantity: one-way finds no one-way row,
    // return no returned quantity.
    Row("CRATE", 10, 0);
    // The row is not one-way, so the first kind finds no row in its group. The second finds the
    // row but skips it for its returned quantity of 0.
    for (const DWORD kind : {MOVIMENTO_VUOTI_A_PERDERE, MOVIMENTO_VUOTI_RESO}) {
        SCOPED_TRACE(kind);
        EXPECT_TRUE(Post(kind)) << Messages();
        EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
        // The posting's own id and date describe the latest attempt, so they are empty here
        // although a delivery was posted earlier.
        EXPECT_EQ(m_pPosting->GetIdMovimento(), 0);
        EXPECT_TRUE(m_pPosting->GetDataRegistrazione().IsEmpty());
    }
    EXPECT_EQ(Testa().Return_Id, 0);
    EXPECT_TRUE(Testa().ReturnDate.IsEmpty());
    EXPECT_EQ(Testa().OneWay_Id, 0);
    EXPECT_TRUE(Testa().OneWayDate.IsEmpty());
    EXPECT_EQ(Count("ERP_InventoryEntriesDetail"), 1);
    EXPECT_THAT(Messages(), IsEmpty());
}

// A save the host refuses is a failure: the grid header gets no id and the user the reason.
TEST_F(RegistrazioneMagazzinoVuotiTest, AnEntryTheHostRefusesIsReportedAndGetsNoId) {
    Row("CRATE", 10, 4);
    // No reason of this code is stored, which is what makes the host refuse the entry.
    Testa().DeliveryReason = "NONE";
    EXPECT_FALSE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    // The user gets two messages: the host's detailed reason and the posting's general one.
    EXPECT_THAT(Messages(), HasSubstr("NONE: not found"));
    EXPECT_THAT(Messages(), HasSubstr("Errore nella registrazione di magazzino dei vuoti"));
    EXPECT_EQ(Testa().Delivery_Id, 0);
    EXPECT_TRUE(Testa().DeliveryDate.IsEmpty());
    EXPECT_EQ(StoredIds()[0], DbValue(0LL));
    // A refused save must leave no entry behind, not even one without lines.
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);

    // A sales-side grid without a sale document (orders, quotations) posts nothing.
    RegistrazioneMagazzinoVuoti noSale(m_pDocument, nullptr, &Testa(), m_pTesta.get(),
                                       m_pRighe.get());
    // The grid still has 4 returned crates to post, so the false result comes from the missing
    // sale document and not from a lack of rows.
    noSale.SetTipoMovimento(DataEnum(MOVIMENTO_VUOTI_RESO));
    EXPECT_FALSE(noSale.RegistraMovimentoVuoti());
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
}

// An update replaces the lines of the same entry, dated by the alternative date when one is
// set; without a stored id it posts a new entry.
TEST_F(RegistrazioneMagazzinoVuotiTest, AnUpdateReplacesTheLinesOfTheSameEntry) {
    hubtables::TGrigliaVuotiDetail& crate = Row("CRATE", 10, 0);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    const int id = Testa().Delivery_Id;
    // One line shrinks and another is new, so the update has to handle both a changed and an added
    // row.
    crate.TotalDeliveredQty = 7;
    Row("KEG", 3, 0);
    const DataDate later(20, 3, 2026);
    // The alternative date becomes the posting date of the entry and the date in the grid header;
    // the entry's document date remains that of the sale document.
    m_pPosting->SetDataMovimento(later);
    ASSERT_TRUE(Update(MOVIMENTO_VUOTI_CONSEGNA)) << Messages();
    EXPECT_EQ(Testa().Delivery_Id, id);
    EXPECT_EQ(Lines(id), (std::vector<std::string>{"1 CRATE PZ 7 1.5 10.5", "2 KEG PZ 3 1.5 4.5"}));
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
    EXPECT_EQ(Testa().DeliveryDate, later);
    EXPECT_EQ(StoredIds()[1], DbValue(std::string("2026-03-20 00:00:00")));
    erp::TInventoryEntries entry;
    ASSERT_TRUE(ReadEntry(id, entry));
    EXPECT_EQ(entry.PostingDate, later);
    EXPECT_EQ(entry.DocumentDate, kDate);
    // The stock is 7 and not 17: the movement of the old lines is taken back before the new ones
    // count.
    EXPECT_EQ(Stock("CRATE"), (std::vector<double>{7, 0}));
    EXPECT_EQ(Stock("KEG"), (std::vector<double>{3, 0}));

    // No return posted yet: the update posts it.
    crate.TotalReturnedQty = 2;
    // With a return id of 0 there is no entry to update, so the call falls back to a first posting
    // and the number of entries grows to 2.
    ASSERT_TRUE(Update(MOVIMENTO_VUOTI_RESO)) << Messages();
    EXPECT_NE(Testa().Return_Id, 0);
    EXPECT_EQ(Lines(Testa().Return_Id), std::vector<std::string>{"1 CRATE PZ 2 1.5 3"});
    EXPECT_EQ(Count("ERP_InventoryEntries"), 2);
}

// An entry whose rows have all gone is deleted, and the grid forgets it.
TEST_F(RegistrazioneMagazzinoVuotiTest, AnUpdateToNothingDeletesTheEntry) {
    hubtables::TGrigliaVuotiDetail& crate = Row("CRATE", 10, 0);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    ASSERT_NE(Testa().Delivery_Id, 0);
    // A quantity of 0 takes the row out of the delivery although it stays in the grid, so the
    // update finds no line to write.
    crate.TotalDeliveredQty = 0;
    ASSERT_TRUE(Update(MOVIMENTO_VUOTI_CONSEGNA)) << Messages();
    // Counts cannot be negative, so a sum of 0 proves that both the headers and the lines are
    // gone.
    EXPECT_EQ(Count("ERP_InventoryEntries") + Count("ERP_InventoryEntriesDetail"), 0);
    EXPECT_EQ(Testa().Delivery_Id, 0);
    EXPECT_TRUE(Testa().DeliveryDate.IsEmpty());
    EXPECT_EQ(StoredIds()[0], DbValue(0LL));
    EXPECT_EQ(StoredIds()[1], DbValue(kEmptyDate));
    EXPECT_EQ(Stock("CRATE"), (std::vector<double>{0, 0}));
}

// An update the host refuses changes neither the entry nor the grid header.
TEST_F(RegistrazioneMagazzinoVuotiTest, AnUpdateTheHostRefusesKeepsTheEntry) {
    hubtables::TGrigliaVuotiDetail& crate = Row("CRATE", 10, 0);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    const int id = Testa().Delivery_Id;
    crate.TotalDeliveredQty = 4;
    Testa().StoragePhase1.Clear();  // CONS moves phase 1: the save needs its storage
    // The new date is set as well, to show that a refused update does not carry it into the
    // header: the date must still be kDate, both in memory and stored.
    m_pPosting->SetDataMovimento(DataDate(20, 3, 2026));
    EXPECT_FALSE(Update(MOVIMENTO_VUOTI_CONSEGNA));
    EXPECT_THAT(Messages(), HasSubstr("no storage"));
    // The line still has 10 and not 4, so the old lines must survive when the save of the new ones
    // is refused.
    EXPECT_EQ(Lines(id), std::vector<std::string>{"1 CRATE PZ 10 1.5 15"});
    EXPECT_EQ(Testa().Delivery_Id, id);
    EXPECT_EQ(Testa().DeliveryDate, kDate);
    EXPECT_EQ(StoredIds()[1], DbValue(kStoredDate));
}

// The selection limits which kinds are deleted, and a kind without an id is passed over without an
// error or a message.
TEST_F(RegistrazioneMagazzinoVuotiTest, DeletesTheSelectedEntriesAndSkipsKindsNeverPosted) {
    Row("CRATE", 10, 4);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_RESO));
    // The id is copied because the header's field is cleared once the delivery is deleted.
    const int delivery = Testa().Delivery_Id;

    // With false the deletion works on the current header, clearing its fields and its stored row;
    // with true it works on the block's old record.
    EXPECT_TRUE(m_pPosting->DeleteMovimentoVuoti(DataBool(false), hubparts::SEL_VUOTI_RESO));
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
    EXPECT_EQ(Testa().Return_Id, 0);
    EXPECT_TRUE(Testa().ReturnDate.IsEmpty());
    EXPECT_EQ(StoredIds(), (std::vector<DbValue>{static_cast<long long>(delivery), kStoredDate, 0LL,
                                                 kEmptyDate, 0LL, kEmptyDate}));
    // Deleting the return takes back its 4 crates, while the 10 delivered ones stay.
    EXPECT_EQ(Stock("CRATE"), (std::vector<double>{10, 0}));

    // The one-way kind was never posted and the return is gone: only the delivery is deleted.
    EXPECT_TRUE(m_pPosting->DeleteMovimentoVuoti(DataBool(false), hubparts::SEL_VUOTI_ALL));
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
    EXPECT_EQ(Testa().Delivery_Id, 0);
    EXPECT_EQ(StoredIds(),
              (std::vector<DbValue>{0LL, kEmptyDate, 0LL, kEmptyDate, 0LL, kEmptyDate}));
    EXPECT_EQ(Stock("CRATE"), (std::vector<double>{0, 0}));
    // A second deletion finds no id at all and still succeeds, so callers need not check first
    // whether anything was posted.
    EXPECT_TRUE(m_pPosting->DeleteMovimentoVuoti(DataBool(false), hubparts::SEL_VUOTI_ALL));
    EXPECT_THAT(Messages(), IsEmpty());
}

// Deleting the host document works on the grid header as stored, whose row the host deletes.
TEST_F(RegistrazioneMagazzinoVuotiTest, ADeletionOfTheOldRecordLeavesTheStoredRowAlone) {
    Row("CRATE", 10, 4);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_RESO));
    auto& old = *dynamic_cast<hubtables::TGrigliaVuoti*>(m_pTesta->GetOldRecord());
    // The old record is filled by hand with the ids just posted, as the deletion takes the entries
    // to delete from it.
    old = Testa();
    const std::vector<DbValue> stored = StoredIds();

    // The entries and the old record's ids go, but the stored row keeps its ids and dates, because
    // no update is written to it in this mode.
    EXPECT_TRUE(m_pPosting->DeleteMovimentoVuoti(DataBool(true), hubparts::SEL_VUOTI_ALL));
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
    EXPECT_EQ(old.Delivery_Id, 0);
    EXPECT_EQ(old.Return_Id, 0);
    EXPECT_TRUE(old.DeliveryDate.IsEmpty());
    EXPECT_EQ(StoredIds(), stored);
    EXPECT_NE(Testa().Delivery_Id, 0) << "the current record is not the one deleted from";
}

// An entry that could not be deleted keeps its id: it still moves the stock.
TEST_F(RegistrazioneMagazzinoVuotiTest, AFailedDeletionKeepsTheIdAndFails) {
    Row("CRATE", 10, 4);
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_CONSEGNA));
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_RESO));
    const int delivery = Testa().Delivery_Id;
    // The grid's delivery reason no longer is the entry's: that entry is not touched.
    Testa().DeliveryReason = "RESO";

    // The deletion does not stop at the first failure: the delivery is refused for its reason, the
    // return is still deleted, and the result is false for the whole. A caller must therefore not
    // read false as nothing deleted.
    EXPECT_FALSE(m_pPosting->DeleteMovimentoVuoti(DataBool(false), hubparts::SEL_VUOTI_ALL));
    EXPECT_THAT(Messages(), HasSubstr("has the reason CONS, not RESO"));
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1) << "the return was deleted all the same";
    EXPECT_EQ(Testa().Delivery_Id, delivery);
    EXPECT_EQ(Testa().DeliveryDate, kDate);
    EXPECT_EQ(Testa().Return_Id, 0);
    // The stored row follows each kind's own outcome: the delivery keeps its id and date, and the
    // return is cleared.
    EXPECT_EQ(StoredIds(), (std::vector<DbValue>{static_cast<long long>(delivery), kStoredDate, 0LL,
                                                 kEmptyDate, 0LL, kEmptyDate}));
}

// The writes of the grid header are guarded: a database error is traced and fails the operation.
TEST_F(RegistrazioneMagazzinoVuotiTest, ADatabaseErrorOnTheGridHeaderIsTracedAndFails) {
    Row("CRATE", 10, 4);
    // A return is posted while the table is still intact, so that the update and the delete cases
    // have an entry to work on.
    ASSERT_TRUE(Post(MOVIMENTO_VUOTI_RESO));
    // The transaction is opened before the rename so that the rollback can undo both the rename
    // and the entry of the post case. It has to be closed before TearDown, which expects none to
    // be open.
    SqlTransaction caller(company.GetConnection());
    // Statements on the header's table now fail, while the tables of the entries still work, so
    // the error arises at the write of the header.
    company.GetConnection().Execute("ALTER TABLE QV_SaleEmptyMov RENAME TO QV_Gone");
    struct Case {
        const char* name;
        std::function<bool()> run;
        const char* trace;
    };
    // The trace names the method that caught the error, which need not be the one called: the
    // update is traced by AggiornaMovMagPrimario. Renaming such a method means changing the text
    // here.
    const Case cases[] = {
        {"post", [this] { return Post(MOVIMENTO_VUOTI_CONSEGNA); },
         "RegistrazioneMagazzinoVuoti::AggiornaTestaVuoti failed : "},
        {"update", [this] { return Update(MOVIMENTO_VUOTI_RESO); },
         "RegistrazioneMagazzinoVuoti::AggiornaMovMagPrimario failed : "},
        {"delete",
         [this] {
             return m_pPosting->DeleteMovimentoVuoti(DataBool(false), hubparts::SEL_VUOTI_ALL);
         },
         "RegistrazioneMagazzinoVuoti::DeleteMovimentoVuoti failed : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log is emptied for each case so that exactly one line can be asked of it; an error
        // traced twice on its way up would fail the count.
        ApplicationContext::Get().ClearLog();
        EXPECT_FALSE(c.run());
        const auto log = ApplicationContext::Get().GetLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_THAT(log[0], ::testing::StartsWith(c.trace));
        EXPECT_THAT(log[0], HasSubstr("QV_SaleEmptyMov"));
    }
    EXPECT_EQ(Testa().Delivery_Id, 0) << "nothing stored, nothing remembered";
    // The caller rolls back on the failure: neither the new entry nor the table's rename stay.
    caller.Rollback();
    // The entry left is the return posted before the transaction. Its id in memory still equals
    // the stored one, so the failed update and deletion did not clear it.
    EXPECT_EQ(Count("ERP_InventoryEntries"), 1);
    EXPECT_EQ(StoredIds()[2], DbValue(static_cast<long long>(int(Testa().Return_Id))));
}

TEST_F(RegistrazioneMagazzinoVuotiTest, AKindOutsideTheThreeIsReportedAndStoresNothing) {
    Row("CRATE", 10, 4);
    // This value equals none of the three kinds. SetTipoMovimento reports it, and the posting that
    // follows must return false without falling back to some default kind.
    EXPECT_FALSE(Post(DataEnum::MakeValue(7000, 5)));
    const auto reports = ApplicationContext::Get().GetAssertionReports();
    ASSERT_FALSE(reports.empty());
    // The first report has to come from the setter, where the wrong kind enters; later reports are
    // allowed and not checked.
    EXPECT_EQ(reports.front().method, "RegistrazioneMagazzinoVuoti::SetTipoMovimento");
    EXPECT_EQ(reports.front().condition, "0");
    EXPECT_EQ(Count("ERP_InventoryEntries"), 0);
    EXPECT_EQ(StoredIds(),
              (std::vector<DbValue>{0LL, kEmptyDate, 0LL, kEmptyDate, 0LL, kEmptyDate}));
    // Without this the reports provoked on purpose would fail the check in TearDown.
    ApplicationContext::Get().ClearAssertionReports();
}

}  // namespace
