/*
 * Constructs the lot initialisation's buffer with TInitLotsRighe as its row class, for the
 * document given.
 */
#include "dezudareduvurodo/batchdocuments/DBTInitLots.h"

namespace tradebatches {

IMPLEMENT_DYNAMIC(DBTInitLots, DBTSlaveBuffered)

DBTInitLots::DBTInitLots(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(tradetables::TInitLotsRighe), document,
                       "InizializzazioneLotti", true, false) {}

}  // namespace tradebatches
