#pragma once
// A company with the libraries up to TradePurchasesHooks, supplier S1's plan and a bill of
// lading opened in memory: lines typed as the grid types them, and the net value of a line set
// and announced as the purchase empties hooks do before the plan lowers it.
#include <gtest/gtest.h>

#include <string>

#include "dezudareduvurodo/dbl/TPianoDefault.h"
#include "dezudareduvurodo/dbl/TPianoPurchaseDocDetailAddOn.h"
#include "dezudareduvurodo/dbl/TPurchaseAdminDiscounts.h"
#include "dezudareduvurodo/purchasesaddons/CDPianoPurchaseDoc.h"
#include "dezudareduvurodo/purchasesaddons/DBTPurchaseAdminDiscounts.h"
#include "erp/core/CompanyFiscalCalendar.h"
#include "erp/core/HostEnums.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace purchaseplantest {

using namespace tradepurchaseshooks;

inline const char* kBillOfLading = "ERP.Purchases.Documents.BillOfLading";
inline const char* kInvoice = "ERP.Purchases.Documents.Invoice";

class PurchasePlanFixture : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        Sql("DELETE FROM ERP_CompanyFiscalYears");
        Sql("INSERT INTO ERP_CompanyFiscalYears (FiscalYear, FromDate, ToDate) VALUES "
            "(2025, '2025-01-01 00:00:00', '2025-12-31 00:00:00'), "
            "(2026, '2026-01-01 00:00:00', '2026-12-31 00:00:00')");
        ASSERT_TRUE(erp::CompanyFiscalCalendar::Load(&company.GetConnection()));
        // The empties were rebuilt once, as the purchase empties hooks ask before a save.
        Sql("INSERT INTO QV_SaleDefault (RicostruzioneVuoti) VALUES (1)");
        ItemSupplier("A1", "S1");
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        EXPECT_TRUE(CMessageBoxService::Get().GetUnanswered().empty());
        CMessageBoxService::Get().ClearUnanswered();
    }

    void Sql(const std::string& text) { company.GetConnection().ExecuteScript(text); }
    // An item or a supplier the rows name, entered unless the company holds it.
    void Item(const char* item) {
        Sql(std::string("INSERT OR IGNORE INTO ERP_Item (Item) VALUES ('") + item + "')");
    }
    void Supplier(const char* supplier) {
        Sql("INSERT OR IGNORE INTO ERP_CustSupp (CustSuppType, CustSupp) VALUES (" +
            std::to_string(erp::enums::CustSuppSupplier) + ", '" + supplier + "')");
    }
    void ItemSupplier(const char* item, const char* supplier, bool disabled = false) {
        Item(item);
        Supplier(supplier);
        Sql(std::string("INSERT INTO ERP_ItemSuppliers (Item, Supplier, Disabled) VALUES ('") +
            item + "', '" + supplier + "', " + (disabled ? "1" : "0") + ")");
    }
    // The cascade settings of the plan's parameters row.
    void Cascades(bool invoice, bool admin, bool commercial) {
        Sql("DELETE FROM QV_SuppAgreementsDefault");
        Sql("INSERT INTO QV_SuppAgreementsDefault (Default_Id, InvoiceScalare, AdminScalare, "
            "CommScalare) VALUES (1, " +
            std::to_string(invoice) + ", " + std::to_string(admin) + ", " +
            std::to_string(commercial) + ")");
    }
    // A plan line of `table` ("QV_ItemSuppDiscounts", ...); `item` empty for the supplier's own
    // commercial lines; type 0 an amount, 1 a percentage.
    void Plan(const std::string& table, const std::string& item, int line, int type, double value,
              const std::string& start = "2026-01-01", const std::string& end = "", int year = 2026,
              bool disabled = false, const std::string& supplier = "S1") {
        const std::string date = end.empty() ? "'1799-12-31 00:00:00'" : "'" + end + " 00:00:00'";
        Sql("INSERT INTO " + table + " (" + (item.empty() ? "" : "Item, ") +
            "Supplier, FiscalYear, Line, DiscountType, DiscountValue, Startingdate, Endingdate, "
            "IsDisabled) VALUES (" +
            (item.empty() ? "" : "'" + item + "', ") + "'" + supplier + "', " +
            std::to_string(year) + ", " + std::to_string(line) + ", " +
            std::to_string(459800576 + type) + ", " + std::to_string(value) + ", '" + start +
            " 00:00:00', " + date + ", " + (disabled ? "1" : "0") + ")");
    }

    erp::DPurchaseDoc* Open(const char* ns = kBillOfLading, const char* date = "2026-03-10") {
        auto* document = dynamic_cast<erp::DPurchaseDoc*>(AfxGetTbCmdManager()->RunDocument(ns));
        EXPECT_NE(document, nullptr);
        EXPECT_TRUE(document->NewRecord());
        document->GetHeader()->Supplier = "S1";
        // Posted on the day it is dated, as the document's date typed would post it.
        document->GetHeader()->DocumentDate = DataDate::Parse(date);
        document->GetHeader()->PostingDate = DataDate::Parse(date);
        Send(document, erp::purchases_ids::IDC_PD_SUPPLIER);
        return document;
    }
    static CDPianoPurchaseDoc* Hook(erp::DPurchaseDoc* document) {
        return dynamic_cast<CDPianoPurchaseDoc*>(
            document->GetClientDoc(RUNTIME_CLASS(CDPianoPurchaseDoc)));
    }
    static void Send(erp::DPurchaseDoc* document, UINT id, int code = EN_VALUE_CHANGED) {
        document->OnCmdMsg(id, code);
    }
    // A line typed with its item, quantity (0: none typed) and unit value.
    static erp::TPurchaseDocDetail* Line(erp::DPurchaseDoc* document, const char* item, double qty,
                                         double unitValue) {
        erp::TPurchaseDocDetail* line = document->AddaLine();
        line->Item = item;
        Send(document, erp::purchases_ids::IDC_PD_ITEM);
        if (qty != 0) line->Qty = qty;
        line->UnitValue = unitValue;
        NetGoodsFrom(document, line);
        return line;
    }
    // What the purchase empties hooks do when a line's unit value changes.
    static void NetGoodsFrom(erp::DPurchaseDoc* document, erp::TPurchaseDocDetail* line) {
        Values(line)->NetGoods = line->UnitValue;
        document->FireAction("OnCalculateCustomNetGoods", line);
    }
    static tradetables::TPianoPurchaseDocDetailAddOn* Plan(erp::TPurchaseDocDetail* line) {
        return AddOnFieldsOf<tradetables::TPianoPurchaseDocDetailAddOn>(line);
    }
    static cratestables::TPurchaseDocDetailAddOn* Values(erp::TPurchaseDocDetail* line) {
        return AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
    }
    static tradetables::TPurchaseAdminDiscounts* Admin(erp::DPurchaseDoc* document) {
        return Hook(document)->GetAdminBlock()->GetAdminDiscounts();
    }
    // The lines grid, on the lines tab.
    static CBodyEdit* LinesGrid(erp::DPurchaseDoc* document) {
        using namespace erp::purchases_ids;
        if (!document->TabDialogActivate(IDC_PD_TAB_MANAGER, IDD_PD_LINES_TAB)) return nullptr;
        auto* tabs =
            dynamic_cast<CTabManager*>(document->GetFirstView()->FindControl(IDC_PD_TAB_MANAGER));
        CTabDialog* lines = tabs ? tabs->GetDialog(IDD_PD_LINES_TAB) : nullptr;
        return lines ? dynamic_cast<CBodyEdit*>(lines->FindControl(IDC_PD_LINES)) : nullptr;
    }
    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }

    ModulesCompany company{"TradePurchasesHooks"};
};

}  // namespace purchaseplantest
