#pragma once
// What a cargo-plan line takes of the sale-order line it carries: the order line's item,
// description, units, quantity and packs, the item's place in the warehouse, and the weight
// and volume the line brings to a load. The wizard fills its lines with it, and a saved order
// brings the lines that carry it up to date with it, so that a plan holds what loading the
// order as stored would give.
#include <memory>

#include "tbgeneric/Export.h"

class CAbstractFormDoc;

namespace erp {
class TRItemsGoodsData;
class TSaleOrdDetails;
}  // namespace erp

namespace haultables {

class GoodsLineWeights;
class TCargoPlanDetail;

class TB_EXPORT PlanLineFromOrder {
public:
    // Reads the module parameters.
    explicit PlanLineFromOrder(CAbstractFormDoc* document);
    ~PlanLineFromOrder();
    PlanLineFromOrder(const PlanLineFromOrder&) = delete;
    PlanLineFromOrder& operator=(const PlanLineFromOrder&) = delete;

    // The plan line's order-line columns, place and weights; its plan, line number and order
    // are left to the caller.
    void Fill(TCargoPlanDetail& planLine, const erp::TSaleOrdDetails& orderLine);

private:
    std::unique_ptr<GoodsLineWeights> m_pWeights;
    std::unique_ptr<erp::TRItemsGoodsData> m_pGoodsData;
};

}  // namespace haultables
