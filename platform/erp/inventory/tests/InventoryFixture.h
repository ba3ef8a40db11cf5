/*
 * Drives the inventory-entries document without a window against a company's tables, so that a
 * test can save, change or delete an entry and compare the stock rows it leaves. SetUp must create
 * the tables, install the command manager and register the library's add-on before the document
 * can be opened. Save, Change and Delete each open a document through Run, which a test may also
 * call itself for steps these do not offer. Reasons, items and starting stock are inserted as
 * records, not through their documents. TearDown closes what is still open, and then fails the
 * test if a message box, a transaction or an assertion report is left over.
 */
#pragma once
// A company with the inventory tables and keys, a command manager and the inventory-entries
// document's templates, with helpers that post entries through its automation interface as
// the libraries do and read the item-storage quantities back.
#include <dlfcn.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCompanyFiscalYears.h"
#include "erp/inventory/ADMTransactionsInventoryObj.h"
#include "erp/inventory/TInventoryEntries.h"
#include "erp/inventory/TInventoryEntriesDetail.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/inventory/TInventoryClosings.h"
#include "erp/inventory/TItemsStorageQty.h"
#include "erp/inventory/TLots.h"
#include "erp/inventory/TLotsStoragesQty.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/AddOnInterfaceObj.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CLoadedAddOns.h"
#include "tbges/CTbCommandManager.h"
#include "tbges/DBTSlaveBuffered.h"
#include "testing/LibraryTablesFixture.h"

class InventoryFixture : public LibraryTablesFixture {
protected:
    // Names the library to the base fixture and is also the namespace its templates and add-on are
    // registered under in SetUp, so the two uses must stay the same.
    static constexpr const char* kLibrary = "Library.ERP.Inventory.Dbl";
    static constexpr const char* kDocument = "ERP.Inventory.Documents.InventoryEntries";

    // The defaults describe an entry of 10 March 2025 on storage SEDE, which falls in period 3 of
    // a calendar year; the date is given as day, month, year. The second phase has no storage
    // until a test names one.
    struct Entry {
        std::string reason = "MOVE";
        DataDate date{10, 3, 2025};
        std::string storage1 = "SEDE";
        std::string specificator1;
        std::string storage2;
        std::string specificator2;
        // Item code and quantity. The unit of measure cannot be given here, so a test that needs
        // one sets it on the document's row after Fill.
        std::vector<std::pair<std::string, double>> lines;
        // Whom the entry is for: a customer (93:0) or supplier (93:1); each phase's
        // specificator type (103:0 customer, 103:1 supplier).
        std::string custSupp;
        DWORD custSuppType = erp::enums::InventoryCustSuppCustomer;
        DWORD specificatorType1 = erp::enums::SpecificatorCustomer;
        DWORD specificatorType2 = erp::enums::SpecificatorCustomer;
    };
    // An entry of the reason with those lines (item, quantity), on the first phase's storage.
    static Entry Of(std::string reason, std::vector<std::pair<std::string, double>> lines) {
        Entry entry;
        entry.reason = std::move(reason);
        entry.lines = std::move(lines);
        return entry;
    }
    // Inventory, delivered, returned and opening quantity of a stored row.
    using Stock = std::vector<double>;

    InventoryFixture() : LibraryTablesFixture(kLibrary) {}

    void SetUp() override {
        CreateTables(
            {RUNTIME_CLASS(erp::TInventoryEntries), RUNTIME_CLASS(erp::TInventoryEntriesDetail),
             RUNTIME_CLASS(erp::TInventoryReasons), RUNTIME_CLASS(erp::TItemsStorageQty),
             RUNTIME_CLASS(erp::TLots), RUNTIME_CLASS(erp::TLotsStoragesQty),
             RUNTIME_CLASS(erp::TItem), RUNTIME_CLASS(erp::TItemsGoodsData),
             RUNTIME_CLASS(erp::TItemsComparableUoM),
             // The years a balance is carried into, and those whose closing the openings follow.
             RUNTIME_CLASS(erp::TCompanyFiscalYears), RUNTIME_CLASS(erp::TInventoryClosings)},
            {"Keys.sql"});
        // The registration below is not handed a manager, so the global pointer is set first.
        // TearDown clears it again because the manager is a member of this test and dies with it.
        AfxSetTbCmdManager(&manager);
        m_pAddOn = AddOn();
        // Ends SetUp on a null add-on, since the next lines dereference it. Google Test still runs
        // TearDown after that, which is why the pointer is tested there.
        ASSERT_TRUE(m_pAddOn) << dlerror();
        CTBNamespace library(kLibrary);
        m_pAddOn->AOI_RegisterTemplates(0, &library);
        CLoadedAddOns::Get().Register(m_pAddOn.get(), library);
        // The message box service and the application context outlive a single test, so what an
        // earlier test left in them is cleared here; otherwise the checks in TearDown would blame
        // this one.
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        // Documents are closed while the add-on whose templates opened them is still registered
        // and the global manager is still set.
        manager.CloseAllDocuments();
        if (m_pAddOn) CLoadedAddOns::Get().Unregister(m_pAddOn.get());
        AfxSetTbCmdManager(nullptr);
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        // A save or deletion has to end its transaction whether it is accepted or refused.
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }

