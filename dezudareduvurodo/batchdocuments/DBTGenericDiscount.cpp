/*
 * Constructs the plan editor's buffer with TItemSuppDiscounts as its row class, for the document
 * given.
 */
#include "dezudareduvurodo/batchdocuments/DBTGenericDiscount.h"

namespace tradebatches {

IMPLEMENT_DYNAMIC(DBTGenericDiscount, DBTSlaveBuffered)

DBTGenericDiscount::DBTGenericDiscount(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(tradetables::TItemSuppDiscounts), document, "GenericDiscount",
                       true, false) {}

}  // namespace tradebatches
