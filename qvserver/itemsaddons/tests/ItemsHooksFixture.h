#pragma once
// A company with the libraries up to the item hooks, a parameters row and a few items: the
// containers CRATE (deposit 1.50, market list 0.80, a deposit container) and PALLET (a
// pallet), the plain items BEER and WINE with the units of measure CT and PAL, and GIN, whose
// unit PGIN is a pallet unit; the items count in NR. Customer C1; wine code DOC1 and denomination
// CHIANTI. Every message box must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/items/DItems.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TDenomination.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/TWineCodes.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbgenlib/CParsedCtrl.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"

class ItemsHooksFixture : public ::testing::Test {
protected:
    using Row = std::vector<DbValue>;
    static constexpr const char* kItems = "ERP.Items.Documents.Items";
    static constexpr UINT kItemsTabs = erp::items_ids::IDC_ITEMS_TABS;

    void SetUp() override {
        Insert(Parameters());
        for (const char* code : {"NR", "CT", "PAL", "PGIN"}) UnitOfMeasure(code);
        Container("CRATE", 1.50, 0.80, false);
        Container("PALLET", 0.0, 0.0, true);
        Item("BEER");
        Item("WINE");
        Item("GIN");
        Unit("BEER", "CT", "");
        Unit("GIN", "PGIN", "PALLET");
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        Insert(customer);
        hubtables::TWineCodes code;
        code.WineCode = "DOC1";
        code.Description = "Chianti DOCG";
        Insert(code);
        hubtables::TDenomination denomination;
        denomination.Denomination = "CHIANTI";
        denomination.Description = "Chianti classico";
        Insert(denomination);
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        manager().CloseAllDocuments();
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        const auto reports = ApplicationContext::Get().GetAssertionReports();
        EXPECT_TRUE(reports.empty()) << reports.front().method << ": " << reports.front().condition;
    }

    CTbCommandManager& manager() { return *AfxGetTbCmdManager(); }
    std::vector<Row> Query(const std::string& sql) { return company.GetConnection().Query(sql); }
    void SetParameter(const std::string& column, const DbValue& value) {
        company.GetConnection().Execute("UPDATE QV_SaleDefault SET " + column + " = ?", {value});
    }

    // The item document with a window, showing `item` (none: empty browse).
    erp::DItems* OpenItem(const std::string& item = "") {
        auto* document = dynamic_cast<erp::DItems*>(manager().RunDocument(kItems));
        if (!document || item.empty()) return document;
        document->GetItem()->Item = item;
        EXPECT_TRUE(document->BrowseRecord());
        return document;
    }
    // A control of a tab of the item tabs, built by showing the tab.
    template <class T = CParsedCtrl>
    static T* Control(CAbstractFormDoc* document, UINT tabManager, UINT tab, UINT id) {
        EXPECT_TRUE(document->TabDialogActivate(tabManager, tab));
        return dynamic_cast<T*>(document->GetFirstView()->FindControl(id));
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }

    ModulesCompany company{"HubItemsHooks"};

private:
    static hubtables::TCalicoreDefault Parameters() {
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        return params;
    }
    static void UnitOfMeasure(const char* code) {
        erp::TUnitsOfMeasure unit;
        unit.UnitOfMeasure = code;
        Insert(unit);
    }
    static void Item(const char* code) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        item.BaseUoM = "NR";
        Insert(item);
    }
    static void Container(const char* code, double deposit, double marketList, bool pallet) {
        Item(code);
        hubtables::TVuoti vuoto;
        vuoto.Empty = code;
        vuoto.IsEmpty = true;
        vuoto.Description = std::string("Container ") + code;
        vuoto.DepositValue = deposit;
        vuoto.MarketListValue = marketList;
        vuoto.IsDeposit = !pallet;
        vuoto.IsPallet = pallet;
        Insert(vuoto);
    }
    static void Unit(const char* item, const char* uom, const char* container) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        unit.BaseUoMQty = 24;
        auto* derivate = AddOnFieldsOf<hubtables::TAddOnUoMDerivate>(&unit);
        derivate->Empty = container;
        derivate->IsPallet = *container != '\0';
        Insert(unit);
    }
};
