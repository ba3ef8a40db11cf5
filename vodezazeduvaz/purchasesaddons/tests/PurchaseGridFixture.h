#pragma once
// A company with the libraries up to the purchase hooks, the one-off rebuild of the empties
// recorded, and purchase master data of supplier S1: containers CRATE (deposit 2.00, market
// list 1.00), KEG (deposit 10.00), PALLET (deposit 5.00) and the one-way BOTTLE, the bill MIX
// (6 CRATE and 1 KEG). BEER is bought in PZ, in cases CT of 12 PZ (a CRATE each), in kegs KG (a
// KEG each), in MIX (the bill), on pallets PAL of 10 cases (a PALLET each) and on pallets NOPAL
// of 10 cases that stand for no container; RESO takes containers back. The parameters move the
// empties by the packs' unit and manage pallets; their storage VUOTI and their reasons CARV and
// RESV (moving nothing) are stored.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/core/TCustSupp.h"
#include "erp/core/TStorages.h"
#include "erp/inventory/TInventoryReasons.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemSuppliers.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/purchases/ADMPurchaseDocObj.h"
#include "erp/purchases/DBTPurchaseDocDetail.h"
#include "erp/purchases/DBillOfLading.h"
#include "erp/purchases/DCreditNotes.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/DPurchaseInvoice.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocDetail.h"
#include "qvserver/components/PurchaseGridLine.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/testing/EmptiesGridFixture.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAnagraficaVuotiAcq.h"
#include "vodezazeduvaz/dbl/TAssociazioneVuotiAcq.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvaz.h"
#include "vodezazeduvaz/dbl/TDistinteVodezAzeduvazRighe.h"
#include "vodezazeduvaz/dbl/TGrigliaVuotiAcqDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseDoc.h"
#include "vodezazeduvaz/purchasesaddons/DBTGrigliaVuotiAcqDetail.h"

