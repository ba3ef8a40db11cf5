#pragma once
// The lines grid of a sales document's window, its lines tab brought forward; null when the
// window lacks it.
#include "erp/sales/DSaleDoc.h"
#include "erp/sales/SalesControlIds.h"
#include "tbgenlib/CAbstractFormView.h"
#include "tbgenlib/CBodyEdit.h"
#include "tbgenlib/CTabDialog.h"
#include "tbgenlib/CTabManager.h"

namespace tradesalestest {

inline CBodyEdit* SaleLinesGrid(erp::DSaleDoc& document) {
    using namespace erp::ids;
    if (!document.TabDialogActivate(SaleDocTabManager, SaleDocLinesTab)) return nullptr;
    auto* tabs =
        dynamic_cast<CTabManager*>(document.GetFirstView()->FindControl(SaleDocTabManager));
    CTabDialog* lines = tabs ? tabs->GetDialog(SaleDocLinesTab) : nullptr;
    return lines ? dynamic_cast<CBodyEdit*>(lines->FindControl(SaleDocLines)) : nullptr;
}

}  // namespace tradesalestest
