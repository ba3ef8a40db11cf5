// Purchase documents run without a window: what a load leaves on them (the document being loaded,
// the bills offered for summarising) belongs to the record on show, and the goods entry a
// document posts carries its header's fields.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TSalesPeople.h"
#include "erp/core/TStorages.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/FDBillOfLadingToInvoiceLoading.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "erp/sales/TSaleAreas.h"
#include "erp/sales/DBTLoadableDocuments.h"
#include "erp/sales/TLoadableDocument.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"

namespace {

using namespace erp;
using Rows = std::vector<std::vector<DbValue>>;

class PurchaseDocTest : public ::testing::Test {
protected:
    static constexpr const char* kBills = "ERP.Purchases.Documents.BillOfLading";
    static constexpr const char* kInvoices = "ERP.Purchases.Documents.Invoice";

    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        TCustSupp supplier;
        supplier.CustSuppType = DataEnum(enums::CustSuppSupplier);
        supplier.CustSupp = "S1";
        supplier.CompanyName = "Supplier S1";
        Insert(supplier);
        // The unit and storage the item and the reason name are stored first: a save naming a
        // code no row holds is refused at its commit.
        TUnitsOfMeasure unit;
        unit.UnitOfMeasure = "PZ";
        Insert(unit);
        TStorages storage;
        storage.Storage = "MAIN";
        Insert(storage);
        TSalesPeople salesperson;
        salesperson.Salesperson = "SP";
        Insert(salesperson);
        TItem item;
        item.Item = "BEER";
        item.BaseUoM = "PZ";
        Insert(item);
        TInventoryReasons reason;
        reason.Reason = "ACQ";
        reason.Phase1ReceivedAction = DataEnum(enums::InventoryActionIncrease);
        reason.Storage = "MAIN";
        Insert(reason);
    }
    static void Insert(SqlRecord& record) {
        SqlTable table(&record);
        table.Open(true);
        table.AddNew(false);
        table.Update();
    }
    void TearDown() override {
        manager().CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
    }
    CTbCommandManager& manager() { return *company.GetLoader().GetCommandManager(); }

    DPurchaseDoc* Open(const char* ns) {
        ADMObj* adm =
            manager().RunADMDocument(ADMPurchaseDocObj::admADMPurchaseDocObj, "BackGround", ns);
        return adm ? dynamic_cast<DPurchaseDoc*>(adm->GetDocument()) : nullptr;
    }
    static bool New(DPurchaseDoc* document) {
        if (!document->NewRecord()) return false;
        document->GetHeader()->Supplier = "S1";
        return true;
    }
    // A stored bill of lading of S1, saved through its document; its id.
    long Bill() {
        DPurchaseDoc* bill = Open(kBills);
        EXPECT_NE(bill, nullptr);
        if (!bill || !New(bill)) return 0;
        EXPECT_TRUE(bill->SaveRecord()) << bill->GetMessages()->ToString();
        const long id = bill->GetHeader()->PurchaseDocId;
        manager().CloseDocument(bill);
        return id;
    }
    Rows Invoiced() {
        return company.GetConnection().Query(
            "SELECT PurchaseDocId, Invoiced FROM ERP_PurchaseDoc WHERE DocumentType = ? ORDER BY "
            "PurchaseDocId",
            {static_cast<long long>(enums::PurchaseDocBillOfLading)});
    }
    // The multiple fulfilment run from `invoice` with the bills' rows ticked; whether it loaded.
    bool LoadBills(DPurchaseDoc* invoice, int rows) {
        auto* form = dynamic_cast<FDBillOfLadingToInvoiceLoading*>(manager().RunDocument(
            "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading", "BackGround", invoice));
        EXPECT_NE(form, nullptr);
        if (!form) return false;
        EXPECT_EQ(form->GetDocumentsDBT()->GetSize(), rows);
        for (int row = 0; row < form->GetDocumentsDBT()->GetSize(); ++row)
            form->GetDocumentsDBT()->GetDocument(row)->l_Selected = true;
        return form->BatchStart() && !form->WasBatchRefused();
    }

    ModulesCompany company{"ErpPurchases"};
};

