/*
 * Lays out the grid of the payment schedule over the prototype record of the instalment table. The
 * due date and both amounts can be typed, while the number is only shown.
 */
#include "erp/purchases/CPurchaseDocPymtSchedBodyEdit.h"

#include "erp/purchases/CDPurchaseDocPymtSched.h"
#include "erp/purchases/DBTPurchaseDocPymtSched.h"
#include "erp/purchases/TPurchaseDocPymtSched.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CPurchaseDocPymtSchedBodyEdit, CBodyEdit)

void CPurchaseDocPymtSchedBodyEdit::Customize() {
    auto* schedule = dynamic_cast<DBTPurchaseDocPymtSched*>(GetRows());
    // Over rows of another type the grid is left without columns.
    if (!schedule) return;
    TPurchaseDocPymtSched* instalment = schedule->GetPrototype();
    using namespace purchases_ids;
    AddColumn("InstalmentNo", "Rata", 0, IDC_PD_PYMTSCHED_NO, &instalment->InstalmentNo,
              RUNTIME_CLASS(CIntStatic));
    AddColumn("DueDate", "Scadenza", 0, IDC_PD_PYMTSCHED_DUE_DATE, &instalment->DueDate,
              RUNTIME_CLASS(CDateEdit));
    // A typed amount stands until a recalculation of the amounts is asked for.
    AddColumn("Amount", "Importo", 0, IDC_PD_PYMTSCHED_AMOUNT, &instalment->Amount,
              RUNTIME_CLASS(CMoneyEdit));
    AddColumn("TaxableAmount", "Imponibile", 0, IDC_PD_PYMTSCHED_TAXABLE,
              &instalment->TaxableAmount, RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace erp