namespace purchasegrid {

inline void PurchaseEmpty(const char* code, double deposit, double market = 0.0,
                          bool oneWay = false, const char* supplier = "S1") {
    // A supplier's container is the item-supplier row its data go with.
    erp::TItemSuppliers pair;
    pair.Item = code;
    pair.Supplier = supplier;
    InsertRecord(pair);
    cratestables::TAnagraficaVuotiAcq empty;
    empty.IsEmpty = true;
    empty.Empty = code;
    empty.Description = std::string("Container ") + code;
    empty.Supplier = supplier;
    empty.DepositValue = deposit;
    empty.MarketListValue = market;
    empty.IsOneWay = oneWay;
    empty.IsDeposit = true;
    InsertRecord(empty);
}

// One `uom` of BEER is `baseQty` PZ and holds `packsQty` packs.
inline void Unit(const char* item, const char* uom, double baseQty, double packsQty = 0) {
    emptiestest::UnitOfMeasure(uom);
    erp::TItemsComparableUoM unit;
    unit.Item = item;
    unit.ComparableUoM = uom;
    unit.BaseUoMQty = baseQty;
    unit.PacksQty = packsQty;
    InsertRecord(unit);
}

// A unit travelling in the pallet container is a pallet unit the item is received on.
inline void Association(const char* item, const char* uom, const char* empty,
                        const char* supplier = "S1") {
    cratestables::TAssociazioneVuotiAcq row;
    row.Item = item;
    row.Supplier = supplier;
    row.UoM = uom;
    row.Empty = empty;
    row.IsPallet = std::string(empty) == "PALLET";
    InsertRecord(row);
}

inline void Supplier(const char* code, bool intraEU = false) {
    erp::TCustSupp supplier;
    supplier.CustSuppType = DataEnum(erp::enums::CustSuppSupplier);
    supplier.CustSupp = code;
    supplier.CompanyName = std::string("Supplier ") + code;
    if (intraEU) supplier.NationalityClass = DataEnum(erp::enums::SupplierIntraEU);
    InsertRecord(supplier);
}

// An inventory reason with its code alone: it moves nothing.
inline void Reason(const char* code) {
    erp::TInventoryReasons reason;
    reason.Reason = code;
    InsertRecord(reason);
}

inline void CoreParameters(bool rebuildDone) {
    hubtables::TCalicoreDefault core;
    core.Default_Id = 1;
    core.RicostruzioneVuoti = rebuildDone;
    InsertRecord(core);
}
inline void Bill(const char* code, const std::vector<std::pair<const char*, double>>& lines) {
    cratestables::TDistinteVodezAzeduvaz bill;
    bill.EmptyBOM = code;
    bill.Supplier = "S1";
    InsertRecord(bill);
    int n = 0;
    for (const auto& [empty, qty] : lines) {
        cratestables::TDistinteVodezAzeduvazRighe line;
        line.Line = ++n;
        line.EmptyBOM = code;
        line.Empty = empty;
        line.Supplier = "S1";
        line.Qty = qty;
        line.DepositValue = 1.0;
        line.IsDeposit = true;
        InsertRecord(line);
    }
}

// The purchase master data told at the top of this file, with the one-off rebuild of the
// empties recorded.
inline void MasterData() {
    CoreParameters(true);
    erp::TStorages storage;
    storage.Storage = "VUOTI";
    InsertRecord(storage);
    for (const char* code : {"CARV", "RESV"}) Reason(code);
    cratestables::TVodezAzeduvazDefault params;
    params.Default_Id = 1;
    params.PacksUoMMoviment = true;
    params.PalletManagement = true;
    params.ReturnEmpty = "RESO";
    params.EmptyStorage = "VUOTI";
    params.DeliveryReason = "CARV";
    params.ReturnReason = "RESV";
    InsertRecord(params);
    Supplier("S1");
    for (const char* code : {"CRATE", "KEG", "PALLET", "BOTTLE", "BEER", "RESO"})
        emptiestest::Item(code, code == std::string("BEER") ? "PZ" : "NR", 2.0);
    PurchaseEmpty("CRATE", 2.00, 1.00);
    PurchaseEmpty("KEG", 10.00);
    PurchaseEmpty("PALLET", 5.00);
    PurchaseEmpty("BOTTLE", 0.10, 0.50, true);
    Bill("MIX", {{"CRATE", 6}, {"KEG", 1}});
    Unit("BEER", "CT", 12);
    Unit("BEER", "KG", 30);
    Unit("BEER", "MIX", 72);
    Unit("BEER", "PAL", 120, 10);
    Unit("BEER", "NOPAL", 120, 10);
    Unit("RESO", "CT", 1);
    Association("BEER", "CT", "CRATE");
    Association("BEER", "KG", "KEG");
    Association("BEER", "MIX", "MIX");
    Association("BEER", "PAL", "PALLET");
    Association("RESO", "CT", "CRATE");
}

// The line types, and whether the excise pass over a whole document prices them: notes,
// references and descriptive lines carry no goods.
struct ExcisePassCase {
    DWORD lineType;
    bool priced;
};
inline constexpr ExcisePassCase kExcisePassCases[] = {{erp::enums::SaleLineNote, false},
                                                      {erp::enums::SaleLineReference, false},
                                                      {erp::enums::SaleLineService, true},
                                                      {erp::enums::SaleLineGoods, true},
                                                      {erp::enums::SaleLineDescriptive, false}};
// How many times `text` stands in the document's messages.
inline int Occurrences(CAbstractFormDoc* document, const std::string& text) {
    const std::string all = document->GetMessages()->ToString();
    int count = 0;
    for (auto at = all.find(text); at != std::string::npos; at = all.find(text, at + 1)) ++count;
    return count;
}

}  // namespace purchasegrid

