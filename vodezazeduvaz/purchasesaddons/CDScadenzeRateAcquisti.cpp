#include "vodezazeduvaz/purchasesaddons/CDScadenzeRateAcquisti.h"

#include "erp/purchases/CDPurchaseDocPymtSched.h"
#include "erp/purchases/DBTPurchaseDocPymtSched.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "qvserver/components/TypedInstalments.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/DBTMaster.h"
#include "vodezazeduvaz/dbl/TPurchaseDocPymtSchedAddOn.h"
#include "vodezazeduvaz/dbl/TRVodezAzeduvazDefault.h"
#include "vodezazeduvaz/dbl/TVodezAzeduvazDefault.h"

namespace cratespurchaseshooks {

IMPLEMENT_DYNCREATE(CDScadenzeRateAcquisti, CClientDoc)

namespace {
cratestables::TPurchaseDocPymtSchedAddOn* ManualOf(erp::TPurchaseDocPymtSched* instalment) {
    return instalment ? AddOnFieldsOf<cratestables::TPurchaseDocPymtSchedAddOn>(instalment)
                      : nullptr;
}
}  // namespace

CDScadenzeRateAcquisti::CDScadenzeRateAcquisti() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, erp::purchases_ids::IDC_PD_PYMTSCHED_AMOUNT,
                 [this] { OnInstallmentTotChanged(); })
        .Control(EN_VALUE_CHANGED, erp::purchases_ids::IDC_PD_PYMTSCHED_TAXABLE,
                 [this] { OnInstallmentTotChanged(); });
}

CDScadenzeRateAcquisti::~CDScadenzeRateAcquisti() = default;

bool CDScadenzeRateAcquisti::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf((erp::DPurchaseDoc::GetThisClass())),
              "GetMasterDocument()->IsKindOf((DPurchaseDoc::GetThisClass()))");
    m_pMasterDoc = dynamic_cast<erp::DPurchaseDoc*>(m_pServerDocument);
    TB_ASSERT(m_pMasterDoc, "m_pMasterDoc");
    return true;
}

erp::CDPurchaseDocPymtSched* CDScadenzeRateAcquisti::GetPymtSched() const {
    return m_pMasterDoc ? dynamic_cast<erp::CDPurchaseDocPymtSched*>(m_pMasterDoc->GetClientDoc(
                              RUNTIME_CLASS(erp::CDPurchaseDocPymtSched)))
                        : nullptr;
}

void CDScadenzeRateAcquisti::SetRateManuali(bool manual) {
    const erp::CDPurchaseDocPymtSched* pymtSched = GetPymtSched();
    erp::DBTPurchaseDocPymtSched* schedule = pymtSched ? pymtSched->GetPymtSchedDBT() : nullptr;
    if (!schedule) return;
    for (int i = 0; i < schedule->GetSize(); ++i)
        if (cratestables::TPurchaseDocPymtSchedAddOn* addOn = ManualOf(schedule->GetInstalment(i)))
            addOn->QV_Manuale = manual;
}

bool CDScadenzeRateAcquisti::RateManuali() const {
    const erp::CDPurchaseDocPymtSched* pymtSched = GetPymtSched();
    const erp::DBTPurchaseDocPymtSched* schedule =
        pymtSched ? pymtSched->GetPymtSchedDBT() : nullptr;
    if (!schedule) return false;
    for (int i = 0; i < schedule->GetSize(); ++i) {
        const cratestables::TPurchaseDocPymtSchedAddOn* addOn =
            ManualOf(schedule->GetInstalment(i));
        if (addOn && addOn->QV_Manuale) return true;
    }
    return false;
}

// A schedule read with amounts the document's totals do not share out was typed by hand at an
// earlier save, with deposits off and so unmarked: it stays typed.
bool CDScadenzeRateAcquisti::OnPrepareAuxData() {
    const erp::CDPurchaseDocPymtSched* pymtSched = GetPymtSched();
    m_bTypedUnmarked = pymtSched && !pymtSched->IsSharedOut();
    return true;
}

// The deposit lines, the plan's discounts, the intra-EU excise line and the excise in the lines
// all came before, and so did the totals the document takes again in its own step: a schedule
// nobody typed pays what the document is stored with, due from the date it is stored with.
// A typed schedule is kept; one that no longer pays the document is said.
bool CDScadenzeRateAcquisti::OnOkTransaction() {
    if (!RateManuali() && !m_bTypedUnmarked) RicalcolaScadenze(DateMoved());
    const erp::CDPurchaseDocPymtSched* pymtSched = GetPymtSched();
    const erp::DBTPurchaseDocPymtSched* schedule =
        pymtSched ? pymtSched->GetPymtSchedDBT() : nullptr;
    if (!schedule) return true;
    double instalments = 0;
    for (int i = 0; i < schedule->GetSize(); ++i)
        if (const erp::TPurchaseDocPymtSched* instalment = schedule->GetInstalment(i))
            instalments += instalment->Amount;
    hubparts::TypedInstalments::Check(schedule->GetSize(), instalments,
                                      m_pMasterDoc->GetAmountDue(), *m_pMasterDoc->GetMessages());
    return true;
}

bool CDScadenzeRateAcquisti::DateMoved() const {
    const DBTMaster* master = m_pMasterDoc ? m_pMasterDoc->GetMaster() : nullptr;
    const auto* read =
        master ? dynamic_cast<const erp::TPurchaseDoc*>(master->GetOldRecord()) : nullptr;
    const erp::TPurchaseDoc* header = m_pMasterDoc ? m_pMasterDoc->GetHeader() : nullptr;
    return read && header && !read->DocumentDate.IsEmpty() &&
           !(read->DocumentDate == header->DocumentDate);
}

void CDScadenzeRateAcquisti::RicalcolaScadenze(bool dueDates) {
    erp::CDPurchaseDocPymtSched* pymtSched = GetPymtSched();
    if (!pymtSched) return;
    pymtSched->m_bRecalcAmounts = true;
    pymtSched->m_bRecalcTaxable = true;
    pymtSched->m_bRecalcDueDates = pymtSched->m_bRecalcDueDates || dueDates;
    m_pMasterDoc->CalculateTotalAmount();
    pymtSched->OnPymtRecalculation();
}

// With deposits disabled no deposit line ever recalculates the schedule: the instalment is not
// marked, and only this edit keeps it.
void CDScadenzeRateAcquisti::OnInstallmentTotChanged() {
    cratestables::TRVodezAzeduvazDefault parameters(m_pServerDocument);
    if (parameters.FindRecord() != TableReader::FOUND) return;
    if (parameters.GetRecord()->DisableDeposit) {
        m_bTypedUnmarked = true;
        return;
    }
    erp::CDPurchaseDocPymtSched* pymtSched = GetPymtSched();
    erp::DBTPurchaseDocPymtSched* schedule = pymtSched ? pymtSched->GetPymtSchedDBT() : nullptr;
    auto* instalment =
        schedule ? dynamic_cast<erp::TPurchaseDocPymtSched*>(schedule->GetCurrentRow()) : nullptr;
    cratestables::TPurchaseDocPymtSchedAddOn* addOn = ManualOf(instalment);
    if (!addOn) return;
    addOn->QV_Manuale = true;
    pymtSched->m_bRecalcAmounts = false;
    pymtSched->m_bRecalcTaxable = false;
    pymtSched->m_bRecalcDueDates = false;
    m_pMasterDoc->UpdateDataView();
}

}  // namespace cratespurchaseshooks
