/*
 * Walks a customer's sale orders that are neither delivered nor invoiced, handing them one by one
 * to a callback.
 */
#include "erp/sales/OpenSaleOrders.h"

#include "erp/sales/TSalesOrder.h"
#include "tboledb/SqlTable.h"

namespace erp {

void ForEachOpenSaleOrder(SqlSession* session, const DataStr& customer,
                          const std::function<void(const TSalesOrder&)>& visit) {
    TSalesOrder order;
    SqlTable table(&order, session);
    table.SelectAll();
    table.AddFilterParam(order.CustSupp, "CustSupp");
    table.AddFilterParam(order.Delivered, "Delivered");
    table.AddFilterParam(order.Invoiced, "Invoiced");
    table.AddSortColumn(order.OrderDate);
    table.AddSortColumn(order.SaleOrdId);
    table.Open();
    table.SetParamValue("CustSupp", customer);
    table.SetParamValue("Delivered", DataBool(false));
    table.SetParamValue("Invoiced", DataBool(false));
    table.Query();
    // Each step reuses the same record, so a callback that needs an order after it returns must
    // copy it, not keep the reference.
    for (; !table.IsEOF(); table.MoveNext()) visit(order);
}

}  // namespace erp
