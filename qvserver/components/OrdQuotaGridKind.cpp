#include "qvserver/components/OrdQuotaGridKind.h"

#include "erp/sales/SalesControlIds.h"
#include "qvserver/components/CDGrigliaVuoti.h"

namespace hubparts {

const OrdQuotaGridKind& SaleOrderGridKind() {
    static const OrdQuotaGridKind kind{"CDOrdGrigliaVuoti",
                                       VUOTI_DOCTYPE_SALE_ORDER,
                                       "CSaleOrdTabManager",
                                       5824,
                                       "CSalesOrderBodyEditRows",
                                       erp::ids::SalesOrderTabManager,
                                       erp::ids::SalesOrderLines,
                                       14888,
                                       true,
                                       true,
                                       true,
                                       true};
    return kind;
}

const OrdQuotaGridKind& CustQuotaGridKind() {
    static const OrdQuotaGridKind kind{"CDQuotaGrigliaVuoti",
                                       VUOTI_DOCTYPE_CUST_QUOTA,
                                       "CCustQuotaTabManager",
                                       5196,
                                       "CCustQuotaBodyEditRows",
                                       erp::ids::CustQuotaTabManager,
                                       erp::ids::CustQuotaLines,
                                       10098,
                                       false,
                                       false,
                                       false,
                                       true};
    return kind;
}

}  // namespace hubparts
