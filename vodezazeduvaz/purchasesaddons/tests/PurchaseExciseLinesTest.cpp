// The purchase documents' excise lines: built again from the document lines before each
// save, one per excisable item, and kept as they are once entered in the excise register.
#include <string>
#include <vector>

#include "erp/items/TItem.h"
#include "tbgenlib/MessageBoxScript.h"
#include "vodezazeduvaz/dbl/TAccisaArticolo.h"
#include "vodezazeduvaz/dbl/TAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/CDPurchaseAccisa.h"
#include "vodezazeduvaz/purchasesaddons/DBTAccisaDocumenti.h"
#include "vodezazeduvaz/purchasesaddons/tests/PurchaseGridFixture.h"

namespace {

using cratespurchaseshooks::CDPurchaseAccisa;
using cratestables::TAccisaDocumenti;

TEST(WholeHectoDegreesTest, HalvesGoDownAndMoreThanHalfGoesUp) {
    const struct {
        double value, whole;
    } cases[] = {
        {39.5, 39}, {39.5 + 1e-7, 39}, {39.5 + 1e-3, 40}, {39.4, 39},
        {39.6, 40}, {40, 40},          {0.5, 0},          {0, 0},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(CDPurchaseAccisa::WholeTotHL(c.value), c.whole) << c.value;
}

// BEER is excised by degrees Plato: 12 degrees, 0.33 hectolitres a case, 2.00 a degree.
class PurchaseExciseLinesTest : public PurchaseGridFixture {
protected:
    void SetUp() override {
        PurchaseGridFixture::SetUp();
        cratestables::TAccisaArticolo beer;
        beer.Item = "BEER";
        beer.IsInlandDuty = true;
        beer.InlandDutyType = DataEnum(7004, 1);
        beer.Degree = 12;
        beer.Hectoliters = 0.33;
        beer.IFShare = 2;
        beer.Nomenclature = "2203";
        Insert(beer);
    }
    static CDPurchaseAccisa* ExciseOf(CAbstractFormDoc* document) {
        return dynamic_cast<CDPurchaseAccisa*>(
            document->GetClientDoc(RUNTIME_CLASS(CDPurchaseAccisa)));
    }
    static std::vector<TAccisaDocumenti*> Lines(CDPurchaseAccisa* excise) {
        std::vector<TAccisaDocumenti*> lines;
        for (int i = 0; i < excise->m_pDBTAccisaDocumenti->GetSize(); ++i)
            lines.push_back(excise->m_pDBTAccisaDocumenti->GetAccisa(i));
        return lines;
    }
};

TEST_F(PurchaseExciseLinesTest, TwoLinesOfOneItemMakeOneExciseLineStoredWithThePayment) {
    for (const char* ns : {kBillsOfLading, kInvoices, kCreditNotes}) {
        erp::DPurchaseDoc* document = OpenBackGround(ns);
        ASSERT_NE(document, nullptr) << ns;
        ASSERT_NO_FATAL_FAILURE(
            Fill(document, {{"BEER", "CT", 5}, {"CRATE", "NR", 1}, {"BEER", "CT", 5}}));
        ASSERT_NE(ExciseOf(document), nullptr) << ns;
        ASSERT_TRUE(document->ADMSaveDocument()) << ns;
    }
    // 12 x 0.33 x 10 = 39.6 hectolitre-degrees, 40 whole, at 2.00.
    EXPECT_EQ(Query("SELECT Document_Id, Line, Item, Nomenclature, UoM, Qty, GrPlato, TotHL, "
                    "IFShare, InlandDuty FROM QV_InlandDutyDoc ORDER BY Document_Id"),
              (std::vector<std::vector<DbValue>>{
                  {1LL, 1LL, "BEER", "2203", "CT", 10.0, 12.0, 40.0, 2.0, 80.0},
                  {2LL, 1LL, "BEER", "2203", "CT", 10.0, 12.0, 40.0, 2.0, 80.0},
                  {3LL, 1LL, "BEER", "2203", "CT", 10.0, 12.0, 40.0, 2.0, 80.0}}));
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_InlandDutyPayment"),
              (std::vector<std::vector<DbValue>>{{3LL}}));
}

TEST_F(PurchaseExciseLinesTest, ARegisteredLineStaysAndTheUserIsWarnedOnce) {
    const std::string warning = "Attenzione: La riga 1 di Accisa è già inserita nel Registro.";
    MessageBoxScript boxes;
    boxes.Expect(warning);
    auto* document =
        dynamic_cast<erp::DPurchaseDoc*>(manager().RunDocument(kBillsOfLading, "Default"));
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->NewRecord());
    document->GetHeader()->Supplier = "S1";
    AddLine(document, {"BEER", "CT", 5});
    CDPurchaseAccisa* excise = ExciseOf(document);
    excise->AggiornaTeleAccise();
    ASSERT_EQ(Lines(excise).size(), 1U);
    TAccisaDocumenti* registered = Lines(excise)[0];
    registered->RegisterLine = 7;
    registered->TotHL = 41;
    AddLine(document, {"BEER", "CT", 5});
    AddLine(document, {"BEER", "CT", 5});
    excise->AggiornaTeleAccise();
    ASSERT_EQ(Lines(excise).size(), 1U);
    EXPECT_DOUBLE_EQ(Lines(excise)[0]->Qty.GetValue(), 5);
    EXPECT_DOUBLE_EQ(Lines(excise)[0]->TotHL.GetValue(), 41);
    ASSERT_EQ(boxes.GetShown().size(), 1U);
    const std::string& shown = boxes.GetShown()[0];
    EXPECT_NE(shown.find(warning), std::string::npos) << shown;
    EXPECT_EQ(shown.find(warning), shown.rfind(warning)) << shown;
    EXPECT_TRUE(boxes.GetUnused().empty());
    EXPECT_TRUE(excise->GetRegisterMessages().GetMessages().empty());
}

