#pragma once
// The profit of a sales-side line on the item's cost, as the module parameters ask for it:
// absolute (price − cost) and percentage (the price's markup on the cost).
#include "tbgeneric/DataMon.h"
#include "tbgeneric/DataPerc.h"
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace hubtables {
class TCalicoreDefault;
}

namespace hubparts {

class TB_EXPORT LineProfitability {
public:
    // `parameters` may be null: nothing is computed then.
    LineProfitability(CAbstractFormDoc* document, const hubtables::TCalicoreDefault* parameters);

    // `price` is one of `uom` (the item's base unit when empty); the item's cost, kept per
    // base unit, is compared in that unit.
    void Calculate(const DataStr& item, const DataMon& price, DataMon& absProfit,
                   DataPerc& percProfit, const DataStr& uom = DataStr());

private:
    double Cost(const DataStr& item);
    // The cost of one `uom` of the item; the base unit's when the unit does not convert.
    double CostIn(const DataStr& item, const DataStr& uom);

    CAbstractFormDoc* m_pDocument;
    const hubtables::TCalicoreDefault* m_pParameters;
};

}  // namespace hubparts
