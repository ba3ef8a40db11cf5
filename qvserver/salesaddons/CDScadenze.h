#pragma once
// Marks the instalments of an invoice's payment schedule that the user changed by hand, so
// that the deposit handling leaves a schedule the user has set; a save warns when the schedule
// kept no longer pays the document.
#include "tbgeneric/Export.h"
#include "tbges/CClientDoc.h"

namespace erp {
class DSaleDoc;
class TSaleDocPymtSched;
}  // namespace erp
namespace hubtables {
class TSaleDocPymtSchedAddOn;
}

namespace hubsaleshooks {

// The instalment amount and due date controls of the host's schedule.
constexpr UINT IDC_PYMTSCHED_AMOUNT = 16640;
constexpr UINT IDC_PYMTSCHED_DUE_DATE = 16632;

class TB_EXPORT CDScadenze : public CClientDoc {
    DECLARE_DYNCREATE(CDScadenze)
public:
    CDScadenze();

    bool OnAttachData() override;
    // After the document's own step, which takes the totals and the schedule it derives: a
    // typed schedule that no longer pays the payable is kept, and the save says so.
    bool OnOkTransaction() override;

    // At least one instalment was set by hand.
    bool RateManuali() const;
    void SetRateManuali(bool value);
    void OnTotaleRataChanged();

private:
    static hubtables::TSaleDocPymtSchedAddOn* AddOnOf(erp::TSaleDocPymtSched* instalment);
    bool IsDepositDisabled() const;

    erp::DSaleDoc* m_pSaleDoc = nullptr;
};

}  // namespace hubsaleshooks
