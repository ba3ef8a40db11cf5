#pragma once
// A document's transaction context. Transactions nest on the company connection: the
// outermost takes the write lock, inner ones are savepoints, so a document run by another
// document works inside the caller's transaction. The context knows the levels it opened
// and commits or rolls back only its own innermost one.
#include <functional>
#include <vector>

class CBaseDocument;
class SqlConnection;

class CTBContext {
public:
    explicit CTBContext(CBaseDocument* document) : m_pDocument(document) {}
    CTBContext(const CTBContext&) = delete;
    CTBContext& operator=(const CTBContext&) = delete;

    // False when the write lock could not be taken (the reason is in the process log).
    bool StartTransaction();
    // False when the commit failed (rolled back, the reason in the document's messages) or
    // the innermost open transaction is not this context's (release assertion).
    bool Commit();
    void Rollback();
    // The step in a transaction of its own, committed when the step returns true and rolled
    // back when it returns false or throws. False when the transaction could not be started,
    // the step failed or the commit failed.
    bool Run(const std::function<bool()>& step);
    bool IsInTransaction() const { return !m_Levels.empty(); }
    int GetOpenCount() const { return static_cast<int>(m_Levels.size()); }
    // What a handler left open beyond `count` is rolled back, with a release assertion.
    void RollbackLeftOpen(int count, const char* handler);
    SqlConnection* GetConnection() const;

private:
    bool OwnsInnermost() const;

    CBaseDocument* m_pDocument;
    // The connection's level of each transaction this context opened.
    std::vector<int> m_Levels;
};
