// Weights of delivery-note and accompanying-invoice lines, calculated before the save.
#include <gtest/gtest.h>

#include "WeightCases.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "roviradavorov/salesaddons/CDCalculateWeight.h"

namespace {

using weightcases::Cases;
using weightcases::WeightCase;

// Sorting by SaleDocId downwards puts the highest id first, so row 0 is the line of the newest
// document as long as ids grow from save to save. Save adds a single line per document, so no
// further sort key is needed.
constexpr const char* kLastLine =
    "SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleDocDetail ORDER BY SaleDocId DESC";

class CDCalculateWeightTest : public weightcases::WeightsFixture {
protected:
    // The named library is the one that holds the hook under test; the fixture builds the company
    // with it before each test.
    CDCalculateWeightTest() : WeightsFixture("HaulSalesHooks") {}

    // Saves a document of `ns` with a line of the case; false when the save failed.
    bool Save(const char* ns, const WeightCase& c) {
        // The pallet parameters are written before the document is opened, so the whole run of the
        // document sees the values of this case.
        SetPalletWeights(c.palletWeights);
        ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(erp::ADMSaleDocObj::admADMSaleDocObj,
                                                           "BackGround", ns);
        auto* document = adm ? dynamic_cast<erp::DSaleDoc*>(adm->GetDocument()) : nullptr;
        if (!document || !document->ADMNewDocument()) return false;
        document->GetHeader()->CustSupp = "C1";
        document->DoCustomerChanged();
        erp::TSaleDocDetail* line = document->AddaLine();
        line->Item = "BEER";
        line->Qty = 12;
        document->DoItemChanged(line);
        line->PacksUoM = c.packsUoM;
        line->Packs = c.packs;
        // The packs and these weights are assigned after DoItemChanged, so nothing it fills in can
        // replace them. The values 1, 2 and 3 act as markers: a case that must not be calculated
        // expects them back, and "unit without volume" expects 50 and 60 but still 3 for the
        // volume.
        line->NetWeight = 1;
        line->GrossWeight = 2;
        line->GrossVolume = 3;
        auto* extra = AddOnFieldsOf<hubtables::TSaleDocDetailAddOn>(line);
        // This return leaves the document open; TearDown closes whatever is still running.
        if (!extra) return false;
        extra->Pallet = c.pallet;
        extra->PalletNo = c.pallets;
        const bool saved = document->ADMSaveDocument();
        // EXPECT is used because an ASSERT cannot return from a function with a result, and the
        // document still has to be closed after a failed save.
        EXPECT_TRUE(saved) << document->GetMessages()->ToString();
        AfxGetTbCmdManager()->CloseADMDocument(adm);
        return saved;
    }
};

TEST_F(CDCalculateWeightTest, DeliveryNotesAndAccompanyingInvoicesWeighTheirLinesWhenSaved) {
    for (const char* ns : {"ERP.Sales.Documents.DeliveryNotes", "ERP.Sales.Documents.AccInvoice"}) {
        // With pallet weights on, 2 pallets PAL give 2 * 800 = 1600 net; the same line with them
        // off falls back to its packs, 10 * 9 = 90.
        for (const WeightCase& c : Cases()) {
            ASSERT_TRUE(Save(ns, c)) << ns << ": " << c.name;
            ExpectWeights(kLastLine, c);
        }
    }
}

TEST_F(CDCalculateWeightTest, OtherSalesDocumentsKeepTheirLinesWeights) {
    // The first case would give 90, 100 and 0.15 on a delivery note, so finding 1, 2 and 3 shows
    // that an invoice is left alone.
    ASSERT_TRUE(Save("ERP.Sales.Documents.Invoice", Cases().front()));
    EXPECT_EQ(company.GetConnection().Query(kLastLine).at(0),
              (std::vector<DbValue>{1.0, 2.0, 3.0}));
    // Counter-check: the same company does attach the hook to delivery notes, so the untouched
    // invoice is not explained by a library that failed to load.
    ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
        erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround", "ERP.Sales.Documents.DeliveryNotes");
    ASSERT_NE(adm, nullptr);
    EXPECT_NE(adm->GetDocument()->GetClientDoc(RUNTIME_CLASS(haulsaleshooks::CDCalculateWeight)),
              nullptr);
}

}  // namespace
