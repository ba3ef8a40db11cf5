// Weights of delivery-note and accompanying-invoice lines, calculated before the save.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "WeightCases.h"
#include "erp/core/TCustSupp.h"
#include "erp/sales/ADMSaleDocObj.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDoc.h"
#include "erp/sales/TSaleDocDetail.h"
#include "qvserver/dbl/TSaleDocDetailAddOn.h"
#include "roviradavorov/salesaddons/CDCalculateWeight.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CTbCommandManager.h"
#include "testing/ModulesCompany.h"

namespace {

using weightcases::Cases;
using weightcases::WeightCase;

class CDCalculateWeightTest : public ::testing::Test {
protected:
    void SetUp() override {
        AfxSetApplicationDate(DataDate(10, 3, 2026));
        weightcases::MasterData();
        erp::TCustSupp customer;
        customer.CustSupp = "C1";
        customer.CompanyName = "Bar";
        weightcases::Insert(customer);
        ApplicationContext::Get().ClearAssertionReports();
    }
    void TearDown() override {
        AfxGetTbCmdManager()->CloseAllDocuments();
        AfxSetApplicationDate(DataDate::Today());
        EXPECT_TRUE(ApplicationContext::Get().GetAssertionReports().empty());
    }
    // Saves a document of `ns` with a line of the case; false when the save failed.
    bool Save(const char* ns, const WeightCase& c) {
        company.GetConnection().Execute(
            "UPDATE QV_SaleDefault SET PalletManagement = ?, IsPalletWeight = ?",
            {static_cast<long long>(c.palletWeights), static_cast<long long>(c.palletWeights)});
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
        line->NetWeight = 1;
        line->GrossWeight = 2;
        line->GrossVolume = 3;
        auto* extra = dynamic_cast<hubtables::TSaleDocDetailAddOn*>(
            line->GetAddOnFields(RUNTIME_CLASS(hubtables::TSaleDocDetailAddOn)));
        if (!extra) return false;
        extra->Pallet = c.pallet;
        extra->PalletNo = c.pallets;
        const bool saved = document->ADMSaveDocument();
        EXPECT_TRUE(saved) << document->GetMessages()->ToString();
        AfxGetTbCmdManager()->CloseADMDocument(adm);
        return saved;
    }
    std::vector<DbValue> LastLine() {
        return company.GetConnection().Query(
            "SELECT NetWeight, GrossWeight, GrossVolume FROM ERP_SaleDocDetail "
            "ORDER BY SaleDocId DESC LIMIT 1")[0];
    }

    ModulesCompany company{"HaulSalesHooks"};
};

TEST_F(CDCalculateWeightTest, DeliveryNotesAndAccompanyingInvoicesWeighTheirLinesWhenSaved) {
    for (const char* ns : {"ERP.Sales.Documents.DeliveryNotes", "ERP.Sales.Documents.AccInvoice"}) {
        for (const WeightCase& c : Cases()) {
            ASSERT_TRUE(Save(ns, c)) << ns << ": " << c.name;
            const auto weights = LastLine();
            EXPECT_NEAR(std::get<double>(weights[0]), c.net, 1e-9) << ns << ": " << c.name;
            EXPECT_NEAR(std::get<double>(weights[1]), c.gross, 1e-9) << ns << ": " << c.name;
            EXPECT_NEAR(std::get<double>(weights[2]), c.volume, 1e-9) << ns << ": " << c.name;
        }
    }
}

TEST_F(CDCalculateWeightTest, OtherSalesDocumentsKeepTheirLinesWeights) {
    ASSERT_TRUE(Save("ERP.Sales.Documents.Invoice", Cases().front()));
    EXPECT_EQ(LastLine(), (std::vector<DbValue>{1.0, 2.0, 3.0}));
    ADMObj* adm = AfxGetTbCmdManager()->RunADMDocument(
        erp::ADMSaleDocObj::admADMSaleDocObj, "BackGround", "ERP.Sales.Documents.DeliveryNotes");
    ASSERT_NE(adm, nullptr);
    EXPECT_NE(adm->GetDocument()->GetClientDoc(RUNTIME_CLASS(haulsaleshooks::CDCalculateWeight)),
              nullptr);
}

}  // namespace
