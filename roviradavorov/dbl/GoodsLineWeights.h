#pragma once
// The gross weight and volume a goods line of a sale order brings to a load. With quantities
// moved in the packs' unit and weights not by pallet, they are the packs times the item's
// comparable unit of the packs; otherwise, or when that unit gives nothing, the line's own.
// The units read are kept for the life of the object, as one order list reads many lines of
// few items.
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace erp {
class TRItemsComparableUoM;
class TSaleOrdDetails;
}  // namespace erp

namespace haultables {

class TB_EXPORT GoodsLineWeights {
public:
    // Reads the module parameters.
    explicit GoodsLineWeights(CAbstractFormDoc* document);
    ~GoodsLineWeights();
    GoodsLineWeights(const GoodsLineWeights&) = delete;
    GoodsLineWeights& operator=(const GoodsLineWeights&) = delete;

    // Gross weight and gross volume of the line.
    std::pair<double, double> Of(const erp::TSaleOrdDetails& line);

private:
    // The unit's gross weight and volume; nothing when the unit is unknown or has no net
    // weight column.
    const std::pair<double, double>* Unit(const std::string& item, const std::string& uom);

    std::unique_ptr<erp::TRItemsComparableUoM> m_pUnits;
    bool m_bByPacks = false;
    std::map<std::pair<std::string, std::string>, std::pair<bool, std::pair<double, double>>>
        m_Units;
};

}  // namespace haultables
