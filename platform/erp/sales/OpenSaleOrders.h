// The sale orders still to fulfil: neither delivered nor invoiced.
#pragma once

#include <functional>

class DataStr;
class SqlSession;

namespace erp {

class TSalesOrder;

// Calls `visit` for each open sale order of `customer`, by order date, then id.
void ForEachOpenSaleOrder(SqlSession* session, const DataStr& customer,
                          const std::function<void(const TSalesOrder&)>& visit);

}  // namespace erp
