#pragma once
// The cargo plans that carry one sale order, brought in step with the order's goods lines as
// they are being saved.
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

    // Each plan line of the order takes its order line (by position) as the wizard loads it,
    // or goes when the order has no such goods line any more; a goods line that no plan
    // carries joins the plan of the order's last carried line; each plan touched takes the
    // totals of its lines. An order on no plan is left alone.
    void Follow(const std::vector<const erp::TSaleOrdDetails*>& goods);

private:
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
