/*
 * Brings a purchase line's values to one base unit. The constructor does all the division, so the
 * getters only combine stored figures.
 */
#include "dezudareduvurodo/components/PurchaseLineCost.h"

#include "erp/items/ConversionsUoM.h"
#include "tbgeneric/DataMon.h"
#include "vodezazeduvaz/dbl/TPurchaseLineAddOn.h"

namespace tradeparts {

PurchaseLineCost::PurchaseLineCost(const cratestables::TPurchaseLineAddOn& values,
                                   const DataMon& commercialDiscount, double baseUnits) {
    // A factor of zero or less counts as 1, which avoids dividing by zero.
    const double units = baseUnits > 0.0 ? baseUnits : 1.0;
    m_NetGoods = values.NetGoods.GetValue() / units;
    m_CommercialDiscount = commercialDiscount.GetValue() / units;
    m_Price = values.PurchasePrice.GetValue() / units;
    // Charges are already per base unit and are not divided: a case of 12 at 120 with charges of
    // 0.5 nets 10.5.
    m_Charges = values.Conai.GetValue() + values.InlandDuty.GetValue() +
                values.MarkState.GetValue() + values.Transport.GetValue();
}

double PurchaseLineCost::BaseUnits(const erp::ConversionsUoM& units, const DataStr& uom) {
    return units.GetBaseFactor(uom).value_or(1.0);
}

double PurchaseLineCost::Net() const {
    return m_NetGoods + m_Charges;
}

double PurchaseLineCost::NetNet(Floor floor) const {
    const double base = m_NetGoods - m_CommercialDiscount;
    // With net 10, commercial discount 12 and charges 1, this gives 1, while flooring the whole
    // cost gives 0.
    if (floor == Floor::BeforeCharges) return (base <= -DataMon::Epsilon ? 0.0 : base) + m_Charges;
    // A stored cost is never below 0, not even by a hair.
    const double whole = base + m_Charges;
    return whole < 0.0 ? 0.0 : whole;
}

double PurchaseLineCost::Price() const {
    return m_Price;
}

}  // namespace tradeparts