    // The library's add-on, taken the way the host takes it.
    static std::unique_ptr<AddOnInterfaceObj> AddOn() {
        // With RTLD_NOLOAD the call succeeds only if the library is already in the process, so a
        // test program that does not load it gets null here. The handle counts as one more
        // reference, which dlclose gives back below without unloading the code the add-on runs on.
        void* handle = dlopen("libErpInventory.so", RTLD_NOW | RTLD_NOLOAD);
        if (!handle) return nullptr;
        using EntryPoint = AddOnInterfaceObj* (*)();
        const auto entry = reinterpret_cast<EntryPoint>(dlsym(handle, "_TaskBuilderAddOn_"));
        // The caller takes ownership of what the entry point returns; a missing symbol gives a
        // null add-on instead of a call through a null pointer.
        std::unique_ptr<AddOnInterfaceObj> addOn(entry ? entry() : nullptr);
        dlclose(handle);
        return addOn;
    }

    // Opens the entries document and returns its automation interface, or null when the document
    // does not offer it. Whoever calls this closes the document with CloseADMDocument; TearDown
    // closes those still open.
    erp::ADMTransactionsInventoryObj* Run(CAbstractFormDoc* caller = nullptr) {
        return dynamic_cast<erp::ADMTransactionsInventoryObj*>(
            manager.RunADMDocument(erp::ADMTransactionsInventoryObj::admADMTransactionsInventoryObj,
                                   "BackGround", kDocument, caller));
    }

    // A reason with the actions (items of enumeration 96) for the selectors 91, 92, 94, 95.
    static void AddReason(const char* code, int received1, int issued1, int received2 = 0,
                          int issued2 = 0) {
        erp::TInventoryReasons reason;
        reason.Reason = code;
        // MakeValue joins the enumeration's number and the item's: item 1 of 96 is 96 * 65536 + 1
        // = 6291457. Items 1, 2 and 3 are increase, decrease and reset, and 0 means that the
        // selector moves nothing.
        reason.Phase1ReceivedAction = DataEnum::MakeValue(96, WORD(received1));
        reason.Phase1IssuedAction = DataEnum::MakeValue(96, WORD(issued1));
        reason.Phase2ReceivedAction = DataEnum::MakeValue(96, WORD(received2));
        reason.Phase2IssuedAction = DataEnum::MakeValue(96, WORD(issued2));
        Insert(reason);
    }
    // An item in bottles, sold in cases of `perCase` bottles.
    static void AddItem(const char* item, double perCase) {
        erp::TItem rec;
        rec.Item = item;
        rec.BaseUoM = "BOTTLE";
        Insert(rec);
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = "CASE";
        // One CASE equals `perCase` BOTTLE, so with 24 a line of 2 cases is worth 48 bottles. A
        // `perCase` of 0 leaves the unit known but without a usable factor.
        unit.ComparableQty = 1;
        unit.BaseUoMQty = perCase;
        Insert(unit);
    }
    // Writes the row of one period only, with the opening equal to the inventory and nothing
    // delivered or returned. Stock that lasts through the year needs a call for each period.
    static void AddStock(int year, int period, const char* item, const char* storage,
                         const char* specificator, double inventory) {
        erp::TItemsStorageQty stock;
        stock.FiscalYear = year;
        stock.FiscalPeriod = period;
        stock.Item = item;
        stock.Storage = storage;
        stock.Specificator = specificator;
        stock.InventoryQty = inventory;
        stock.OpeningQty = inventory;
        Insert(stock);
    }

