/*
 * Takes the return batch through its two runs. The first BatchStart lists the customer's container
 * balances; quantities are then typed on the rows, and a second BatchStart on the same batch books
 * a return document from them. The starting balances are not inserted directly but come from sales
 * documents saved in SetUp, so parameters, reasons, units and items must be in place before the
 * first save. Results are read from the rows, the messages and the tables.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/core/TStorages.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/batchdocuments/BDResoClientiVuoti.h"
#include "qvserver/batchdocuments/ResoClientiVuotiIds.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

using hubbatches::BDResoClientiVuoti;
using hubbatches::TEnhSaldoVuoti;

namespace {

constexpr const char* kBatch = "Calicore.QVServer.BatchDocuments.ResoClientiVuoti";
constexpr const char* kTooMuch = "La Qta resa supera il Saldo per il Deposito.";

// Customer C1 holds CRATE (delivered 12, returned 2: 10), owes KEG (−3) and is square on
// BOX, as the delivery notes and returns saved for him left it; RESO takes back CRATE in CT
// and KEG in KG. Everything in March 2026.
class BDResoClientiVuotiTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The same date that Save writes on the documents, so the balances do not depend on the
        // day the tests run. TearDown sets today again.
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        ApplicationContext::Get().ClearAssertionReports();
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        // Saves are refused while this is off, so the fixture could not build its balances without
        // it. The last test turns it off once they exist.
        params.RicostruzioneVuoti = true;
        params.ReturnEmpty = "RESO";
        params.EmptyStorage = "VUOTI";
        params.ReturnOnSaleReason = "RESI";
        params.BaseUoMMoviment = true;
        // The empties of the sales documents are posted: delivered under CONSV, returned
        // under RESV, so the customer's balance moves with his documents.
        params.ContextDelivery = true;
        params.ContextReturn = true;
        params.DeliveryReason = "CONSV";
        params.ReturnReason = "RESV";
        Insert(params);
        erp::TStorages storage;
        storage.Storage = "VUOTI";
        Insert(storage);
        for (const char* code : {"RESI", "VEN", "CONSV", "RESV"}) {
            erp::TInventoryReasons reason;
            reason.Reason = code;
            // Just two of the four reasons get an action: CONSV raises what was received and RESV
            // what was issued, so CRATE stands at 12 − 2 = 10. VEN, the reason of the sales
            // documents themselves, gets none and leaves the container balances to the other two.
            if (std::string(code) == "CONSV")
                reason.Phase1ReceivedAction = erp::enums::InventoryActionIncrease;
            if (std::string(code) == "RESV")
                reason.Phase1IssuedAction = erp::enums::InventoryActionIncrease;
            Insert(reason);
        }
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        customer.CompanyName = "Customer C1";
        Insert(customer);
        for (const char* code : {"PZ", "NR", "CT", "KG"}) UnitOfMeasure(code);
        Item("RESO", "PZ");
        Item("BEV", "PZ");
        for (const char* c : {"BOX", "CRATE", "KEG"}) Container(c);
        // RESO has one unit for each container it can take back. BOX has none, which does not show
        // because its balance is 0 and it is not listed; a listed container without a unit is
        // locked, as the JAR test shows.
        Unit("RESO", "CT", "CRATE");
        Unit("RESO", "KG", "KEG");
        // Comes last, because saving these documents needs the parameters, reasons, customer,
        // items and units stored above.
        Moved("CRATE", 12, 2);
        Moved("KEG", 0, 3);
        Moved("BOX", 5, 5);
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        // Holds for failed bookings as well: a run that gives up must not leave its transaction
        // open.
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void UnitOfMeasure(const char* code) {
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = code;
        Insert(unit);
    }
    static void Item(const char* code, const char* uom) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        item.BaseUoM = uom;
        item.IsGood = true;
        Insert(item);
    }
    // Stores one code twice: as an item measured in NR, and as the TVuoti row that marks it as an
    // empty held on deposit.
    static void Container(const char* code) {
        Item(code, "NR");
        hubtables::TVuoti vuoto;
        vuoto.Empty = code;
        vuoto.IsEmpty = true;
        vuoto.Description = std::string("Container ") + code;
        vuoto.IsDeposit = true;
        Insert(vuoto);
    }
    // Ties a container to an item through one of the item's units. The container is an add-on
    // field of the host record, so it must be set before the insert. A failed ASSERT here leaves
    // this helper only, and the calling test goes on.
    static void Unit(const char* item, const char* uom, const char* container) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        unit.BaseUoMQty = 1;
        auto* derivate = AddOnFieldsOf<hubtables::TAddOnUoMDerivate>(&unit);
        ASSERT_NE(derivate, nullptr);
        derivate->Empty = container;
        Insert(unit);
    }
    // A delivery note of `delivered` units of BEV, each in the container, and a return of
    // `returned`, saved for C1: their empties postings move his balance.
    static void Moved(const char* container, double delivered, double returned) {
        // Each container gets its own unit of BEV, such as UCRATE for CRATE, so the unit on a line
        // decides which container moves, and 12 of that unit carry 12 crates.
        const std::string unit = std::string("U") + container;
        UnitOfMeasure(unit.c_str());
        Unit("BEV", unit.c_str(), container);
        // A quantity of 0 saves no document: KEG gets a return alone, and its balance is 0 − 3 =
        // −3.
        if (delivered > 0) Save("ERP.Sales.Documents.DeliveryNotes", unit, delivered);
        if (returned > 0) Save("ERP.Sales.Documents.ReturnsFromCustomer", unit, returned);
    }
    static void Save(const char* ns, const std::string& unit, double quantity) {
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj,
                                                           "BackGround", ns);
        auto* sale = dynamic_cast<erp::ADMSaleDocObj*>(adm);
        ASSERT_NE(sale, nullptr);
        ASSERT_TRUE(sale->ADMNewDocument());
        sale->GetHeader()->DocumentDate = DataDate(10, 3, 2026);
        sale->GetHeader()->CustSupp = "C1";
        // The reason is set after this call, and the unit after DoItemChanged, so that whatever
        // the two calls fill in, the values given here are the ones saved.
        sale->DoCustomerChanged();
        sale->GetHeader()->InventoryReason = "VEN";
        erp::TSaleDocDetail* line = sale->AddaLine();
        line->Item = "BEV";
        line->Qty = quantity;
        sale->DoItemChanged(line);
        line->UoM = unit;
        ASSERT_TRUE(sale->ADMSaveDocument()) << sale->GetDocument()->GetMessages()->ToString();
        // Closes every open document, not just this one, so Moved must be called before a test
        // opens its batch.
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
    // The column is joined into the text because an SQL parameter can stand for a value but not
    // for a name. With no WHERE, the update reaches every row of the table.
    void SetParameter(const std::string& column, const DbValue& value) {
        company.GetConnection().Execute("UPDATE QV_SaleDefault SET " + column + " = ?", {value});
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }

    // Opens the batch and sets its customer but does not start it, so that a test can change the
    // selection first. Parameters are changed before this call. Null when the batch does not open.
    BDResoClientiVuoti* Batch(const char* customer = "C1") {
        auto* batch = dynamic_cast<BDResoClientiVuoti*>(
            AfxGetTbCmdManager()->RunDocument(kBatch, "BackGround"));
        if (batch) batch->GetCustomer() = customer;
        return batch;
    }
    // Finds a row by container, so that no test depends on the order of the list. The row belongs
    // to the batch; look it up again after a BatchStart, which may empty or rebuild the list.
    static TEnhSaldoVuoti* Row(BDResoClientiVuoti* batch, const char* container) {
        auto* rows = batch->GetDBTSaldoVuoti();
        for (int i = 0; i < rows->GetSize(); ++i)
            if (rows->GetDetail(i)->Item == container) return rows->GetDetail(i);
        return nullptr;
    }
    static bool Says(BDResoClientiVuoti* batch, const std::string& text) {
        return batch->GetMessages()->ToString().find(text) != std::string::npos;
    }
    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    ModulesCompany company{"HubBatches"};
};

TEST_F(BDResoClientiVuotiTest, TheFirstRunListsTheCustomersBalances) {
    BDResoClientiVuoti* batch = Batch();
    ASSERT_NE(batch, nullptr);
    EXPECT_EQ(std::string(batch->GetStorage()), "VUOTI");
    EXPECT_TRUE(batch->GetStorage().IsReadOnly());  // branch storage off
    batch->BatchStart();

    struct Case {
        const char* container;
        bool listed;
        double balance;
        bool readOnly;
    };
    // A balance of 0 is left out of the list. A negative one is listed with its quantity locked,
    // so KEG at −3 can be seen but not given back.
    const Case cases[] = {
        {"CRATE", true, 10, false},
        {"KEG", true, -3, true},
        {"BOX", false, 0, false},
    };
    ASSERT_EQ(batch->GetDBTSaldoVuoti()->GetSize(), 2);
    for (const Case& c : cases) {
        TEnhSaldoVuoti* row = Row(batch, c.container);
        ASSERT_EQ(row != nullptr, c.listed) << c.container;
        if (!row) continue;
        EXPECT_DOUBLE_EQ(row->l_BalanceQty, c.balance) << c.container;
        EXPECT_EQ(std::string(row->l_Description), std::string("Container ") + c.container);
        EXPECT_EQ(row->l_QtyReso.IsReadOnly(), c.readOnly) << c.container;
    }
    // Another customer, another storage, no rows.
    BDResoClientiVuoti* other = Batch("C2");
    other->BatchStart();
    EXPECT_EQ(other->GetDBTSaldoVuoti()->GetSize(), 0);
}

TEST_F(BDResoClientiVuotiTest, AContainerTheGenericItemCannotTakeBackIsLockedWithAWarning) {
    Container("JAR");
    // Delivered through a unit of BEV, while RESO has no unit for it. The balance of 4 is
    // positive, so the lock checked below comes from the missing unit and not from the sign, as it
    // does for KEG.
    Moved("JAR", 4, 0);
    BDResoClientiVuoti* batch = Batch();
    batch->BatchStart();
    TEnhSaldoVuoti* jar = Row(batch, "JAR");
    ASSERT_NE(jar, nullptr);
    EXPECT_TRUE(jar->l_QtyReso.IsReadOnly());
    EXPECT_TRUE(Says(batch,
                     "L'articolo RESO è privo del vuoto JAR nelle Unità di misure "
                     "alternative."));
}

TEST_F(BDResoClientiVuotiTest, SelectionNarrowsTheListToTheContainersChosen) {
    BDResoClientiVuoti* batch = Batch();
    batch->GetSelezione() = true;
    batch->GetTutti() = false;
    // Assigning the fields does not make the batch react; the notification does, and here it opens
    // the range fields for typing.
    batch->OnCmdMsg(hubbatches::IDC_RESO_SELVUOTI, EN_VALUE_CHANGED);
    EXPECT_FALSE(batch->GetDaVuoto().IsReadOnly());
    batch->GetDaVuoto() = "KEG";
    batch->OnCmdMsg(hubbatches::IDC_RESO_FROMVUOTO, EN_VALUE_CHANGED);
    // Choosing the first container also fills the last, so the range runs from KEG to KEG and
    // CRATE drops out of the list.
    EXPECT_EQ(std::string(batch->GetAVuoto()), "KEG");
    batch->BatchStart();
    ASSERT_EQ(batch->GetDBTSaldoVuoti()->GetSize(), 1);
    EXPECT_NE(Row(batch, "KEG"), nullptr);
}

TEST_F(BDResoClientiVuotiTest, ASecondRunBooksTheReturnWithItsLinesAndEmptiesRows) {
    struct Case {
        const char* name;
        bool packs;
        double typed;
        const char* uom;
        const char* packsUoM;
        double packsQty;
    };
    // The same 4 crates in both modes. The base movement writes 4 CT and no packs; the packs
    // movement writes 4 PZ, the base unit of RESO, and puts 4 CT in the packs columns. Qty is 4
    // both times because one CT is worth 1 base unit.
    const Case cases[] = {
        {"base movement", false, 4, "CT", "", 0},
        {"packs movement", true, 4, "PZ", "CT", 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The two modes are kept opposite, so one of them is on in each case.
        SetParameter("PacksUoMMoviment", c.packs ? 1 : 0);
        SetParameter("BaseUoMMoviment", c.packs ? 0 : 1);
        BDResoClientiVuoti* batch = Batch();
        batch->BatchStart();
        ASSERT_NE(Row(batch, "CRATE"), nullptr);
        Row(batch, "CRATE")->l_QtyReso = c.typed;
        // The same call that listed the balances now books the return, because a row carries a
        // quantity. Once the return is saved the list is emptied.
        batch->BatchStart();

        const long id = batch->GetLastReturnId();
        ASSERT_NE(id, 0) << batch->GetMessages()->ToString();
        EXPECT_EQ(batch->GetDBTSaldoVuoti()->GetSize(), 0);
        const std::string where = " WHERE SaleDocId = " + std::to_string(id);
        const auto header =
            Query("SELECT DocumentType, CustSupp, InventoryReason FROM ERP_SaleDoc" + where);
        ASSERT_EQ(header.size(), 1u);
        // The two halves are packed in one number: 52 × 65536 + 5 = 3407877.
        EXPECT_EQ(std::get<long long>(header[0][0]), 3407877);  // 52:5
        EXPECT_EQ(std::get<std::string>(header[0][1]), "C1");
        EXPECT_EQ(std::get<std::string>(header[0][2]), "RESI");
        const auto lines = Query("SELECT Item, UoM, Qty, PacksUoM, Packs FROM ERP_SaleDocDetail" +
                                 where + " ORDER BY Line");
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(std::get<std::string>(lines[0][0]), "RESO");
        EXPECT_EQ(std::get<std::string>(lines[0][1]), c.uom);
        EXPECT_DOUBLE_EQ(std::get<double>(lines[0][2]), c.typed);
        EXPECT_EQ(std::get<std::string>(lines[0][3]), c.packsUoM);
        EXPECT_DOUBLE_EQ(std::get<double>(lines[0][4]), c.packsQty);
        // The return must also carry its row in the empties grid, exactly one for the one
        // container typed.
        const auto grid = Query("SELECT Empty FROM QV_SaleEmptyMovDetail WHERE Document_Id = " +
                                std::to_string(id));
        ASSERT_EQ(grid.size(), 1u);
        EXPECT_EQ(std::get<std::string>(grid[0][0]), "CRATE");
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(BDResoClientiVuotiTest, AQuantityAboveTheBalanceIsSaidAndKept) {
    BDResoClientiVuoti* batch = Batch();
    batch->BatchStart();
    auto* rows = batch->GetDBTSaldoVuoti();
    // The quantity notification names no row, so the row of CRATE is made current first, as it
    // would be with the user typing in it.
    for (int i = 0; i < rows->GetSize(); ++i)
        if (rows->GetDetail(i)->Item == "CRATE") rows->SetCurrentRow(i);
    struct Case {
        double typed;
        bool said;
    };
    // The limit includes the balance itself: 10 of 10 passes without a word, while 12 is reported
    // and still left as typed.
    for (const Case& c : {Case{10, false}, Case{12, true}}) {
        // Cleared for each case, so that a message from an earlier one cannot answer for it.
        batch->GetMessages()->ClearMessages();
        Row(batch, "CRATE")->l_QtyReso = c.typed;
        batch->OnCmdMsg(hubbatches::IDC_RESO_BODY_QTYRESO, EN_VALUE_CHANGED);
        EXPECT_EQ(Says(batch, kTooMuch), c.said) << c.typed;
        EXPECT_DOUBLE_EQ(Row(batch, "CRATE")->l_QtyReso, c.typed);
    }
}

TEST_F(BDResoClientiVuotiTest, NothingIsBookedWithoutAPositiveQuantityOrWithAFailure) {
    // The documents saved by SetUp are counted already, so the number must stay the same after
    // every case.
    const long long before = Count("ERP_SaleDoc");
    struct Case {
        const char* name;
        double typed;
        const char* brokenParameter;  // empty while the batch opens
        const char* value;
        const char* said;
    };
    const Case cases[] = {
        {"nothing typed: the balances are loaded again", 0, nullptr, nullptr, nullptr},
        // Crates come back whole: a share of one would book packs that are not there.
        {"a negative quantity", -1, nullptr, nullptr, "a whole number from 0"},
        {"a share of a crate", 2.5, nullptr, nullptr, "a whole number from 0"},
        {"no return reason", 4, "ReturnOnSaleReason", "RESI", "La causale di Reso Vendita"},
        {"no generic item", 4, "ReturnEmpty", "RESO",
         "L'articolo generico per la gestione dei Resi"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BDResoClientiVuoti* batch = Batch();
        batch->BatchStart();
        ASSERT_NE(Row(batch, "CRATE"), nullptr);
        Row(batch, "CRATE")->l_QtyReso = c.typed;
        // The parameter is blanked only after a first batch has opened and listed. A new batch is
        // then opened to work with the blank value, so the BatchStart below is that batch's first
        // run, and it must report the missing parameter. The pointer is replaced because closing
        // all documents ends the earlier batch.
        if (c.brokenParameter) {
            SetParameter(c.brokenParameter, std::string());
            AfxGetTbCmdManager()->CloseAllDocuments();
            batch = Batch();
        }
        batch->BatchStart();
        EXPECT_EQ(batch->GetLastReturnId(), 0);
        EXPECT_EQ(Count("ERP_SaleDoc"), before);
        // Put back before the next case, since all cases share one company.
        if (c.brokenParameter) SetParameter(c.brokenParameter, std::string(c.value));
        if (c.said) {
            EXPECT_TRUE(Says(batch, c.said)) << batch->GetMessages()->ToString();
        }
        AfxGetTbCmdManager()->CloseAllDocuments();
    }
}

TEST_F(BDResoClientiVuotiTest, ARefusedSaveLeavesTheDatabaseAndTheTypedQuantities) {
    // The empties grid refuses every save until the one-off rebuild has been run.
    SetParameter("RicostruzioneVuoti", 0);
    // Counted after the saves of SetUp, which went through while the parameter was still on.
    const long long documents = Count("ERP_SaleDoc");
    const long long lines = Count("ERP_SaleDocDetail");
    BDResoClientiVuoti* batch = Batch();
    batch->BatchStart();
    Row(batch, "CRATE")->l_QtyReso = 4;
    batch->BatchStart();
    EXPECT_EQ(batch->GetLastReturnId(), 0);
    EXPECT_EQ(Count("ERP_SaleDoc"), documents);
    EXPECT_EQ(Count("ERP_SaleDocDetail"), lines);
    // A booked return empties the list, but a refused one must keep the rows and the 4 typed, so
    // the user can start again from them.
    ASSERT_NE(Row(batch, "CRATE"), nullptr);
    EXPECT_DOUBLE_EQ(Row(batch, "CRATE")->l_QtyReso, 4);
    EXPECT_TRUE(Says(batch, "Reso da cliente non eseguito"));
}

}  // namespace
