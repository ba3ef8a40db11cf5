/*
 * Sets up a buffered slave table of TEnhSaldoVuoti records and returns its owning document as the
 * batch type, or null when the owner is another class.
 */
#include "qvserver/batchdocuments/DBTEnhSaldoVuoti.h"

#include "qvserver/batchdocuments/BDResoClientiVuoti.h"

namespace hubbatches {

IMPLEMENT_DYNAMIC(DBTEnhSaldoVuoti, DBTSlaveBuffered)

DBTEnhSaldoVuoti::DBTEnhSaldoVuoti(CAbstractFormDoc* document)
    : DBTSlaveBuffered(RUNTIME_CLASS(TEnhSaldoVuoti), document, "SaldoVuoti", true, false) {}

BDResoClientiVuoti* DBTEnhSaldoVuoti::GetDocument() const {
    return dynamic_cast<BDResoClientiVuoti*>(DBTSlaveBuffered::GetDocument());
}

}  // namespace hubbatches
