#include "qvserver/components/LineExcisePrice.h"

#include "erp/core/DiscountFormula.h"
#include "erp/core/HostEnums.h"
#include "erp/items/TRItems.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/items/TRItemsPriceLists.h"
#include "qvserver/dbl/TItemsPriceListAddOn.h"
#include "tbgeneric/ApplicationContext.h"
#include "tbges/CAbstractFormDoc.h"
#include "vodezazeduvaz/dbl/TRAccisaArticolo.h"

namespace hubparts {

namespace {
// Notes, references and descriptions carry no price.
bool IsCalculated(const DataEnum& lineType) {
    const DWORD type = lineType.GetValue();
    return type != erp::enums::SaleLineNote && type != erp::enums::SaleLineReference &&
           type != erp::enums::SaleLineDescriptive;
}
}  // namespace

LineExcisePrice::LineExcisePrice(CAbstractFormDoc* document) : m_pDocument(document) {}

DataMon LineExcisePrice::Calculate(const DataStr& item, const DataStr& priceList,
                                   const DataEnum& lineType, const DataInt& /*packs*/,
                                   const DataQty& quantity, const DataMon& unitValue,
                                   const DataStr& discountFormula, const DataStr& lineUoM,
                                   DataMon& netGoods, DataMon& netPrice, DataMon& salePrice,
                                   DataMon& inlandDuty, const DataMon& markState,
                                   const DataMon& transport, const DataMon& conai) {
    if (!IsCalculated(lineType)) return DataMon(0);
    const double factor = UnitFactor(item, lineUoM);
    cratestables::TRAccisaArticolo excise(m_pDocument);
    if (excise.FindRecord(item) != TableReader::FOUND) return DataMon(0);

    double price = unitValue;
    if (IsExciseInList(item, priceList)) price -= inlandDuty * factor;
    const double net = erp::DiscountFormula::Apply(price, discountFormula.GetString());
    netGoods = net;
    salePrice =
        (((net + inlandDuty * factor) + markState * factor) + transport * factor) + conai * factor;
    inlandDuty.SetAlwaysReadOnly(false);
    netPrice = netGoods;
    // A line that moves nothing charges nothing, as the host's own line amount.
    return DataMon(salePrice * quantity);
}

// Base units in one line unit, from the unit's base quantity.
double LineExcisePrice::UnitFactor(const DataStr& item, const DataStr& lineUoM) {
    erp::TRItems items(m_pDocument);
    items.FindRecord(item);
    if (lineUoM == items.GetRecord()->BaseUoM) return 1.0;
    erp::TRItemsComparableUoM units(m_pDocument);
    if (units.FindRecord(item, lineUoM) != TableReader::FOUND) return 1.0;
    const DataQty& baseQty = units.GetRecord()->BaseUoMQty;
    // A unit without a base quantity says nothing of its size: it counts as one base unit
    // rather than cancelling every charge of the line.
    return baseQty.IsEmpty() ? 1.0 : baseQty.GetValue();
}

bool LineExcisePrice::IsExciseInList(const DataStr& item, const DataStr& priceList) {
    erp::TRItemsPriceLists prices(m_pDocument);
    if (prices.FindRecord(item, priceList, AfxGetApplicationDate(), DataQty(0)) !=
        TableReader::FOUND)
        return false;
    const auto* addOn = AddOnFieldsOf<hubtables::TItemsPriceListAddOn>(prices.GetRecord());
    return addOn && addOn->IsInlandDuty;
}

}  // namespace hubparts
