/*
 * Works out what a sale order line weighs and how much room it takes, from its packs or from the
 * line's own figures. The constructor reads the parameters once and so fixes the choice for the
 * life of the object. When packs count, Of asks Unit for the figures of one pack, and Unit reads
 * the table just for pairs of item and unit it has not met yet.
 */
#include "roviradavorov/dbl/GoodsLineWeights.h"

#include "erp/items/TItemsComparableUoM.h"
#include "erp/items/TRItemsComparableUoM.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TCalicoreDefault.h"
#include "qvserver/dbl/TRCalicoreDefault.h"
#include "roviradavorov/dbl/TItemsCompUoMAddOn.h"
#include "tbgeneric/StrUtil.h"
#include "tbges/CAbstractFormDoc.h"

namespace haultables {

GoodsLineWeights::GoodsLineWeights(CAbstractFormDoc* document)
    : m_pUnits(std::make_unique<erp::TRItemsComparableUoM>(document)) {
    hubtables::TRCalicoreDefault parameters(document);
    parameters.FindRecord();
    const hubtables::TCalicoreDefault* params = parameters.GetRecord();
    // Without a parameters record this is false, and the lines keep their own figures.
    m_bByPacks = params && params->PacksUoMMoviment && !params->IsPalletWeight;
}

GoodsLineWeights::~GoodsLineWeights() = default;

std::pair<double, double> GoodsLineWeights::Of(const erp::TSaleOrdDetails& line) {
    const std::pair<double, double> own{line.GrossWeight, line.GrossVolume};
    if (!m_bByPacks) return own;
    const auto* unit = Unit(line.Item, line.PacksUoM);
    if (!unit) return own;
    const double packs = line.Packs;
    const std::pair<double, double> byPacks{packs * unit->first, packs * unit->second};
    // The line's own figures return only when both products are zero, as with no packs. With 10
    // packs of weight 2.5 and volume 0 the result is 25 and 0, and the line's own volume is not
    // used.
    if (byPacks.first == 0 && byPacks.second == 0) return own;
    return byPacks;
}

const std::pair<double, double>* GoodsLineWeights::Unit(const std::string& item,
                                                        const std::string& uom) {
    // Codes compare without regard to case, as the database does.
    const auto key = std::make_pair(ToUpper(item), ToUpper(uom));
    auto found = m_Units.find(key);
    if (found == m_Units.end()) {
        // A unit that is not found is stored as well, marked false, so that it is not searched for
        // again on the next line.
        std::pair<bool, std::pair<double, double>> entry{false, {0, 0}};
        if (!uom.empty() &&
            m_pUnits->FindRecord(DataStr(item), DataStr(uom)) == TableReader::FOUND) {
            const erp::TItemsComparableUoM* rec = m_pUnits->GetRecord();
            if (rec->GetAddOnFields(RUNTIME_CLASS(haultables::TItemsCompUoMAddOn)))
                entry = {true, {rec->GrossWeight, rec->GrossVolume}};
        }
        found = m_Units.emplace(key, entry).first;
    }
    // The pointer leads into the map, whose entries do not move when others are added, so it stays
    // valid as long as the object.
    return found->second.first ? &found->second.second : nullptr;
}

}  // namespace haultables
