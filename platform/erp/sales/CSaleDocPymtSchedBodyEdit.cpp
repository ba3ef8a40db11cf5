/*
 * Gives the payment schedule's grid its three columns, each bound to a field of the block's
 * prototype record.
 */
#include "erp/sales/CSaleDocPymtSchedBodyEdit.h"

#include "erp/sales/DBTSaleDocPymtSched.h"
#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDocPymtSched.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

IMPLEMENT_DYNCREATE(CSaleDocPymtSchedBodyEdit, CBodyEdit)

void CSaleDocPymtSchedBodyEdit::Customize() {
    auto* schedule = dynamic_cast<DBTSaleDocPymtSched*>(GetRows());
    // The prototype comes from the schedule block, so a grid with rows of another class, or with
    // none, stays without columns.
    if (!schedule) return;
    TSaleDocPymtSched* instalment = schedule->GetPrototype();
    AddColumn("InstalmentNo", "Rata", 0, ids::SaleDocInstalmentNo, &instalment->InstalmentNo,
              RUNTIME_CLASS(CIntStatic));
    AddColumn("DueDate", "Scadenza", 0, ids::SaleDocInstalmentDueDate, &instalment->DueDate,
              RUNTIME_CLASS(CDateEdit));
    AddColumn("Amount", "Importo", 0, ids::SaleDocInstalmentAmount, &instalment->Amount,
              RUNTIME_CLASS(CMoneyEdit));
}

}  // namespace erp
