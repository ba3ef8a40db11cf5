/*
 * Starts, commits and rolls back transactions on the connection of the document's updatable
 * session, or of the default session when there is no document. The level read after each start is
 * pushed on m_Levels. Commit and Rollback go ahead only when the top of that stack equals the
 * connection's current level, so transactions must be closed in reverse order of opening.
 */
#include "tbges/CTBContext.h"

#include "tbgeneric/ApplicationContext.h"
#include "tbgeneric/ReleaseAssert.h"
#include "tbges/CBaseDocument.h"
#include "tbges/CTransactionScope.h"
#include "tboledb/SqlConnection.h"
#include "tboledb/SqlException.h"
#include "tboledb/SqlSession.h"

SqlConnection* CTBContext::GetConnection() const {
    SqlSession* session =
        m_pDocument ? m_pDocument->GetUpdatableSqlSession() : AfxGetDefaultSqlSession();
    return session ? session->GetSqlConnection() : nullptr;
}

bool CTBContext::StartTransaction() {
    SqlConnection* connection = GetConnection();
    if (!connection || !connection->BeginTransaction()) return false;
    // Read after the start, so it is the new transaction's own level. If 2 is stored here, Commit
    // is refused while the connection stands at 3.
    m_Levels.push_back(connection->GetTransactionLevel());
    return true;
}

bool CTBContext::OwnsInnermost() const {
    const SqlConnection* connection = GetConnection();
    return !m_Levels.empty() && connection && connection->GetTransactionLevel() == m_Levels.back();
}

bool CTBContext::Commit() {
    if (!TB_ASSERT(OwnsInnermost(), "CTBContext::Commit")) return false;
    SqlConnection* connection = GetConnection();
    const int ours = m_Levels.back();
    // Popped before the attempt: whether the commit succeeds or throws, this context no longer
    // counts the transaction as open.
    m_Levels.pop_back();
    try {
        connection->Commit();
        return true;
    } catch (const SqlException& e) {
        // A failed commit of the outermost transaction has rolled it back; a savepoint that
        // cannot be released is rolled back here.
        if (connection->GetTransactionLevel() >= ours) connection->Rollback();
        const std::string text = "the transaction could not be committed: " + e.m_strError;
        if (m_pDocument)
            m_pDocument->GetMessages()->Add(text, CMessages::MSG_ERROR);
        else
            ApplicationContext::Get().Log(text);
        return false;
    }
}

void CTBContext::Rollback() {
    if (!TB_ASSERT(OwnsInnermost(), "CTBContext::Rollback")) return;
    m_Levels.pop_back();
    GetConnection()->Rollback();
}

bool CTBContext::Run(const std::function<bool()>& step) {
    CTransactionScope transaction(*this);
    // When the step returns false or throws, the scope's destructor does the rollback.
    if (!transaction.IsOpen() || !step()) return false;
    return transaction.Commit();
}

void CTBContext::RollbackLeftOpen(int count, const char* handler) {
    // With a count of 1 and three open, two are rolled back, the innermost first, with one
    // assertion for each.
    while (GetOpenCount() > count) {
        TbReleaseAssert(false, "transaction left open by a handler", handler, __FILE__, __LINE__);
        if (!OwnsInnermost()) {
            // Another's transaction is innermost: the levels cannot be closed in order.
            m_Levels.resize(static_cast<size_t>(count));
            return;
        }
        Rollback();
    }
}
