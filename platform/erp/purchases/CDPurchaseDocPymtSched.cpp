/*
 * Keeps the instalments of a purchase document in step with its totals. The rows sit in a slave
 * table made on attach, and three flags tell which of their columns are due for recalculation. The
 * recalculation fills those columns from the amount due, the taxable amount and the document's
 * date, then lowers the flags. Shares are worked out in whole cents, and the same share function
 * serves both the filling and the test for typed amounts. At the save a document without
 * instalments gets one.
 */
#include "erp/purchases/CDPurchaseDocPymtSched.h"

#include <cmath>

#include "erp/purchases/CPurchaseDocPymtSchedTabDlg.h"
#include "erp/purchases/DBTPurchaseDocPymtSched.h"
#include "erp/purchases/DPurchaseDoc.h"
#include "erp/purchases/TPurchaseDoc.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseDocSummary.h"

namespace erp {

IMPLEMENT_DYNCREATE(CDPurchaseDocPymtSched, CClientDoc)

CDPurchaseDocPymtSched::CDPurchaseDocPymtSched() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

DPurchaseDoc* CDPurchaseDocPymtSched::GetPurchaseDoc() const {
    return dynamic_cast<DPurchaseDoc*>(m_pServerDocument);
}

bool CDPurchaseDocPymtSched::OnAttachData() {
    // The other methods use this pointer and test it first, as it is null until the attach has
    // run.
    m_pSchedule = new DBTPurchaseDocPymtSched(m_pServerDocument);
    AttachDBTSlave(m_pSchedule);
    return true;
}

bool CDPurchaseDocPymtSched::OnPrepareAuxData() {
    // Requests still pending are dropped here, so that they cannot rewrite the instalments of the
    // data being prepared.
    m_bRecalcAmounts = m_bRecalcTaxable = m_bRecalcDueDates = false;
    return true;
}

void CDPurchaseDocPymtSched::Customize() {
    AddTabDialog(purchases_ids::IDD_PD_PYMTSCHED_TAB, RUNTIME_CLASS(CPurchaseDocPymtSchedTabDlg),
                 "CPurchaseDocTabManager");
}

namespace {
// Cents: the instalments of a schedule add up to the document's amount exactly.
long long Cents(double amount) {
    // Rounded, not truncated: 0.29 * 100.0 gives 28.999999999999996, which a plain cast would turn
    // into 28 cents.
    return std::llround(amount * 100.0);
}
}  // namespace

// Instalment `i` of `count` of `total` cents: an even share, the last taking the cents left.
double CDPurchaseDocPymtSched::ShareOf(long long total, int i, int count) {
    // 10000 cents in three give 33.33, 33.33 and 33.34: the last takes 10000 - 3333 * 2 = 3334.
    // The count must be at least 1, which holds in both callers because they loop below it.
    const bool last = i == count - 1;
    return (last ? total - total / count * (count - 1) : total / count) / 100.0;
}

bool CDPurchaseDocPymtSched::IsSharedOut() const {
    const DPurchaseDoc* document = GetPurchaseDoc();
    const TPurchaseDocSummary* summary = document ? document->GetSummary() : nullptr;
    if (!m_pSchedule || !summary) return true;
    const int count = m_pSchedule->GetSize();
    const long long payable = Cents(document->GetAmountDue());
    const long long taxable = Cents(summary->TaxableAmount);
    for (int i = 0; i < count; ++i) {
        const TPurchaseDocPymtSched* instalment = m_pSchedule->GetInstalment(i);
        if (!instalment) continue;
        // Both sides are compared as cents, so binary fractions make no false difference. Due
        // dates are not compared.
        if (Cents(instalment->Amount) != Cents(ShareOf(payable, i, count)) ||
            Cents(instalment->TaxableAmount) != Cents(ShareOf(taxable, i, count)))
            return false;
    }
    return true;
}

void CDPurchaseDocPymtSched::OnPymtRecalculation() {
    DPurchaseDoc* document = GetPurchaseDoc();
    const TPurchaseDocSummary* summary = document ? document->GetSummary() : nullptr;
    const TPurchaseDoc* header = document ? document->GetHeader() : nullptr;
    if (!m_pSchedule || !summary || !header) return;
    // Noted before the row is added, since the size is no longer 0 afterwards. A row made here
    // gets all three values, whatever the flags say.
    const bool made = m_pSchedule->GetSize() == 0;
    if (made) {
        auto* instalment = dynamic_cast<TPurchaseDocPymtSched*>(m_pSchedule->AddRecord());
        if (!instalment) return;
        // Its key too: the save may already have prepared the keys of the rows.
        instalment->PurchaseDocId = header->PurchaseDocId;
        instalment->InstalmentNo = 1;
    }
    const int count = m_pSchedule->GetSize();
    const long long payable = Cents(document->GetAmountDue());
    const long long taxable = Cents(summary->TaxableAmount);
    for (int i = 0; i < count; ++i) {
        TPurchaseDocPymtSched* instalment = m_pSchedule->GetInstalment(i);
        if (!instalment) continue;
        if (made || m_bRecalcAmounts) instalment->Amount = ShareOf(payable, i, count);
        if (made || m_bRecalcTaxable) instalment->TaxableAmount = ShareOf(taxable, i, count);
        // The first instalment falls on the document's date itself, the third two months later.
        if (made || m_bRecalcDueDates) instalment->DueDate = header->DocumentDate.AddMonths(i);
    }
    m_bRecalcAmounts = m_bRecalcTaxable = m_bRecalcDueDates = false;
    document->UpdateDataView();
}

void CDPurchaseDocPymtSched::UpdatePaymentSchedule() {
    if (!m_pSchedule) return;
    // With rows present and no flag raised nothing is touched, which keeps typed values.
    if (m_pSchedule->GetSize() == 0 || m_bRecalcAmounts || m_bRecalcTaxable || m_bRecalcDueDates)
        OnPymtRecalculation();
}

// After every before-save step, which may have added lines: a document saved without a
// schedule gets one.
bool CDPurchaseDocPymtSched::OnOkTransaction() {
    DPurchaseDoc* document = GetPurchaseDoc();
    // An existing schedule is left alone here even when flags are raised.
    if (!document || !m_pSchedule || m_pSchedule->GetSize() > 0) return true;
    // The instalment is taken from the totals, so these come first.
    document->CalculateTotalAmount();
    OnPymtRecalculation();
    return true;
}

}  // namespace erp
