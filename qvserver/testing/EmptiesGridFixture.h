#pragma once
// What the empties grids' tests share: a company with the modules up to a library, the
// master data they build it from (parameters, items, containers, bills, units that stand for
// a container, customers, branches, lots and excise), and the checks every test ends with (every
// message box answered, no transaction left open, no release assertion).
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/core/TCustSuppBranches.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TUnitsOfMeasure.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "qvserver/dbl/TVuoti.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlException.h"
#include "testing/ModulesCompany.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

namespace emptiestest {

// The unit of measure `code`, stored once however many items and unit rows name it: a save
// naming a unit no row holds is refused at its commit.
inline void UnitOfMeasure(const char* code) {
    erp::TUnitsOfMeasure unit;
    unit.UnitOfMeasure = code;
    try {
        InsertRecord(unit);
    } catch (const SqlException&) {
        // Stored already by an earlier item or unit row.
    }
}

inline void Item(const char* code, const char* uom, double basePrice) {
    UnitOfMeasure(uom);
    erp::TItem item;
    item.Item = code;
    item.Description = std::string("Item ") + code;
    item.BaseUoM = uom;
    item.BasePrice = basePrice;
    item.IsGood = true;
    InsertRecord(item);
}

struct ContainerValues {
    double deposit;
    double market = 0.0;
    bool oneWay = false;
    bool isDeposit = true;
};

// The container's item (counted in NR, at `itemPrice`) and its empties row.
inline void Container(const char* code, const ContainerValues& values, double itemPrice) {
    Item(code, "NR", itemPrice);
    hubtables::TVuoti vuoto;
    vuoto.Empty = code;
    vuoto.IsEmpty = true;
    vuoto.Description = std::string("Container ") + code;
    vuoto.DepositValue = values.deposit;
    vuoto.MarketListValue = values.market;
    vuoto.IsOneWay = values.oneWay;
    vuoto.IsDeposit = values.isDeposit;
    InsertRecord(vuoto);
}

struct BillLine {
    const char* empty;
    double qty;
    double deposit = 0.0;
    double market = 0.0;
};

inline void Bill(const char* code, const std::vector<BillLine>& lines) {
    hubtables::TDistinteVuoti bill;
    bill.EmptyBOM = code;
    bill.Description = std::string("Bill ") + code;
    InsertRecord(bill);
    int n = 0;
    for (const BillLine& l : lines) {
        hubtables::TDistinteVuotiDetail line;
        line.EmptyBOM = code;
        line.Line = ++n;
        line.Empty = l.empty;
        line.Qty = l.qty;
        line.DepositValue = l.deposit;
        line.MarketListValue = l.market;
        InsertRecord(line);
    }
}

// One `uom` of the item is 24 base units and stands for one `container`; a `pallet` unit is
// one of the item's pallets.
inline void Unit(const char* item, const char* uom, const char* container, double packsQty = 0,
                 bool pallet = false) {
    UnitOfMeasure(uom);
    erp::TItemsComparableUoM unit;
    unit.Item = item;
    unit.ComparableUoM = uom;
    unit.BaseUoMQty = 24;
    unit.PacksQty = packsQty;
    auto* derivate = AddOnFieldsOf<hubtables::TAddOnUoMDerivate>(&unit);
    ASSERT_NE(derivate, nullptr);
    derivate->Empty = container;
    derivate->IsPallet = pallet;
    InsertRecord(unit);
}

inline void Customer(const char* code) {
    erp::TCustSupp customer;
    customer.CustSupp = code;
    customer.CompanyName = std::string("Customer ") + code;
    InsertRecord(customer);
}

inline void Branch(const char* customer, const char* branch, const char* storage) {
    erp::TCustSuppBranches row;
    row.CustSupp = customer;
    row.Branch = branch;
    auto* addOn = AddOnFieldsOf<hubtables::TSediCustomerAddOn>(&row);
    ASSERT_NE(addOn, nullptr);
    addOn->BranchStorage = storage;
    InsertRecord(row);
}

// The item's goods data, its lots managed.
inline void LotManaged(const char* item) {
    erp::TItemsGoodsData goods;
    goods.Item = item;
    goods.LotManaged = true;
    InsertRecord(goods);
}

// The item's excise: 0.30 inland duty, 0.05 mark state, 0.02 Conai and 0.01 transport a unit.
inline void Excise(const char* item) {
    cratestables::TAccisaArticolo excise;
    excise.Item = item;
    excise.IsInlandDuty = true;
    excise.InlandDutyAmount = 0.30;
    excise.MarkState = 0.05;
    excise.Conai = 0.02;
    excise.Transport = 0.01;
    InsertRecord(excise);
}

// The parameters row, its rebuild flag set: RESO takes containers back into VUOTI.
inline void Parameters(bool baseUoMMoviment) {
    hubtables::TCalicoreDefault params;
    params.Default_Id = 1;
    params.RicostruzioneVuoti = true;
    params.ReturnEmpty = "RESO";
    params.EmptyStorage = "VUOTI";
    params.BaseUoMMoviment = baseUoMMoviment;
    InsertRecord(params);
}

}  // namespace emptiestest

// A test of the grid `TGrid` on a company with the modules up to `library`, on 10 March 2026.
template <class TGrid>
class EmptiesGridFixture : public ::testing::Test {
protected:
    using Grid = TGrid;
    using Row = hubtables::TGrigliaVuotiDetail;

    explicit EmptiesGridFixture(const char* library) : company(library) {}

    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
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

    std::vector<std::vector<DbValue>> Query(const std::string& sql) {
        return company.GetConnection().Query(sql);
    }
    void SetParameter(const std::string& column, const DbValue& value) {
        company.GetConnection().Execute("UPDATE QV_SaleDefault SET " + column + " = ?", {value});
    }
    static void Insert(const SqlRecord& record) { InsertRecord(record); }

    ModulesCompany company;
};
