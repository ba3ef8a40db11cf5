/*
 * Constructs the item list's buffer with TCommPlanDetail as its row class, for the document given.
 */
#include "dezudareduvurodo/batchdocuments/DBTCommPlanDetail.h"

namespace tradebatches {

IMPLEMENT_DYNAMIC(DBTCommPlanDetail, DBTSlaveBuffered)

DBTCommPlanDetail::DBTCommPlanDetail(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TCommPlanDetail), document, "CommPlanDetail", true, false) {}

}  // namespace tradebatches
