#pragma once
// Marks the instalments of a purchase invoice's or credit note's payment schedule that the
// user changed by hand, so that the deposit handling leaves a schedule the user has set; and,
// last of the save's steps, brings an automatic schedule in line with the amount to pay and
// warns when a typed one, kept, no longer pays it.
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
    bool OnPrepareAuxData() override;
    // After every step that sets the lines' amounts and the document's totals.
    bool OnOkTransaction() override;

    // Every instalment marked as typed by hand, or as automatic.
    void SetRateManuali(bool manual);
    // At least one instalment was typed by hand; false without instalments.
    bool RateManuali() const;
    void OnInstallmentTotChanged();
    // The instalments' amounts and taxable amounts shared out again from the document's totals
    // as they stand, and their due dates when `dueDates`.
    void RicalcolaScadenze(bool dueDates);

private:
    erp::CDPurchaseDocPymtSched* GetPymtSched() const;
    // The document's date is not the one it was read with.
    bool DateMoved() const;

    erp::DPurchaseDoc* m_pMasterDoc = nullptr;
    // An instalment typed by hand that could not be marked (deposits off), since the document
    // was read or at an earlier save: the save keeps what was typed all the same.
    bool m_bTypedUnmarked = false;
};

}  // namespace cratespurchaseshooks
