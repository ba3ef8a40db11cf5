/*
 * Copies a sale-order line onto a cargo-plan line, then adds the item's place from its goods data
 * and the weight and volume that GoodsLineWeights gives. Both helpers are made once with the
 * object and reused by each Fill.
 */
#include "roviradavorov/dbl/PlanLineFromOrder.h"

#include "erp/items/TItemsGoodsData.h"
#include "erp/items/TRItemsGoodsData.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "qvserver/dbl/TAddOnItemsGoodsData.h"
#include "roviradavorov/dbl/GoodsLineWeights.h"
#include "roviradavorov/dbl/TCargoPlanDetail.h"

namespace haultables {

PlanLineFromOrder::PlanLineFromOrder(CAbstractFormDoc* document)
    : m_pWeights(std::make_unique<GoodsLineWeights>(document)),
      m_pGoodsData(std::make_unique<erp::TRItemsGoodsData>(document)) {}

// Defined here, where both held classes are complete types, as unique_ptr needs to delete them.
PlanLineFromOrder::~PlanLineFromOrder() = default;

void PlanLineFromOrder::Fill(TCargoPlanDetail& planLine, const erp::TSaleOrdDetails& orderLine) {
    planLine.Position = orderLine.Line;
    planLine.SaleOrdSubId = orderLine.SubId;
    planLine.Item = orderLine.Item;
    planLine.Description = orderLine.Description;
    planLine.UoM = orderLine.UoM;
    planLine.Qty = orderLine.Qty;
    planLine.PacksUoM = orderLine.PacksUoM;
    planLine.NoOfPacks = orderLine.Packs;
    // The place is the item's: a line whose item changed is picked elsewhere.
    planLine.Location.Clear();
    // Cleared before the lookup, so that an item without goods data, or without the add-on fields,
    // does not keep the previous item's place.
    planLine.RowNo.Clear();
    planLine.Bench.Clear();
    planLine.PlanNo.Clear();
    if (m_pGoodsData->FindRecord(orderLine.Item) == TableReader::FOUND) {
        const erp::TItemsGoodsData* goods = m_pGoodsData->GetRecord();
        planLine.Location = goods->Location;
        if (const auto* place = AddOnFieldsOf<hubtables::TAddOnItemsGoodsData>(goods)) {
            planLine.RowNo = place->RowNo;
            planLine.Bench = place->Bench;
            // Part of the item's place, not the number of the cargo plan.
            planLine.PlanNo = place->PlanNo;
        }
    }
    const auto [weight, volume] = m_pWeights->Of(orderLine);
    planLine.GrossWeight = weight;
    planLine.GrossVolume = volume;
}

}  // namespace haultables
