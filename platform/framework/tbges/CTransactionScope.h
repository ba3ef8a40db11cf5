#pragma once
// A transaction of a document's context for the time of a scope: what is not committed when
// the scope ends (a refusal, an early return, an exception) is rolled back. Inside another
// transaction it is a savepoint, as every transaction of the context is.
class CTBContext;

class CTransactionScope {
public:
    explicit CTransactionScope(CTBContext& context);
    ~CTransactionScope();
    CTransactionScope(const CTransactionScope&) = delete;
    CTransactionScope& operator=(const CTransactionScope&) = delete;

    // False when the transaction could not be started: nothing to commit or roll back then.
    bool IsOpen() const { return m_bOpen; }
    // False when the scope holds no open transaction or the commit failed (rolled back).
    bool Commit();
    void Rollback();

private:
    CTBContext& m_Context;
    bool m_bOpen;
};
