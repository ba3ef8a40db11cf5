/*
 * Hands the order's goods lines to the cargo plans while the order is being saved.
 * OnExtraEditTransaction gathers two views of the order, the goods lines about to be stored and
 * the sub-ids of those it had before, and CargoPlansOfOrder works out the changes from them.
 */
#include "roviradavorov/saleordersaddons/CDSaleOrdCargoPlans.h"

#include <cstdint>
#include <set>
#include <vector>

#include "erp/core/HostEnums.h"
#include "erp/sales/DBTSaleOrdDetails.h"
#include "erp/sales/DSalesOrder.h"
#include "erp/sales/TSaleOrdDetails.h"
#include "erp/sales/TSalesOrder.h"
#include "roviradavorov/saleordersaddons/CargoPlansOfOrder.h"
#include "tbgeneric/ReleaseAssert.h"

namespace haulsaleordershooks {

IMPLEMENT_DYNCREATE(CDSaleOrdCargoPlans, CClientDoc)

CDSaleOrdCargoPlans::CDSaleOrdCargoPlans() {
    SetMsgRoutingMode(ROUTE_AFTER_DOCUMENT);
}

bool CDSaleOrdCargoPlans::OnAttachData() {
    TB_ASSERT(m_pServerDocument && m_pServerDocument->IsKindOf(RUNTIME_CLASS(erp::DSalesOrder)),
              "CDSaleOrdCargoPlans::OnAttachData");
    m_pDocument = dynamic_cast<erp::DSalesOrder*>(m_pServerDocument);
    return true;
}

bool CDSaleOrdCargoPlans::IsGoods(const erp::TSaleOrdDetails& line) {
    return line.LineType == DataEnum(erp::enums::SaleLineGoods);
}

bool CDSaleOrdCargoPlans::OnExtraEditTransaction() {
    if (!m_pDocument) return true;
    const erp::TSalesOrder* header = m_pDocument->GetHeader();
    const erp::DBTSaleOrdDetails* lines = m_pDocument->GetLinesDBT();
    if (!header || !lines) return true;
    // Only goods lines are loaded: the others carry nothing.
    std::vector<const erp::TSaleOrdDetails*> goods;
    for (int i = 0; i < lines->GetSize(); ++i) {
        const auto* line = dynamic_cast<const erp::TSaleOrdDetails*>(lines->GetRow(i));
        // Rows that will not be stored are left out, so no plan line is made from them.
        if (line && line->IsStorable() && IsGoods(*line)) goods.push_back(line);
    }
    std::set<std::int32_t> stored;
    for (int i = 0; i < lines->GetOldSize(); ++i) {
        const auto* line = dynamic_cast<const erp::TSaleOrdDetails*>(lines->GetOldRow(i));
        if (line && IsGoods(*line)) stored.insert(line->SubId);
    }
    CargoPlansOfOrder(m_pDocument, header->SaleOrdId, header->OrderNo).Follow(goods, stored);
    return true;
}

}  // namespace haulsaleordershooks