    // Writes each header field of the entry, empty ones too, so a changed entry loses the values
    // `e` leaves blank. Lines are appended to those already in the document.
    static void Fill(erp::ADMTransactionsInventoryObj* adm, const Entry& e) {
        erp::TInventoryEntries* header = adm->GetHeader();
        header->Reason = e.reason;
        header->PostingDate = e.date;
        header->DocumentDate = e.date;
        header->StoragePhase1 = e.storage1;
        header->SpecificatorPhase1 = e.specificator1;
        header->StoragePhase2 = e.storage2;
        header->SpecificatorPhase2 = e.specificator2;
        header->CustSupp = e.custSupp;
        header->CustSuppType = e.custSuppType;
        header->SpecificatorTypePhase1 = e.specificatorType1;
        header->SpecificatorTypePhase2 = e.specificatorType2;
        for (const auto& [item, qty] : e.lines) {
            erp::TInventoryEntriesDetail* line = adm->AddLine();
            line->Item = item;
            line->Qty = qty;
        }
    }
    // The id of the entry saved, 0 (with the reason in m_Messages) when refused.
    int Save(const Entry& e, CAbstractFormDoc* caller = nullptr) {
        erp::ADMTransactionsInventoryObj* adm = Run(caller);
        if (!adm || !adm->ADMNewDocument()) return 0;
        Fill(adm, e);
        const bool saved = adm->ADMSaveDocument();
        // Fill leaves the id alone; the header has it once the save has succeeded, so it is read
        // afterwards.
        const int id = saved ? int(adm->GetHeader()->EntryId) : 0;
        // Copied before the document is closed, because the messages belong to it and the test
        // reads them later.
        m_Messages = adm->GetDocument()->GetMessages()->ToString();
        manager.CloseADMDocument(adm);
        return id;
    }
    // The entry's lines replaced by `e`'s, its header changed as `e` says.
    bool Change(int id, const Entry& e) {
        erp::ADMTransactionsInventoryObj* adm = Run();
        // The id is the key by which ADMEditDocument finds the stored entry, so it has to be set
        // first.
        adm->GetHeader()->EntryId = id;
        if (!adm->ADMEditDocument()) return false;
        // Fill only appends, so without this the entry would keep its old lines beside the new
        // ones.
        adm->GetLinesDBT()->RemoveAll();
        Fill(adm, e);
        const bool saved = adm->ADMSaveDocument();
        manager.CloseADMDocument(adm);
        return saved;
    }
    bool Delete(int id) {
        erp::ADMTransactionsInventoryObj* adm = Run();
        adm->GetHeader()->EntryId = id;
        // The entry must be fetched before it can be deleted. When the fetch fails the deletion is
        // not tried, and the document is closed in both cases.
        const bool deleted = adm->ADMFetchDocument() && adm->ADMDeleteDocument();
        manager.CloseADMDocument(adm);
        return deleted;
    }

    // The row's quantities; empty when there is no row.
    Stock StockOf(int period, const char* item, const char* storage, const char* specificator = "-",
                  int year = 2025) {
        // The order of the columns is the order of Stock: Balance and the tests pick quantities by
        // position, so a column added in between would shift them. Codes are looked up in the
        // upper case they are stored in.
        const auto rows = company.GetConnection().Query(
            "SELECT InventoryQty, DeliveredQty, ReturnedQty, OpeningQty FROM ERP_ItemsStorageQty "
            "WHERE FiscalYear = ? AND FiscalPeriod = ? AND Item = ? AND Storage = ? AND "
            "Specificator = ?",
            {static_cast<long long>(year), static_cast<long long>(period), std::string(item),
             std::string(storage), std::string(specificator)});
        if (rows.empty()) return {};
        Stock stock;
        for (const DbValue& v : rows.front()) stock.push_back(std::get<double>(v));
        return stock;
    }
    // Inventory + delivered - returned of the row, 0 without one.
    double Balance(int period, const char* item, const char* storage,
                   const char* specificator = "-") {
        // Reads the year 2025 only. A row of 7 with 3 delivered and 10 returned gives 7 + 3 - 10 =
        // 0.
        const Stock s = StockOf(period, item, storage, specificator);
        return s.empty() ? 0.0 : s[0] + s[1] - s[2];
    }
    // Whether every stored quantity is 0.
    bool StockIsEmpty() {
        // ABS keeps opposite quantities, such as -10 in one storage and 10 in another, from
        // cancelling out. COALESCE covers a table without rows, where SUM is NULL. Rows that are
        // present but hold zeros count as empty, so this does not show that a deletion removed
        // them.
        return std::get<double>(company.GetConnection().Query(
                   "SELECT COALESCE(SUM(ABS(InventoryQty) + ABS(DeliveredQty) + "
                   "ABS(ReturnedQty) + ABS(OpeningQty)), 0.0) FROM ERP_ItemsStorageQty")[0][0]) ==
               0.0;
    }
    // A table name cannot be bound as a parameter, so it is joined to the statement's text.
    long long Count(const std::string& table) {
        return std::get<long long>(
            company.GetConnection().Query("SELECT COUNT(*) FROM " + table)[0][0]);
    }

    CTbCommandManager manager;
    std::string m_Messages;

private:
    // CLoadedAddOns gets only the raw pointer, so this object must live until TearDown has
    // unregistered it.
    std::unique_ptr<AddOnInterfaceObj> m_pAddOn;
};
