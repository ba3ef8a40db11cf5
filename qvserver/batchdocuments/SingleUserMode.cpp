#include "qvserver/batchdocuments/SingleUserMode.h"

#include "tboledb/SqlConnection.h"

namespace hubbatches {

SingleUserMode::SingleUserMode(SqlConnection* connection) : m_pConnection(connection) {
    if (!m_pConnection || !m_pConnection->IsValid()) {
        m_Refusal = "Database non disponibile.";
        return;
    }
    if (m_pConnection->IsInTransaction()) {
        m_Refusal = "Il database è in uso da un'altra operazione.";
        return;
    }
    m_bOn = m_pConnection->BeginTransaction();
    if (!m_bOn) m_Refusal = "Il database è in uso da un altro utente.";
}

SingleUserMode::~SingleUserMode() {
    if (m_bOn) m_pConnection->Rollback();
}

void SingleUserMode::Commit() {
    if (!m_bOn) return;
    m_bOn = false;
    m_pConnection->Commit();
}

}  // namespace hubbatches
