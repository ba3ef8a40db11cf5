/*
 * Maps a purchase order line onto the line view that the empties calculations work on. The view
 * holds pointers into the record, not copies: what is written through it changes the order line,
 * and it must not outlive that record.
 */
#include "vodezazeduvaz/purchaseordersaddons/OrderGridLine.h"

#include "erp/purchases/TPurchaseOrdDetails.h"
#include "vodezazeduvaz/dbl/TPurchaseOrdDetailsAddOn.h"

namespace cratespurchaseordershooks {

hubparts::GridLine MakeOrderGridLine(erp::TPurchaseOrdDetails& line) {
    hubparts::GridLine view;
    view.record = &line;
    view.docId = &line.PurchaseOrdId;
    view.line = &line.Line;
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
    if (auto* addOn = AddOnFieldsOf<cratestables::TPurchaseOrdDetailsAddOn>(&line))
        view.extras = hubparts::ExtrasOf(*addOn);
    return view;
}

}  // namespace cratespurchaseordershooks
