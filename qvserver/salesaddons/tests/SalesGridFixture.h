#pragma once
// A company with the libraries up to the sales hooks, a parameters row whose rebuild flag is
// set and whose empties move by the line's unit of measure, and a few containers: CRATE
// (deposit 1.50), KEG (deposit 10), PALLET, the bill MIX (2 CRATE and 1 KEG) and NOTEMPTY, an
// item that is no container. BEER is sold in PZ, in cases CT (a CRATE each), in kegs KG (a
// KEG each), in MIX (the bill), on pallets PAL (a PALLET each, 40 cases a pallet) and on
// pallets BAD (a NOTEMPTY each); RESO is the item that takes containers back. Customer C1 has
// the branches B1 (its empties in storage FIL1) and B2 (no storage of its own); the empties are
// kept in storage VUOTI; goods are sold under the reason VEN. Every message box must be
// answered.
#include <gmock/gmock.h>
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
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TSediCustomerAddOn.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/salesaddons/CDSalesGrigliaVuoti.h"
#include "qvserver/testing/EmptiesGridFixture.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/TestRecords.h"

class SalesGridFixture : public EmptiesGridFixture<hubsaleshooks::CDSalesGrigliaVuoti> {
public:
    struct Line {
        const char* item;
        const char* uom;
        double qty;
        const char* packsUoM = "";
        double packs = 0;
        const char* pallet = "";
        double palletNo = 0;
        std::int32_t refDocId = 0;
        int refLine = 0;
    };

protected:
    SalesGridFixture() : EmptiesGridFixture("HubSalesHooks") {}

    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
    static constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
    static constexpr const char* kAccInvoices = "ERP.Sales.Documents.AccInvoice";
    static constexpr const char* kReceipts = "ERP.Sales.Documents.Receipt";
    static constexpr const char* kCreditNotes = "ERP.Sales.Documents.CreditNote";
    static constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";
    static constexpr const char* kSaleOrders = "ERP.Sales.Documents.SaleOrder";

    void SetUp() override {
        EmptiesGridFixture::SetUp();
        using namespace emptiestest;
        for (const char* code : {"VUOTI", "FIL1"}) {
            erp::TStorages storage;
            storage.Storage = code;
            Insert(storage);
        }
        erp::TInventoryReasons sale;
        sale.Reason = "VEN";
        Insert(sale);
        Parameters(true);
        Container("CRATE", {1.50}, kPrice);
        Container("KEG", {10.00}, kPrice);
        Container("PALLET", {0.00}, kPrice);
        Item("NOTEMPTY", "NR", kPrice);
        Bill("MIX", {{"CRATE", 2}, {"KEG", 1}});
        Item("BEER", "PZ", kPrice);
        Item("RESO", "PZ", kPrice);
        Unit("BEER", "CT", "CRATE", 0);
        Unit("BEER", "KG", "KEG", 0);
        Unit("BEER", "MIX", "MIX", 0);
        Unit("BEER", "PAL", "PALLET", 40);
        Unit("BEER", "BAD", "NOTEMPTY", 40);
        Unit("BEER", "EMPTYPAL", "PALLET", 0);
        Unit("RESO", "CT", "CRATE", 0);
        Customer("C1");
        Branch("C1", "B1", "FIL1");
        Branch("C1", "B2", "");
    }

    // A sales document run without a window.
    erp::DSaleDoc* OpenBackGround(const std::string& ns = kDeliveryNotes) {
        ADMObj* adm =
            manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround", ns);
        return adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
    }
    // A new document of customer C1 with the lines given, their units set after pricing.
    static void Fill(erp::DSaleDoc* document, const std::vector<Line>& lines,
                     const std::string& customer = "C1") {
        ASSERT_TRUE(document->ADMNewDocument());
        document->GetHeader()->DocumentDate = DataDate(10, 3, 2026);
        document->GetHeader()->CustSupp = customer;
        document->DoCustomerChanged();
        for (const Line& l : lines) AddLine(document, l);
    }
    static erp::TSaleDocDetail* AddLine(erp::DSaleDoc* document, const Line& l) {
        erp::TSaleDocDetail* line = document->AddaLine();
        line->Item = l.item;
        line->Qty = l.qty;
        document->DoItemChanged(line);
        line->UoM = l.uom;
        line->PacksUoM = l.packsUoM;
        line->Packs = l.packs;
        line->ReferenceDocId = l.refDocId;
        line->ReferenceLine = l.refLine;
        hubtables::TSaleDocDetailAddOn* addOn = AddOnOf(line);
        addOn->Pallet = l.pallet;
        addOn->PalletNo = l.palletNo;
        return line;
    }
    static hubtables::TSaleDocDetailAddOn* AddOnOf(erp::TSaleDocDetail* line) {
        return AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line);
    }

    // The empties posted after each save: delivered under CONS, one-way under PERD (both
    // raise the phase-1 storage's received quantity), returned under RESI (raises its issued
    // quantity), so a customer's balance moves with his documents.
    void PostEmpties() {
        const struct {
            const char* reason;
            const char* parameter;
            bool issued;
        } reasons[] = {{"CONS", "DeliveryReason", false},
                       {"RESI", "ReturnReason", true},
                       {"PERD", "OneWayReason", false}};
        for (const auto& r : reasons) {
            erp::TInventoryReasons reason;
            reason.Reason = r.reason;
            (r.issued ? reason.Phase1IssuedAction : reason.Phase1ReceivedAction) =
                erp::enums::InventoryActionIncrease;
            Insert(reason);
            SetParameter(r.parameter, std::string(r.reason));
        }
        for (const char* context : {"ContextDelivery", "ContextReturn", "ContextOneWay"})
            SetParameter(context, "1");
    }
    // Saves a delivery note of `cases` cases of BEER (a CRATE each) to C1, as a user builds
    // the customer's balance; the empties must be posted (PostEmpties).
    void DeliverCrates(double cases) {
        ADMObj* adm = manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround",
                                               kDeliveryNotes);
        auto* delivery = adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
        ASSERT_NE(delivery, nullptr);
        Fill(delivery, {{"BEER", "CT", cases}});
        delivery->GetHeader()->InventoryReason = "VEN";
        ASSERT_TRUE(delivery->ADMSaveDocument()) << delivery->GetMessages()->ToString();
        manager().CloseAllDocuments();
    }

    // The inventory entries the empties posted: the host posts a document's goods under the
    // document's own reason, VEN, beside them.
    long long EmptiesEntries() {
        return std::get<long long>(
            Query("SELECT COUNT(*) FROM ERP_InventoryEntries WHERE Reason <> 'VEN'")[0][0]);
    }

    // More master data for a test of its own.
    static void AddItem(const char* code, const char* uom) { emptiestest::Item(code, uom, kPrice); }
    static void AddUnit(const char* item, const char* uom, const char* container,
                        bool pallet = false) {
        emptiestest::Unit(item, uom, container, 0, pallet);
    }
    static void AddOneWayContainer(const char* code, double deposit) {
        emptiestest::Container(code, {deposit, 0.0, true, false}, kPrice);
    }

private:
    // The items' base price.
    static constexpr double kPrice = 2.0;
};
