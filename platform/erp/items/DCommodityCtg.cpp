/*
 * Sets up the commodity category document with a title and a single master of code and
 * description, whose record class picks the table; it attaches no slaves.
 */
#include "erp/items/DCommodityCtg.h"

#include "erp/core/DBTCodeDescription.h"
#include "erp/items/TCommodityCtg.h"

namespace erp {

IMPLEMENT_DYNCREATE(DCommodityCtg, CAbstractFormDoc)
IMPLEMENT_DYNCREATE(DCommodityCtgView, CCodeDescriptionView)

bool DCommodityCtg::OnAttachData() {
    SetFormTitle("Commodity categories");
    Attach(new DBTCodeDescription(RUNTIME_CLASS(TCommodityCtg), this, "CommodityCtg",
                                  "commodity category"));
    return true;
}

}  // namespace erp
