#include "qvserver/documents/CAccInvoiceVuotiView.h"

#include "erp/sales/SalesControlIds.h"
#include "qvserver/documents/SaleDocVuotiTabs.h"
#include "tbges/CAbstractFormDoc.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CAccInvoiceVuotiView, erp::CSaleDocView)

CAccInvoiceVuotiView::CAccInvoiceVuotiView()
    : erp::CSaleDocView("CAccInvoiceVuotiView", erp::ids::AccompanyingInvoiceForm) {}

void CAccInvoiceVuotiView::BuildDataControlLinks() {
    erp::CSaleDocView::BuildDataControlLinks();
    // Its containers are posted, as the host's accompanying invoice's goods are, under the
    // reason typed.
    erp::LinkInventoryReason(*this);
    ShowOnlyEmptiesTab(*this, false);
    if (auto* document = dynamic_cast<CAbstractFormDoc*>(GetUiDocument()))
        document->UpdateDataView();
}

}  // namespace hubforms
