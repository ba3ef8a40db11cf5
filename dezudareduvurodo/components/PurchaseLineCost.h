#pragma once
// What one base unit of a purchase line cost. A line's net value, commercial discount and price
// are per unit of the line (a case), its charges (duty, stamp, transport, packaging levy) per
// base unit (a bottle), as the line's price takes them: every cost the purchase gives an item,
// its lots or its supplier, and every average of them over base quantities, is of one base unit,
// so that the same goods typed in cases or in bottles cost the same.
#include "tbgeneric/DataStr.h"
#include "tbgeneric/Export.h"

class DataMon;

namespace cratestables {
class TPurchaseLineAddOn;
}
namespace erp {
class ConversionsUoM;
}

namespace tradeparts {

class TB_EXPORT PurchaseLineCost {
public:
    // Where a net net value below 0 becomes 0: the stored costs floor the whole cost, charges
    // included; the cost functions called by name the value before the charges.
    enum class Floor { WholeCost, BeforeCharges };

    // `baseUnits`: base units in one unit of the line (see BaseUnits).
    PurchaseLineCost(const cratestables::TPurchaseLineAddOn& values,
                     const DataMon& commercialDiscount, double baseUnits);

    // Base units in one `uom` of the item `units` holds: 1 for a unit without a factor, whose
    // charges the line's price takes once per unit.
    static double BaseUnits(const erp::ConversionsUoM& units, const DataStr& uom);

    // After the invoice and administrative discounts, with the charges.
    double Net() const;
    // After the commercial discount as well, never below 0 as `floor` says.
    double NetNet(Floor floor) const;
    // The line's price.
    double Price() const;

private:
    double m_NetGoods;
    double m_CommercialDiscount;
    double m_Charges;
    double m_Price;
};

}  // namespace tradeparts
