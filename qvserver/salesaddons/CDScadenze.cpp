/*
 * Flags payment instalments as typed by hand and has their total compared with the payable on
 * save. An edit of an amount or a due date reaches OnTotaleRataChanged, which flags the add-on of
 * the current row unless deposits are disabled; RateManuali and SetRateManuali read and write the
 * same flag across the schedule. OnAttachData has to run first, since it sets the document
 * pointer, which the schedule methods test for null before use.
 */
#include "qvserver/salesaddons/CDScadenze.h"

#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "erp/sales/TSaleDocSummary.h"
#include "qvserver/components/TypedInstalments.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "qvserver/dbl/TSaleDocPymtSchedAddOn.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbgenlib/WinDefs.h"

namespace hubsaleshooks {

IMPLEMENT_DYNCREATE(CDScadenze, CClientDoc)

CDScadenze::CDScadenze() {
    SetMsgRoutingMode(ROUTE_BEFORE_DOCUMENT);
    BeginMessageMap()
        .Control(EN_VALUE_CHANGED, IDC_PYMTSCHED_AMOUNT, [this] { OnTotaleRataChanged(); })
        .Control(EN_VALUE_CHANGED, IDC_PYMTSCHED_DUE_DATE, [this] { OnTotaleRataChanged(); });
}

bool CDScadenze::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf((erp::DSaleDoc::GetThisClass())),
              "m_pServerDocument->IsKindOf((DSaleDoc::GetThisClass()))");
    m_pSaleDoc = dynamic_cast<erp::DSaleDoc*>(m_pServerDocument);
    TB_ASSERT(m_pSaleDoc, "m_pMasterDoc");
    return true;
}

bool CDScadenze::OnOkTransaction() {
    const erp::DBTSaleDocPymtSched* schedule = m_pSaleDoc ? m_pSaleDoc->GetPymtSchedDBT() : nullptr;
    const erp::TSaleDocSummary* summary = m_pSaleDoc ? m_pSaleDoc->GetSummary() : nullptr;
    if (!schedule || !summary) return true;
    // Rows of 40, 35 and 25 give Check a count of 3 and a total of 100 to hold against
    // PayableAmount. What it finds goes to the document's messages; the method returns true either
    // way.
    double instalments = 0;
    for (int i = 0; i < schedule->GetSize(); ++i)
        if (const erp::TSaleDocPymtSched* instalment = schedule->GetInstalment(i))
            instalments += instalment->Amount;
    hubparts::TypedInstalments::Check(schedule->GetSize(), instalments, summary->PayableAmount,
                                      *m_pSaleDoc->GetMessages());
    return true;
}

hubtables::TSaleDocPymtSchedAddOn* CDScadenze::AddOnOf(erp::TSaleDocPymtSched* instalment) {
    return instalment ? AddOnFieldsOf<hubtables::TSaleDocPymtSchedAddOn>(instalment) : nullptr;
}

bool CDScadenze::RateManuali() const {
    const erp::DBTSaleDocPymtSched* schedule = m_pSaleDoc ? m_pSaleDoc->GetPymtSchedDBT() : nullptr;
    if (!schedule) return false;
    for (int i = 0; i < schedule->GetSize(); ++i) {
        const hubtables::TSaleDocPymtSchedAddOn* addOn = AddOnOf(schedule->GetInstalment(i));
        if (addOn && addOn->QV_Manuale) return true;
    }
    return false;
}

// One value for the whole schedule: false clears each mark. On a schedule without rows, true has
// nowhere to be kept and RateManuali still answers false.
void CDScadenze::SetRateManuali(bool value) {
    erp::DBTSaleDocPymtSched* schedule = m_pSaleDoc ? m_pSaleDoc->GetPymtSchedDBT() : nullptr;
    if (!schedule) return;
    for (int i = 0; i < schedule->GetSize(); ++i)
        if (hubtables::TSaleDocPymtSchedAddOn* addOn = AddOnOf(schedule->GetInstalment(i)))
            addOn->QV_Manuale = value;
}

bool CDScadenze::IsDepositDisabled() const {
    hubtables::TRCalicoreDefault parameters(m_pServerDocument);
    // Without a parameter record deposits count as disabled, so edits leave the rows unflagged.
    if (parameters.FindRecord() != TableReader::FOUND) return true;
    return parameters.GetRecord()->DisableDeposit;
}

void CDScadenze::OnTotaleRataChanged() {
    if (!m_pSaleDoc || IsDepositDisabled()) return;
    erp::DBTSaleDocPymtSched* schedule = m_pSaleDoc->GetPymtSchedDBT();
    auto* instalment =
        schedule ? dynamic_cast<erp::TSaleDocPymtSched*>(schedule->GetCurrentRow()) : nullptr;
    // Only the current row is flagged, which is enough for RateManuali to answer true.
    hubtables::TSaleDocPymtSchedAddOn* addOn = AddOnOf(instalment);
    if (!addOn) return;
    addOn->QV_Manuale = true;
    m_pSaleDoc->UpdateDataView();
}

}  // namespace hubsaleshooks
