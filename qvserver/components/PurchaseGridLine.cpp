/*
 * Builds a grid line whose fields point at the members of a purchase line. The line's values are
 * not copied, so a write through the view changes the record, and the view must not outlive it.
 * Fields not set here keep GridLine's defaults.
 */
#include "qvserver/components/PurchaseGridLine.h"

#include "erp/purchases/TPurchaseDocDetail.h"
#include "vodezazeduvaz/dbl/TPurchaseDocDetailAddOn.h"

namespace hubparts {

GridLine MakePurchaseGridLine(erp::TPurchaseDocDetail& line) {
    GridLine view;
    view.record = &line;
    view.docId = &line.PurchaseDocId;
    view.line = &line.Line;
    view.refDocId = &line.SourceDocId;
    view.refLine = &line.SourceLine;
    view.lineType = &line.LineType;
    view.item = &line.Item;
    view.uom = &line.UoM;
    view.qty = &line.Qty;
    view.packsUoM = &line.PacksUoM;
    view.packs = &line.Packs;
    view.unitValue = &line.UnitValue;
    view.discountFormula = &line.DiscountFormula;
    view.netPrice = &line.NetPrice;
    view.amount = &line.LineAmount;
    if (auto* addOn = AddOnFieldsOf<cratestables::TPurchaseDocDetailAddOn>(&line))
        view.extras = ExtrasOf(*addOn);
    return view;
}

}  // namespace hubparts
