#pragma once
// The customer whose rows a slave block of the customers document holds.
namespace erp {
class TCustSupp;
}
class DBTSlave;

namespace hubpartieshooks {

erp::TCustSupp* MasterCustomer(const DBTSlave& slave);

}  // namespace hubpartieshooks
