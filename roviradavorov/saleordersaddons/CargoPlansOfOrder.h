#pragma once
// The cargo plans that carry one sale order, brought in step with the order's goods lines as
// they are being saved. A plan line names its order line by the line's sub-id, which the
// order's renumbering does not move: a line removed from the order takes its plan line away
// and leaves the lines after it on the plans that carry them.
#include <cstdint>
#include <set>
#include <vector>

#include "tbgeneric/DataLng.h"
#include "tbgeneric/DataStr.h"

class CAbstractFormDoc;

namespace erp {
class TSaleOrdDetails;
}

namespace haulsaleordershooks {

class CargoPlansOfOrder {
public:
    CargoPlansOfOrder(CAbstractFormDoc* order, const DataLng& orderId, const DataStr& orderNo);

    // Each plan line of the order takes its order line (by sub-id) as the wizard loads it,
    // position included, or goes when the order has no such goods line any more; each plan
    // touched takes the totals of its lines. An order loaded whole (every goods line it had,
    // whose sub-ids are `stored`, on a plan) stays whole: a goods line added joins the plan of
    // its last carried line. An order loaded in part keeps the lines it left off the plans off
    // them, the lines added too. An order on no plan is left alone.
    void Follow(const std::vector<const erp::TSaleOrdDetails*>& goods,
                const std::set<std::int32_t>& stored);

private:
    // The order lines (sub-ids) the plans carry; the plans join m_Plans.
    std::set<std::int32_t> Carried();
    // The plan lines of the order follow `goods`; the order lines still carried.
    std::set<std::int32_t> FollowCarried(const std::vector<const erp::TSaleOrdDetails*>& goods);
    void AddUncarried(const std::vector<const erp::TSaleOrdDetails*>& goods,
                      const std::set<std::int32_t>& carried);
    int NextLineOf(std::int32_t planId) const;
    void TotalsOf(std::int32_t planId) const;

    CAbstractFormDoc* m_pOrder;
    DataLng m_OrderId;
    DataStr m_OrderNo;
    std::set<std::int32_t> m_Plans;
    std::int32_t m_LastPlan = 0;
};

}  // namespace haulsaleordershooks
