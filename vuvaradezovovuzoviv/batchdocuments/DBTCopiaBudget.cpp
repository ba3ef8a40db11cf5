/*
 * Gives the base the row class that GetRow and GetPrototype cast back to.
 */
#include "vuvaradezovovuzoviv/batchdocuments/DBTCopiaBudget.h"

namespace pactbatches {

IMPLEMENT_DYNAMIC(DBTCopiaBudget, DBTSlaveBuffered)

DBTCopiaBudget::DBTCopiaBudget(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCopiaBudget), document, "CopiaBudget", true, false) {}

}  // namespace pactbatches
