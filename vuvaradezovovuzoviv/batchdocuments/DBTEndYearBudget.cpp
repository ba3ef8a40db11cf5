/*
 * Gives the base the row class that GetRow and GetPrototype cast back to.
 */
#include "vuvaradezovovuzoviv/batchdocuments/DBTEndYearBudget.h"

namespace pactbatches {

IMPLEMENT_DYNAMIC(DBTEndYearBudget, DBTSlaveBuffered)

DBTEndYearBudget::DBTEndYearBudget(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TEndYearBudget), document, "EndYearBudget", true, false) {}

}  // namespace pactbatches
