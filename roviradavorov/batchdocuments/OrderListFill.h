#pragma once
// Fills the wizard's order list: every open order of the selection, with the delivery data of
// its ship-to branch or else of its customer, left out when its city, turn or vehicle do not
// fit the selection or when it is already on a cargo plan; each row weighed from its goods
// lines and coloured for the delivery day and the closing day. Customers, branches, options
// and turns read are kept for the fill, as many orders share them.
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tbgeneric/DataDate.h"
#include "tbgeneric/DataEnum.h"
#include "tbgeneric/DataQty.h"
#include "tbgeneric/DataStr.h"

namespace erp {
class TRCustSupp;
class TRCustSuppBranches;
class TRCustSuppCustomerOptions;
}  // namespace erp
namespace hubtables {
class TRCustomerInfo;
}  // namespace hubtables
namespace haultables {
class GoodsLineWeights;
class TRCargoPlanDetail;
class TRVehicleTurns;
}  // namespace haultables

namespace haulbatches {

class BDWizardCargoPlan;

// The delivery-day enumeration (1 Sunday .. 7 Saturday) of a date; 0 for the empty date.
int DeliveryDayOf(const DataDate& date);

class OrderListFill {
public:
    explicit OrderListFill(BDWizardCargoPlan& wizard);
    ~OrderListFill();
    OrderListFill(const OrderListFill&) = delete;
    OrderListFill& operator=(const OrderListFill&) = delete;

    // Lists the orders; the number of rows added.
    int Run();

private:
    // What a customer, its options or a branch tell of deliveries.
    struct Delivery {
        bool found = false;
        std::string name;
        std::string description;
        std::string city;
        std::string openingTimes;
        bool hasDelivery = false;
        std::string turn;
        int deliveryDay = 0;
        DataEnum partOfDay{7010, 0};
        double distance = 0;
        bool hasClosing = false;
        // Closed on day 1 (Sunday) .. 7 (Saturday).
        bool closed[8] = {};
    };

    static void TakeDelivery(const Delivery& from, Delivery& to);
    void QueryOrders();
    // Weighs the rows, whose orders are `listed` row by row, from their goods lines.
    void Weigh(const std::vector<long>& listed);
    bool Excluded(const Delivery& order, long orderId);
    const Delivery& Customer(const std::string& code);
    const Delivery& Options(const std::string& code);
    const Delivery& Branch(const std::string& customer, const std::string& branch);
    bool ServesTurn(const std::string& turn);
    bool IsClosed(const std::string& customer, const std::string& branch);

    BDWizardCargoPlan& m_Wizard;
    std::unique_ptr<haultables::GoodsLineWeights> m_pWeights;
    std::unique_ptr<haultables::TRCargoPlanDetail> m_pPlanned;
    // The readers live as long as the fill: their queries are prepared once.
    std::unique_ptr<erp::TRCustSupp> m_pCustomers;
    std::unique_ptr<hubtables::TRCustomerInfo> m_pCustomerInfo;
    std::unique_ptr<erp::TRCustSuppCustomerOptions> m_pOptions;
    std::unique_ptr<erp::TRCustSuppBranches> m_pBranches;
    std::unique_ptr<haultables::TRVehicleTurns> m_pVehicleTurns;
    int m_nDeliveryDay = 0;
    std::map<std::string, Delivery> m_Customers;
    std::map<std::string, Delivery> m_Options;
    std::map<std::pair<std::string, std::string>, Delivery> m_Branches;
    std::map<std::string, bool> m_Turns;
};

}  // namespace haulbatches
