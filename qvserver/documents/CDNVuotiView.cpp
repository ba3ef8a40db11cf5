/*
 * Lets the base form build its links first, then calls ShowOnlyEmptiesTab with true.
 */
#include "qvserver/documents/CDNVuotiView.h"

#include "qvserver/documents/SaleDocVuotiTabs.h"

namespace hubforms {

IMPLEMENT_DYNCREATE(CDNVuotiView, erp::CDNView)

void CDNVuotiView::BuildDataControlLinks() {
    erp::CDNView::BuildDataControlLinks();
    ShowOnlyEmptiesTab(*this, true);
}

}  // namespace hubforms
