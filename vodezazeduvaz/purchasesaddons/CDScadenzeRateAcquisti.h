#pragma once
// Marks the instalments of a purchase invoice's or credit note's payment schedule that the
// user changed by hand, so that the deposit handling leaves a schedule the user has set.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class CDPurchaseDocPymtSched;
class DPurchaseDoc;
}  // namespace erp

namespace cratespurchaseshooks {

class TB_EXPORT CDScadenzeRateAcquisti : public CClientDoc {
    DECLARE_DYNCREATE(CDScadenzeRateAcquisti)
public:
    CDScadenzeRateAcquisti();
    ~CDScadenzeRateAcquisti() override;

    bool OnAttachData() override;

    // Every instalment marked as typed by hand, or as automatic.
    void SetRateManuali(bool manual);
    // At least one instalment was typed by hand; false without instalments.
    bool RateManuali() const;
    void OnInstallmentTotChanged();

private:
    erp::CDPurchaseDocPymtSched* GetPymtSched() const;

    erp::DPurchaseDoc* m_pMasterDoc = nullptr;
};

}  // namespace cratespurchaseshooks
