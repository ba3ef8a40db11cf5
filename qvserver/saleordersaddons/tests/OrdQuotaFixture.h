#pragma once
// A company with the libraries up to the one under test, a parameters row whose rebuild flag is
// set and whose empties move by the line's unit of measure, and a few containers: CRATE
// (deposit 1.50), KEG (deposit 10), PALLET and NOTEMPTY, an item that is no container. BEER is
// sold in PZ, in cases CT (a CRATE each), in kegs KG (a KEG each), on pallets PAL (a PALLET
// each, 3 cases a pallet) and on pallets BAD (a NOTEMPTY each); RESO is the item that takes
// containers back. Every message box must be answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/sales/CQuotaOrderDoc.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSaleLineAddOn.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/ModulesCompany.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "testing/TestRecords.h"

class OrdQuotaFixture : public ::testing::Test {
protected:
    using Grid = hubparts::CDOrdQuotaGrigliaVuoti;
    using Row = hubtables::TGrigliaVuotiDetail;

    static constexpr const char* kSaleOrders = "ERP.Sales.Documents.SaleOrder";
    static constexpr const char* kCustQuotas = "ERP.Sales.Documents.CustQuota";
    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";

    explicit OrdQuotaFixture(const char* library) : company(library) {}

    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        Parameters();
        Container("CRATE", 1.50);
        Container("KEG", 10.00);
        Container("PALLET", 0.00);
        Item("NOTEMPTY", "NR");
        Item("BEER", "PZ");
        Item("RESO", "PZ");
        Unit("BEER", "CT", "CRATE", 0);
        Unit("BEER", "KG", "KEG", 0);
        Unit("BEER", "PAL", "PALLET", 3);
        Unit("BEER", "BAD", "NOTEMPTY", 3);
        Customer("C1");
        Customer("P9");
        CMessageBoxService::Get().ClearUnanswered();
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        manager().CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_THAT(CMessageBoxService::Get().GetUnanswered(), ::testing::IsEmpty());
        EXPECT_FALSE(company.GetConnection().IsInTransaction());
        const auto reports = ApplicationContext::Get().GetAssertionReports();
        EXPECT_TRUE(reports.empty()) << reports.front().method << ": " << reports.front().condition;
    }

    CTbCommandManager& manager() { return *AfxGetTbCmdManager(); }

    static Grid* GridOf(CAbstractFormDoc* document) {
        return document ? dynamic_cast<Grid*>(document->GetClientDoc(RUNTIME_CLASS(Grid)))
                        : nullptr;
    }
    static std::vector<Row*> Rows(Grid* grid) {
        std::vector<Row*> rows;
        for (int i = 0; i < grid->GetDBTRigheVuoti()->GetSize(); ++i)
            rows.push_back(grid->GetVuotiDetail(i));
        return rows;
    }
    static hubtables::TSaleLineAddOn* AddOnOf(SqlRecord* line) {
        for (const auto& set : line->GetAddOnFieldsList())
            if (auto* addOn = dynamic_cast<hubtables::TSaleLineAddOn*>(set.get())) return addOn;
        return nullptr;
    }

    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    void SetParameter(const std::string& column, const DbValue& value) {
        company.GetConnection().Execute("UPDATE QV_SaleDefault SET " + column + " = ?", {value});
    }

    static void Insert(const SqlRecord& record) { InsertRecord(record); }
    static void Excise(const char* item, double duty, double mark, double conai, double transport) {
        cratestables::TAccisaArticolo excise;
        excise.Item = item;
        excise.IsInlandDuty = true;
        excise.InlandDutyAmount = duty;
        excise.MarkState = mark;
        excise.Conai = conai;
        excise.Transport = transport;
        Insert(excise);
    }

    ModulesCompany company;

private:
    static void Parameters() {
        hubtables::TCalicoreDefault params;
        params.Default_Id = 1;
        params.RicostruzioneVuoti = true;
        params.ReturnEmpty = "RESO";
        params.EmptyStorage = "VUOTI";
        params.BaseUoMMoviment = true;
        Insert(params);
    }
    static void Item(const char* code, const char* uom) {
        erp::TItem item;
        item.Item = code;
        item.Description = std::string("Item ") + code;
        item.BaseUoM = uom;
        item.BasePrice = 2.0;
        item.IsGood = true;
        Insert(item);
    }
    static void Container(const char* code, double deposit) {
        Item(code, "NR");
        hubtables::TVuoti vuoto;
        vuoto.Empty = code;
        vuoto.IsEmpty = true;
        vuoto.Description = std::string("Container ") + code;
        vuoto.DepositValue = deposit;
        vuoto.IsDeposit = true;
        Insert(vuoto);
    }
    static void Unit(const char* item, const char* uom, const char* container, double packsQty) {
        erp::TItemsComparableUoM unit;
        unit.Item = item;
        unit.ComparableUoM = uom;
        unit.BaseUoMQty = 24;
        unit.PacksQty = packsQty;
        auto* derivate = dynamic_cast<hubtables::TAddOnUoMDerivate*>(
            unit.GetAddOnFields(RUNTIME_CLASS(hubtables::TAddOnUoMDerivate)));
        ASSERT_NE(derivate, nullptr);
        derivate->Empty = container;
        Insert(unit);
    }
    static void Customer(const char* code) {
        erp::TCustSupp customer;
        customer.CustSupp = code;
        customer.CompanyName = std::string("Customer ") + code;
        Insert(customer);
    }
};
