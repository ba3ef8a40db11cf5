/*
 * Tries to take the database in the constructor and keeps the outcome, either an open transaction
 * scope or a refusal text. IsOn and Commit rest on that scope, so both give false after a refusal.
 */
#include "qvserver/batchdocuments/SingleUserMode.h"

#include "tbges/CTBContext.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlConnection.h"

namespace hubbatches {

SingleUserMode::SingleUserMode(CTBContext& context) {
    const SqlConnection* connection = context.GetConnection();
    if (!connection || !connection->IsValid()) {
        m_Refusal = "Database non disponibile.";
        return;
    }
    // Tested before the scope is made, so that the run never joins work already open here.
    if (connection->IsInTransaction()) {
        m_Refusal = "Il database è in uso da un'altra operazione.";
        return;
    }
    m_pTransaction = std::make_unique<CTransactionScope>(context);
    if (!m_pTransaction->IsOpen()) m_Refusal = "Il database è in uso da un altro utente.";
}

// Defined where CTransactionScope can be complete, as unique_ptr needs to delete it.
SingleUserMode::~SingleUserMode() = default;

bool SingleUserMode::IsOn() const {
    return m_pTransaction && m_pTransaction->IsOpen();
}

bool SingleUserMode::Commit() {
    return m_pTransaction && m_pTransaction->Commit();
}

}  // namespace hubbatches
