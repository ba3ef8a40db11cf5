/*
 * Constructs the goods-line list as a buffered slave named "ItemsList" with TCargoPlanDetail as
 * its row record.
 */
#include "roviradavorov/batchdocuments/DBTItemsList.h"

namespace haulbatches {

IMPLEMENT_DYNAMIC(DBTItemsList, DBTSlaveBuffered)

DBTItemsList::DBTItemsList(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(haultables::TCargoPlanDetail), document, "ItemsList", true,
                       false) {}

}  // namespace haulbatches
