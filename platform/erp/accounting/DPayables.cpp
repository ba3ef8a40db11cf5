/*
 * Runs the payables of a document: a numbered header and its numbered instalments, joined by
 * PymtSchedId. OnAttachData builds both, and before it the getters answer null or 0. A new header
 * gets an id and a document date while it is prepared, keeping those already set.
 * RecalculateInstallments then relies on that date and on the total the caller put in the header.
 */
#include "erp/accounting/DPayables.h"

#include "erp/accounting/DBTNumberedLines.h"
#include "erp/accounting/DBTNumberedMaster.h"
#include "erp/accounting/TPyblsRcvbls.h"
#include "erp/accounting/TPyblsRcvblsDetails.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CDiagnostic.h"

namespace erp {

IMPLEMENT_DYNCREATE(DPayables, CAbstractFormDoc)

DPayables::DPayables() {
    SetFormTitle("Payables and Receivables");
}

bool DPayables::OnAttachData() {
    m_pPayables =
        new DBTNumberedMaster(RUNTIME_CLASS(TPyblsRcvbls), this, "PyblsRcvbls", "PymtSchedId");
    Attach(m_pPayables);
    m_pInstallments = new DBTNumberedLines(RUNTIME_CLASS(TPyblsRcvblsDetails), this,
                                           "PyblsRcvblsDetails", "PymtSchedId", "InstallmentNo");
    GetMaster()->Attach(m_pInstallments);
    return true;
}

TPyblsRcvbls* DPayables::GetHeader() const {
    return m_pPayables ? dynamic_cast<TPyblsRcvbls*>(m_pPayables->GetRecord()) : nullptr;
}

int DPayables::GetInstallmentCount() const {
    return m_pInstallments ? m_pInstallments->GetSize() : 0;
}

TPyblsRcvblsDetails* DPayables::GetInstallment(int row) const {
    return m_pInstallments ? dynamic_cast<TPyblsRcvblsDetails*>(m_pInstallments->GetRow(row))
                           : nullptr;
}

bool DPayables::OnPrepareAuxData() {
    TPyblsRcvbls* payables = GetHeader();
    if (!payables || GetFormMode() != NEW) return true;
    if (payables->PymtSchedId == 0) payables->PymtSchedId = m_pPayables->NextId();
    if (payables->DocumentDate.IsEmpty()) payables->DocumentDate = AfxGetApplicationDate();
    return true;
}

bool DPayables::RecalculateInstallments() {
    TPyblsRcvbls* payables = GetHeader();
    if (!payables || !m_pInstallments) return true;
    // Existing instalments stay unless the flag is set; an empty list is filled whatever the flag
    // says.
    if (!payables->ToRecalculate && m_pInstallments->GetSize() > 0) return true;
    // Emptied first, so that the new instalment replaces the old ones and numbering starts again
    // from 1.
    m_pInstallments->RemoveAll();
    auto* installment = dynamic_cast<TPyblsRcvblsDetails*>(m_pInstallments->AddRecord());
    if (!installment) {
        GetMessages()->Add("The payables cannot take their instalment", CDiagnostic::TYPE_ERROR);
        return false;
    }
    installment->InstallmentType = DataEnum(enums::AmountOrdinary);
    installment->DueDate = payables->DocumentDate;
    installment->InstallmentAmount = payables->TotalAmount;
    // No duty is split off: a total of 1220 gives 1220 in both InstallmentAmount and Amount.
    installment->DutyAmount = 0;
    installment->Amount = payables->TotalAmount;
    // Cleared only after success. From here a changed total leaves the instalment as it is until
    // the flag is set again.
    payables->ToRecalculate = false;
    return true;
}

}  // namespace erp
