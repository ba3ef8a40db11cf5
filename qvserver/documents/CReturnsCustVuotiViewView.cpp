/*
 * Binds the return form to its document. After the host's own links are built, the inventory
 * reason of the header becomes a combo fed by the document's reasons lookup, and a static text
 * shows the description held in that lookup's record. Items this form does not use are then
 * hidden.
 */
#include "qvserver/documents/CReturnsCustVuotiViewView.h"

#include "erp/sales/SalesControlIds.h"
#include "erp/sales/TSaleDoc.h"
#include "qvserver/documents/DReturnsCustVuoti.h"
#include "qvserver/documents/DocumentsIds.h"
#include "tbgenlib/ParsedControls.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CReturnsCustVuotiViewView, erp::CSaleDocView)

CReturnsCustVuotiViewView::CReturnsCustVuotiViewView()
    : erp::CSaleDocView("CReturnsCustVuotiViewView", erp::ids::ReturnFromCustomerForm) {}

void CReturnsCustVuotiViewView::BuildDataControlLinks() {
    erp::CSaleDocView::BuildDataControlLinks();
    auto* document = dynamic_cast<DReturnsCustVuoti*>(GetUiDocument());
    erp::TSaleDoc* header = document ? document->GetHeader() : nullptr;
    erp::HKLInventoryReasons* reasons = document ? document->GetHKLInventoryReasons() : nullptr;
    if (header && reasons) {
        // The link name is built as table name, underscore, column name, so it follows the header
        // record and not a literal.
        AddLink(erp::ids::SaleDocInventoryReason,
                header->GetTableName() + "_" + header->GetColumnName(&header->InventoryReason),
                header, &header->InventoryReason, RUNTIME_CLASS(CStrCombo), reasons);
        erp::TInventoryReasons* reason = reasons->GetRecord();
        AddLink(hubforms::IDC_RETURN_REASON_DESCRIPTION, "InvRsnDescriReturn", reason,
                &reason->Description, RUNTIME_CLASS(CStrStatic));
    }
    // Runs even when no link was added above. An item the dialog lacks gives a null window and is
    // passed over.
    for (const UINT id : IDC_RETURN_HIDDEN_ITEMS)
        if (CWnd* item = GetDlgItem(id)) item->ShowWindow(SW_HIDE);
}

}  // namespace hubforms