// The bills ticked for an invoice left without saving are not summarised by the next invoice
// entered in the same window, nor is it taken as loaded from them.
TEST_F(PurchaseDocTest, ALoadLeftWithoutSavingIsForgottenByTheNextRecord) {
    const long bill = Bill();
    ASSERT_NE(bill, 0);
    DPurchaseDoc* invoice = Open(kInvoices);
    ASSERT_NE(invoice, nullptr);
    ASSERT_TRUE(New(invoice));
    ASSERT_TRUE(LoadBills(invoice, 1)) << invoice->GetMessages()->ToString();
    EXPECT_TRUE(invoice->GetMultipleFulfilment().IsAvailable());
    EXPECT_TRUE(invoice->GetLoadedDocument().IsSet());
    invoice->Escape();

    ASSERT_TRUE(New(invoice));
    EXPECT_FALSE(invoice->GetMultipleFulfilment().IsAvailable());
    EXPECT_FALSE(invoice->GetLoadedDocument().IsSet());
    ASSERT_TRUE(invoice->SaveRecord()) << invoice->GetMessages()->ToString();
    EXPECT_EQ(Invoiced(), (Rows{{static_cast<long long>(bill), 0LL}}));
}

// A load that fails after the bills were offered (a bill deleted meanwhile) leaves the invoice
// nothing to summarise: its save goes through and marks no bill.
TEST_F(PurchaseDocTest, AFailedLoadLeavesNoBillsForTheSave) {
    const long kept = Bill();
    const long gone = Bill();
    DPurchaseDoc* invoice = Open(kInvoices);
    ASSERT_NE(invoice, nullptr);
    ASSERT_TRUE(New(invoice));
    auto* form = dynamic_cast<FDBillOfLadingToInvoiceLoading*>(manager().RunDocument(
        "ERP.Purchases.LoadingForms.BillOfLadingToInvoiceLoading", "BackGround", invoice));
    ASSERT_NE(form, nullptr);
    ASSERT_EQ(form->GetDocumentsDBT()->GetSize(), 2);
    for (int row = 0; row < 2; ++row) form->GetDocumentsDBT()->GetDocument(row)->l_Selected = true;
    // Deleted meanwhile, from another window.
    for (const char* table :
         {"ERP_PurchaseDoc", "ERP_PurchaseDocSummary", "ERP_PurchaseDocShipping"})
        company.GetConnection().Execute(
            std::string("DELETE FROM ") + table + " WHERE PurchaseDocId = ?",
            {static_cast<long long>(gone)});
    form->BatchStart();
    EXPECT_THAT(form->GetMessages()->ToString(), ::testing::HasSubstr("non esiste"));
    EXPECT_FALSE(invoice->GetMultipleFulfilment().IsAvailable());
    EXPECT_FALSE(invoice->GetLoadedDocument().IsSet());
    ASSERT_TRUE(invoice->SaveRecord()) << invoice->GetMessages()->ToString();
    EXPECT_EQ(Invoiced(), (Rows{{static_cast<long long>(kept), 0LL}}));
}

// The goods entry of a bill of lading is in the bill's currency and exchange rate, counts for
// its job, salesperson and area, and names the bill by its protocol number.
TEST_F(PurchaseDocTest, TheGoodsEntryTakesTheDocumentsCurrencyJobSalesCodesAndProtocolNumber) {
    DPurchaseDoc* bill = Open(kBills);
    ASSERT_NE(bill, nullptr);
    ASSERT_TRUE(New(bill));
    TPurchaseDoc& header = *bill->GetHeader();
    header.Reason = "ACQ";
    header.Currency = "USD";
    header.FixingDate = DataDate(9, 3, 2026);
    header.FixingIsManual = true;
    header.Fixing = 0.9;
    header.Job = "J1";
    header.Salesperson = "SP";
    TSaleAreas area;
    area.Area = "NORD";
    Insert(area);
    header.Area = "NORD";
    header.LogNo = "P-7";
    TPurchaseDocDetail* line = bill->AddaLine();
    ASSERT_NE(line, nullptr);
    line->Item = "BEER";
    line->UoM = "PZ";
    line->Qty = 10;
    line->UnitValue = 1.5;
    ASSERT_TRUE(bill->SaveRecord()) << bill->GetMessages()->ToString();
    EXPECT_EQ(company.GetConnection().Query(
                  "SELECT Currency, FixingDate IS NOT NULL, FixingIsManual, Fixing, Job, "
                  "Salesperson, Area, ExtRefNo FROM ERP_InventoryEntries"),
              (Rows{{"USD", 1LL, 1LL, 0.9, "J1", "SP", "NORD", "P-7"}}));
}

}  // namespace
