/*
 * Binds the two fields of the sales-area view, code and description, to the record of its
 * document.
 */
#include "erp/sales/DSaleAreasView.h"

#include "erp/sales/DSaleAreas.h"
#include "tbgenlib/ParsedControls.h"

namespace erp {

using namespace saleareas_ids;

IMPLEMENT_DYNCREATE(DSaleAreasView, CMasterFormView)

DSaleAreasView::DSaleAreasView() : CMasterFormView("SaleAreas", IDD_SALEAREAS) {}

void DSaleAreasView::BuildDataControlLinks() {
    auto* document = dynamic_cast<DSaleAreas*>(GetUiDocument());
    TSaleAreas* area = document ? document->GetArea() : nullptr;
    // The links take addresses inside the record, so without a record none is made.
    if (!area) return;
    AddLink(IDC_AREA, "ERP_SaleAreas_Area", area, &area->Area, RUNTIME_CLASS(CStrEdit));
    AddLink(IDC_DESCRIPTION, "ERP_SaleAreas_Description", area, &area->Description,
            RUNTIME_CLASS(CStrEdit));
}

}  // namespace erp