class PurchaseGridFixture : public EmptiesGridFixture<cratespurchaseshooks::CDPurchaseDoc> {
public:
    using Row = cratestables::TGrigliaVuotiAcqDetail;
    struct Line {
        const char* item;
        const char* uom;
        double qty;
        const char* packsUoM = "";
        double packs = 0;
        const char* pallet = "";
        double palletNo = 0;
    };

protected:
    PurchaseGridFixture() : EmptiesGridFixture("CratesPurchasesHooks") {}

    static constexpr const char* kBillsOfLading = "ERP.Purchases.Documents.BillOfLading";
    static constexpr const char* kInvoices = "ERP.Purchases.Documents.Invoice";
    static constexpr const char* kCreditNotes = "ERP.Purchases.Documents.CreditNote";

    void SetUp() override {
        EmptiesGridFixture::SetUp();
        purchasegrid::MasterData();
    }

    static void CoreParameters(bool rebuildDone) { purchasegrid::CoreParameters(rebuildDone); }
    static void Bill(const char* code, const std::vector<std::pair<const char*, double>>& lines) {
        purchasegrid::Bill(code, lines);
    }
    // The containers' reason CARV moves the stock; a bill's own reason ACQ moves no goods.
    void ContainerReasons() {
        erp::TInventoryReasons carv;
        carv.Reason = "CARV";
        carv.Phase1ReceivedAction = DataEnum(erp::enums::InventoryActionIncrease);
        StoreReason(carv);
        purchasegrid::Reason("ACQ");
    }
    // `reason` in place of the row of its code the master data stored, if any.
    void StoreReason(const erp::TInventoryReasons& reason) {
        company.GetConnection().Execute("DELETE FROM ERP_InventoryReasons WHERE Reason = ?",
                                        {DbValue(reason.Reason.GetString())});
        InsertRecord(reason);
    }
    void SetPurchaseParameter(const std::string& column, const DbValue& value) {
        company.GetConnection().Execute("UPDATE QV_PurchaseDefault SET " + column + " = ?",
                                        {value});
    }

    erp::DPurchaseDoc* OpenBackGround(const std::string& ns = kBillsOfLading) {
        ADMObj* adm = manager().RunADMDocument(erp::ADMPurchaseDocObj::admADMPurchaseDocObj,
                                               "BackGround", ns);
        return adm ? dynamic_cast<erp::DPurchaseDoc*>(adm->GetDocument()) : nullptr;
    }
    static void Fill(erp::DPurchaseDoc* document, const std::vector<Line>& lines) {
        ASSERT_TRUE(document->ADMNewDocument());
        document->GetHeader()->Supplier = "S1";
        for (const Line& l : lines) AddLine(document, l);
    }
    static erp::TPurchaseDocDetail* AddLine(erp::DPurchaseDoc* document, const Line& l) {
        erp::TPurchaseDocDetail* line = document->AddaLine();
        line->Item = l.item;
        line->UoM = l.uom;
        line->Qty = l.qty;
        line->PacksUoM = l.packsUoM;
        line->Packs = l.packs;
        line->UnitValue = 1.0;
        auto* addOn = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(line);
        addOn->Pallet = l.pallet;
        addOn->PalletNo = l.palletNo;
        return line;
    }
    static std::vector<Row*> GridRows(Grid* grid) {
        std::vector<Row*> rows;
        for (int i = 0; i < grid->GetRowCount(); ++i)
            rows.push_back(grid->GetGrigliaVuotiAcqDetail(i));
        return rows;
    }
    // The grid rebuilt from the lines given, on a new document of `ns`.
    Grid* Rebuilt(const std::vector<Line>& lines, const std::string& ns = kBillsOfLading) {
        erp::DPurchaseDoc* document = OpenBackGround(ns);
        if (!document) return nullptr;
        Fill(document, lines);
        Grid* grid = GridOf(document);
        if (grid) grid->GeneraRigheVuoti();
        return grid;
    }
    static const Row* RowOf(Grid* grid, const char* empty) {
        for (Row* row : GridRows(grid))
            if (row->Empty == DataStr(empty) && row->IsAutomatic) return row;
        return nullptr;
    }
};
