// Whether a purchase invoice's instalments were typed by hand, as its deposit handling asks.
#include "PurchaseGridFixture.h"
#include "erp/purchases/CDPurchaseDocPymtSched.h"
#include "erp/purchases/DBTPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "vodezazeduvaz/dbl/TPurchaseDocPymtSchedAddOn.h"
#include "vodezazeduvaz/purchasesaddons/CDScadenzeRateAcquisti.h"

namespace {

using cratespurchaseshooks::CDScadenzeRateAcquisti;

// Checks that an invoice counts as having hand-typed instalments as soon as one instalment row is
// flagged. The answer is read from the rows of the payment schedule, which one client document
// owns, while another client document asks and sets it, so both are taken from the same open
// invoice.
class ScadenzeRateAcquistiTest : public PurchaseGridFixture {};

TEST_F(ScadenzeRateAcquistiTest, RateManualiSaysWhetherAnyInstalmentWasTypedByHand) {
    erp::DPurchaseDoc* document = OpenBackGround(kInvoices);
    ASSERT_NE(document, nullptr);
    ASSERT_TRUE(document->ADMNewDocument());
    auto* manual = dynamic_cast<CDScadenzeRateAcquisti*>(
        document->GetClientDoc(RUNTIME_CLASS(CDScadenzeRateAcquisti)));
    auto* pymtSched = dynamic_cast<erp::CDPurchaseDocPymtSched*>(
        document->GetClientDoc(RUNTIME_CLASS(erp::CDPurchaseDocPymtSched)));
    ASSERT_NE(manual, nullptr);
    ASSERT_NE(pymtSched, nullptr);
    // No instalments: nothing typed.
    EXPECT_FALSE(manual->RateManuali());
    // With no rows to mark, the setting leaves no trace and is not remembered for instalments
    // added later.
    manual->SetRateManuali(true);
    EXPECT_FALSE(manual->RateManuali());

    erp::DBTPurchaseDocPymtSched* schedule = pymtSched->GetPymtSchedDBT();
    for (int i = 0; i < 2; ++i) ASSERT_NE(schedule->AddRecord(), nullptr);
    EXPECT_FALSE(manual->RateManuali());
    // Only the second of the two rows is flagged, so looking at the first alone would not be
    // enough.
    AddOnFieldsOf<cratestables::TPurchaseDocPymtSchedAddOn>(schedule->GetInstalment(1))
        ->QV_Manuale = true;
    EXPECT_TRUE(manual->RateManuali());
    manual->SetRateManuali(false);
    EXPECT_FALSE(manual->RateManuali());
    // Setting goes to every instalment, not just to one, although one would already make the
    // answer true.
    manual->SetRateManuali(true);
    for (int i = 0; i < 2; ++i)
        EXPECT_TRUE(
            AddOnFieldsOf<cratestables::TPurchaseDocPymtSchedAddOn>(schedule->GetInstalment(i))
                ->QV_Manuale);
}

}  // namespace
