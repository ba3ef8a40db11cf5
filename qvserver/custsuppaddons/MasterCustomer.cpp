/*
 * Casts the master record of a slave block to the customer, giving null when it is of another
 * type.
 */
#include "qvserver/custsuppaddons/MasterCustomer.h"

#include "erp/core/TCustSupp.h"
#include "tbges/DBTSlave.h"

namespace hubpartieshooks {

erp::TCustSupp* MasterCustomer(const DBTSlave& slave) {
    return dynamic_cast<erp::TCustSupp*>(slave.GetMasterRecord());
}

}  // namespace hubpartieshooks
