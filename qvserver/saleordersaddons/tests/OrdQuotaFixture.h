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
#include "qvserver/components/CDOrdQuotaGrigliaVuoti.h"
#include "qvserver/components/DBTRigheVuoti.h"
#include "qvserver/dbl/TAddOnUoMDerivate.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TGrigliaVuotiDetail.h"
#include "qvserver/dbl/TSaleLineAddOn.h"
#include "qvserver/dbl/TVuoti.h"
#include "qvserver/testing/EmptiesGridFixture.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tbges/CTbCommandManager.h"
#include "tboledb/SqlTable.h"
#include "testing/TestRecords.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"

class OrdQuotaFixture : public EmptiesGridFixture<hubparts::CDOrdQuotaGrigliaVuoti> {
protected:
    static constexpr const char* kSaleOrders = "ERP.Sales.Documents.SaleOrder";
    static constexpr const char* kCustQuotas = "ERP.Sales.Documents.CustQuota";
    static constexpr const char* kDeliveryNotes = "ERP.Sales.Documents.DeliveryNotes";

    explicit OrdQuotaFixture(const char* library) : EmptiesGridFixture(library) {}

    void SetUp() override {
        EmptiesGridFixture::SetUp();
        using namespace emptiestest;
        Parameters(true);
        Container("CRATE", {1.50}, kPrice);
        Container("KEG", {10.00}, kPrice);
        Container("PALLET", {0.00}, kPrice);
        Item("NOTEMPTY", "NR", kPrice);
        Item("BEER", "PZ", kPrice);
        Item("RESO", "PZ", kPrice);
        Unit("BEER", "CT", "CRATE", 0);
        Unit("BEER", "KG", "KEG", 0);
        Unit("BEER", "PAL", "PALLET", 3);
        Unit("BEER", "BAD", "NOTEMPTY", 3);
        Customer("C1");
        Customer("P9");
    }

    static hubtables::TSaleLineAddOn* AddOnOf(SqlRecord* line) {
        for (const auto& set : line->GetAddOnFieldsList())
            if (auto* addOn = dynamic_cast<hubtables::TSaleLineAddOn*>(set.get())) return addOn;
        return nullptr;
    }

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

private:
    // The items' base price.
    static constexpr double kPrice = 2.0;
};
