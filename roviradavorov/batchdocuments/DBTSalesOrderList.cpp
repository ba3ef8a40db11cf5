/*
 * Constructs the wizard's order list as a buffered slave named "SalesOrderList" with
 * TSalesOrderList as its row record.
 */
#include "roviradavorov/batchdocuments/DBTSalesOrderList.h"

namespace haulbatches {

IMPLEMENT_DYNAMIC(DBTSalesOrderList, DBTSlaveBuffered)

DBTSalesOrderList::DBTSalesOrderList(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(haultables::TSalesOrderList), document, "SalesOrderList", true,
                       false) {}

}  // namespace haulbatches