TEST_F(PurchaseExciseLinesTest, UnattendedARegisteredLineStaysWithoutAWord) {
    MessageBoxScript boxes;
    erp::DPurchaseDoc* document = OpenBackGround();
    ASSERT_NO_FATAL_FAILURE(Fill(document, {{"BEER", "CT", 5}}));
    CDPurchaseAccisa* excise = ExciseOf(document);
    excise->AggiornaTeleAccise();
    Lines(excise)[0]->RegisterLine = 3;
    AddLine(document, {"BEER", "CT", 5});
    excise->AggiornaTeleAccise();
    ASSERT_EQ(Lines(excise).size(), 1U);
    EXPECT_DOUBLE_EQ(Lines(excise)[0]->Qty.GetValue(), 5);
    EXPECT_TRUE(boxes.GetShown().empty());
    EXPECT_TRUE(excise->GetRegisterMessages().GetMessages().empty());
}

// The excise service DUTY carries an intra-EU supplier's excise into the document's totals.
class IntraEUExciseTest : public PurchaseExciseLinesTest {
protected:
    void SetUp() override {
        PurchaseExciseLinesTest::SetUp();
        purchasegrid::Supplier("EU", true);
        erp::TItem duty;
        duty.Item = "DUTY";
        duty.Description = "Accisa intracomunitaria";
        duty.IsGood = false;
        Insert(duty);
        SetPurchaseParameter("InlandDutyItem", std::string("DUTY"));
    }
    // A new document of the supplier with 5 cases of BEER: 20 hectolitre-degrees, 40.00.
    erp::DPurchaseDoc* Saved(const char* ns, const char* supplier) {
        erp::DPurchaseDoc* document = OpenBackGround(ns);
        if (!document) return nullptr;
        Fill(document, {{"BEER", "CT", 5}});
        document->GetHeader()->Supplier = supplier;
        return document->ADMSaveDocument() ? document : nullptr;
    }
    std::vector<std::vector<DbValue>> DutyLines() {
        return Query(
            "SELECT PurchaseDocId, Item, Qty, UnitValue, LineType FROM "
            "ERP_PurchaseDocDetail WHERE Item = 'DUTY' ORDER BY PurchaseDocId");
    }
};

TEST_F(IntraEUExciseTest, AnInvoiceOfAnIntraEUSupplierCarriesTheExciseTotalOnce) {
    erp::DPurchaseDoc* invoice = Saved(kInvoices, "EU");
    ASSERT_NE(invoice, nullptr);
    const DbValue service = static_cast<long long>(erp::enums::SaleLineService);
    EXPECT_EQ(DutyLines(), (std::vector<std::vector<DbValue>>{{1LL, "DUTY", 1.0, 40.0, service}}));
    // Saved again: the total line is put back, not added twice.
    ASSERT_TRUE(invoice->ADMEditDocument());
    ASSERT_TRUE(invoice->ADMSaveDocument());
    EXPECT_EQ(DutyLines(), (std::vector<std::vector<DbValue>>{{1LL, "DUTY", 1.0, 40.0, service}}));
    EXPECT_DOUBLE_EQ(ExciseOf(invoice)->GetTotaleAccisaEU().GetValue(), 40);
}

TEST_F(IntraEUExciseTest, NoTotalLineOnABillOfLadingNorForAnotherSupplier) {
    ASSERT_NE(Saved(kBillsOfLading, "EU"), nullptr);
    ASSERT_NE(Saved(kInvoices, "S1"), nullptr);
    ASSERT_NE(Saved(kCreditNotes, "S1"), nullptr);
    EXPECT_TRUE(DutyLines().empty());
    EXPECT_EQ(Query("SELECT COUNT(*) FROM QV_InlandDutyDoc"),
              (std::vector<std::vector<DbValue>>{{3LL}}));
}

TEST_F(IntraEUExciseTest, WithoutTheServiceInTheParametersTheUserIsTold) {
    SetPurchaseParameter("InlandDutyItem", std::string());
    erp::DPurchaseDoc* credit = OpenBackGround(kCreditNotes);
    ASSERT_NE(credit, nullptr);
    ASSERT_NO_FATAL_FAILURE(Fill(credit, {{"BEER", "CT", 5}}));
    credit->GetHeader()->Supplier = "EU";
    CDPurchaseAccisa* excise = ExciseOf(credit);
    excise->AggiornaTeleAccise();
    excise->AggiungiTotaleAccisaEU();
    EXPECT_EQ(credit->GetLinesDBT()->GetSize(), 1);
    const std::string messages = credit->GetMessages()->ToString();
    EXPECT_NE(messages.find(CDPurchaseAccisa::kNoExciseService), std::string::npos) << messages;
    EXPECT_NE(messages.find(CDPurchaseAccisa::kNoExciseInTotals), std::string::npos) << messages;
}

}  // namespace
