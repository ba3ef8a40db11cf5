#pragma once
// A company with the libraries up to HubParts, the test sales grid attached to the host's
// sales documents, a parameters row whose rebuild flag is set and whose lines' units move the
// empties, and a few containers (each, in its own unit NR, stands for itself): CRATE
// (deposit 1.50, market 0.50, deposited), KEG (deposit 10, market 4), the one-way ONEWAY
// (deposit 10, market 5), the PALLET and the bill MIX (2 CRATE and 1 KEG, with values of its
// own). BEER is sold in PZ, in cases CT (a CRATE each), in MIX (the bill) and on pallets PAL
// (a PALLET each); RESO is the item that takes containers back. Every message box must be
// answered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "erp/core/TCustSupp.h"
#include "erp/items/TItem.h"
#include "erp/items/TItemsComparableUoM.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DBTSaleDocDetail.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/components/CDGrigliaVuoti.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/components/DBTTestaVuoti.h"
#include "qvserver/components/tests/testgrid/CDTestSalesGrigliaVuoti.h"
#include "qvserver/components/tests/testgrid/TestGridRegistration.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TDistinteVuoti.h"
#include "qvserver/dbl/TDistinteVuotiDetail.h"
#include "qvserver/dbl/TGrigliaVuoti.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/dbl/TVuotiCustomer.h"
#include "qvserver/testing/EmptiesGridFixture.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/TestRecords.h"

class VuotiGridFixture : public EmptiesGridFixture<hubparts::testgrid::CDTestSalesGrigliaVuoti> {
public:
    struct Line {
        const char* item;
        const char* uom;
        double qty;
        std::int32_t refDocId = 0;
        int refLine = 0;
    };

protected:
    VuotiGridFixture() : EmptiesGridFixture("HubParts") {}

    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";
    static constexpr const char* kInvoices = "ERP.Sales.Documents.Invoice";
    static constexpr const char* kCreditNotes = "ERP.Sales.Documents.CreditNote";
    static constexpr const char* kReturns = "ERP.Sales.Documents.ReturnsFromCustomer";

    void SetUp() override {
        EmptiesGridFixture::SetUp();
        using namespace emptiestest;
        Parameters(true);
        Container("CRATE", {1.50, 0.50, false, true}, kPrice);
        Container("KEG", {10.00, 4.00, false, false}, kPrice);
        Container("ONEWAY", {10.00, 5.00, true, false}, kPrice);
        Container("PALLET", {0.00, 0.00, false, false}, kPrice);
        Bill("MIX", {{"CRATE", 2, 1.00, 0.25}, {"KEG", 1, 8.00, 3.00}});
        // A line of a container in its own unit delivers the container.
        for (const char* container : {"CRATE", "KEG", "ONEWAY"}) Unit(container, "NR", container);
        Item("BEER", "PZ", kPrice);
        Item("RESO", "PZ", kPrice);
        Customer("C1");
        Customer("C2");
        Unit("BEER", "CT", "CRATE");
        Unit("BEER", "MIX", "MIX");
        Unit("BEER", "PAL", "PALLET");
        Unit("RESO", "CT", "CRATE");
        Unit("RESO", "MIX", "MIX");
    }

    // A sales document run without a window.
    erp::DSaleDoc* OpenBackGround(const std::string& ns = kDeliveryNotes) {
        ADMObj* adm =
            manager().RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround", ns);
        return adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
    }
    // A new document for the customer with the lines given, their units set after pricing.
    static void Fill(erp::DSaleDoc* document, const std::string& customer,
                     const std::vector<Line>& lines) {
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
        line->ReferenceDocId = l.refDocId;
        line->ReferenceLine = l.refLine;
        return line;
    }
    static hubtables::TSaleDocDetailAddOn* PalletsOf(erp::TSaleDocDetail* line) {
        return AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line);
    }

    // The columns a rebuild fills on an automatic row.
    static std::vector<const DataObj*> GeneratedCells(const Row& r) {
        return {&r.Empty,           &r.Description,      &r.DepositValue,
                &r.MarketListValue, &r.DepositTaxAmount, &r.MarketListTaxAmount,
                &r.IsDeposit,       &r.IsOneWay};
    }

    long long Count(const std::string& table) {
        return std::get<long long>(Query("SELECT COUNT(*) FROM " + table).at(0).at(0));
    }

    static void CustomerContainer(const char* customer, const char* empty, bool active,
                                  double deposit) {
        hubtables::TVuotiCustomer row;
        row.Customer = customer;
        row.Empty = empty;
        row.IsActiveInfo = active;
        row.DepositValue = deposit;
        row.MarketListValue = 0.75;
        row.IsDeposit = true;
        Insert(row);
    }

    hubparts::testgrid::TestGridRegistration registration;

private:
    // The items' base price.
    static constexpr double kPrice = 1.0;
};
