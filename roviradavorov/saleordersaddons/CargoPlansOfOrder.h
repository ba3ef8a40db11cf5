#pragma once
// The cargo plans that carry one sale order, brought in step with the order's goods lines as
// they are being saved.
#include <cstdint>
#include <set>
#include <string>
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

    // Each plan line of the order takes its order line (by position) as the wizard loads it,
    // or goes when the order has no such goods line any more; each plan touched takes the
    // totals of its lines. An order loaded whole (every goods line it had, at `stored`
    // positions, on a plan) stays whole: a goods line added joins the plan of its last
    // carried line. An order loaded in part keeps the lines it left off the plans, so lines
    // added or removed, which renumber the positions the plans name, are refused (false,
    // with a message naming the plans). An order on no plan is left alone.
    bool Follow(const std::vector<const erp::TSaleOrdDetails*>& goods, const std::set<int>& stored);

private:
    // The positions the plans carry; the plans join m_Plans.
    std::set<int> Carried();
    // "24/00001, 24/00002": the numbers of the plans.
    std::string PlanNumbers() const;
    // The plan lines of the order follow `goods`; the positions still carried.
    std::set<int> FollowCarried(const std::vector<const erp::TSaleOrdDetails*>& goods);
    void AddUncarried(const std::vector<const erp::TSaleOrdDetails*>& goods,
                      const std::set<int>& carried);
    int NextLineOf(std::int32_t planId) const;
    void TotalsOf(std::int32_t planId) const;

    CAbstractFormDoc* m_pOrder;
    DataLng m_OrderId;
    DataStr m_OrderNo;
    std::set<std::int32_t> m_Plans;
    std::int32_t m_LastPlan = 0;
};

}  // namespace haulsaleordershooks
