/*
 * Sets up the sale wizard's in-memory list, whose rows are TRizezuduList records.
 */
#include "rizezudu/batchdocuments/DBTRizezuduList.h"

namespace lendbatches {

IMPLEMENT_DYNAMIC(DBTRizezuduList, DBTSlaveBuffered)

DBTRizezuduList::DBTRizezuduList(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TRizezuduList), document, "EndYearBudget", true, false) {}

}  // namespace lendbatches
