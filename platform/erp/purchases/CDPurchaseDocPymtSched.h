#pragma once
// The payment schedule of a purchase invoice or credit note: its instalments, on their own
// tab. An empty schedule is made at the save from the document's totals, one instalment due
// on the document's date; afterwards the schedule changes only when the user edits it or a
// recalculation is asked for (`OnPymtRecalculation`, `UpdatePaymentSchedule`). Attached by the
// host to its purchase invoices and credit notes.
#include "tbgeneric/Export.h"
#include "tbgenlib/WinDefs.h"
#include "tbges/CClientDoc.h"

namespace erp {

class DBTPurchaseDocPymtSched;
class DPurchaseDoc;

namespace purchases_ids {
// The schedule's tab and grid, and the grid's columns: the two amounts an instalment pays.
inline constexpr UINT IDD_PD_PYMTSCHED_TAB = 5580;
inline constexpr UINT IDC_PD_PYMTSCHED = 13180;
inline constexpr UINT IDC_PD_PYMTSCHED_NO = 13181, IDC_PD_PYMTSCHED_DUE_DATE = 13182;
inline constexpr UINT IDC_PD_PYMTSCHED_AMOUNT = 13186, IDC_PD_PYMTSCHED_TAXABLE = 13178;
}  // namespace purchases_ids

class TB_EXPORT CDPurchaseDocPymtSched : public CClientDoc {
    DECLARE_DYNCREATE(CDPurchaseDocPymtSched)
public:
    CDPurchaseDocPymtSched();

    DBTPurchaseDocPymtSched* GetPymtSchedDBT() const { return m_pSchedule; }

    // The parts of the schedule due for a recalculation: the instalments' amounts, their
    // taxable amounts, their due dates. Whoever changes what they follow sets them; the
    // recalculation clears them, and so does whoever edits an instalment by hand, so that what
    // was typed stands.
    bool m_bRecalcAmounts = false;
    bool m_bRecalcTaxable = false;
    bool m_bRecalcDueDates = false;

    // The parts due, from the document's totals as they stand: the amounts shared out evenly
    // (the last takes the cents left), the due dates a month apart from the document's date.
    // An empty schedule gets one instalment, all of it calculated.
    void OnPymtRecalculation();
    // The schedule in line with the document: made when empty, else its parts due
    // recalculated.
    void UpdatePaymentSchedule();
    // Whether every instalment's amounts are what the recalculation gives from the document's
    // totals as they stand (true without a schedule): one that is not was typed.
    bool IsSharedOut() const;

    bool OnAttachData() override;
    bool OnPrepareAuxData() override;
    bool OnOkTransaction() override;
    void Customize() override;

private:
    DPurchaseDoc* GetPurchaseDoc() const;
    static double ShareOf(long long total, int i, int count);

    DBTPurchaseDocPymtSched* m_pSchedule = nullptr;
};

}  // namespace erp
