#pragma once
// The shipping data of a sales document as its goods make them: each goods line's weights and
// volume from its item's goods data (per base unit, by the line's quantity in the base unit),
// and their sums on the document's shipping record. Attached by the host to every sales
// document; the save brings them up to date, and hooks that change a line's quantity call
// it at once. The save weighs the lines before the libraries' own checks, which may weigh a
// line again (by its pallets), and sums them after every check, from the lines as last
// written.
#include "tbges/CClientDoc.h"

namespace erp {

class TSaleDocDetail;

class CDSaleDocShipping : public CClientDoc {
    DECLARE_DYNCREATE(CDSaleDocShipping)
public:
    // The line's NetWeight, GrossWeight and GrossVolume; 0 for a line that is no goods line,
    // an item without goods data or a unit that does not convert to the item's base unit.
    void CalculatePesiVolumi(TSaleDocDetail& line);
    // The shipping record's goods weights and volume: the sums of the lines'.
    void CalculateTotalsGoods();

    bool OnBeforeOkTransaction() override;
    bool OnOkTransaction() override;
};

}  // namespace erp
