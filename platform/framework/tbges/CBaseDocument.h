#pragma once
// The framework's document, as far as readers and updaters need it: its database sessions
// and its message list.
#include "tbgeneric/CMessages.h"
#include "tbgeneric/RuntimeClass.h"

class SqlSession;

class CBaseDocument : public CObject {
    DECLARE_DYNAMIC(CBaseDocument)
public:
    CBaseDocument() = default;
    ~CBaseDocument() override = default;

    // Both are the company connection's session (one connection per company).
    SqlSession* GetReadOnlySqlSession() const;
    SqlSession* GetUpdatableSqlSession() const;
    CMessages* GetMessages() { return &m_Messages; }

private:
    CMessages m_Messages;
};
