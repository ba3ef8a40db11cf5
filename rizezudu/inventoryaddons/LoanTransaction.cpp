/*
 * Each way out of the work closes the transaction. A true result is committed, a false one is
 * rolled back and reported, and an exception is rolled back and passed on to the caller without a
 * message.
 */
#include "rizezudu/inventoryaddons/LoanTransaction.h"

#include "tbgeneric/SourceStrings.h"
#include "tbges/CAbstractFormDoc.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"

namespace lendstockhooks {

bool InLoanTransaction(CAbstractFormDoc* document, const std::function<bool()>& work,
                       const std::string& failure) {
    CTransactionScope transaction(*document->GetTBContext());
    if (!transaction.IsOpen()) {
        document->Message(
            _TB("Impossibile aprire una nuova transazione.\nDocumento non movimentato"),
            CDiagnostic::TYPE_WARNING);
        return false;
    }
    bool done = false;
    try {
        done = work();
    } catch (...) {
        transaction.Rollback();
        throw;
    }
    // The answer is the commit's own, so work that succeeded still yields false when its commit
    // does not.
    if (done) return transaction.Commit();
    transaction.Rollback();
    CDiagnostic* messages = document->GetMessages();
    messages->Add(std::string(74, '_'), CDiagnostic::TYPE_WARNING);
    messages->Add(failure, CDiagnostic::TYPE_WARNING);
    return false;
}

}  // namespace lendstockhooks
