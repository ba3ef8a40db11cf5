#pragma once
// The framework's document: its database sessions, its message list, its transaction
// context, whether it runs without a window, and the handle by which callers outside the
// C++ code (reports, functions by name) reach it.
#include <string>

#include "tbgeneric/CTBNamespace.h"
#include "tbgenlib/CUiDocument.h"
#include "tbges/CDiagnostic.h"
#include "tbges/CTBContext.h"
#include "tbges/ContextHandle.h"

class SqlSession;

class CBaseDocument : public CUiDocument {
    DECLARE_DYNAMIC(CBaseDocument)
public:
    CBaseDocument();
    ~CBaseDocument() override;

    // Both are the company connection's session (one connection per company).
    SqlSession* GetReadOnlySqlSession() const;
    SqlSession* GetUpdatableSqlSession() const;
    CDiagnostic* GetMessages() override { return &m_Messages; }
    CTBContext* GetTBContext() { return &m_Context; }

    // A document run without a window ("BackGround", "Unattended").
    bool IsInUnattendedMode() const override { return m_bUnattended; }
    void SetInUnattendedMode(bool unattended = true) { m_bUnattended = unattended; }
    const CTBNamespace& GetNamespace() const { return m_Namespace; }
    void SetNamespace(const CTBNamespace& ns) { m_Namespace = ns; }
    const std::string& GetTitle() const { return m_Title; }
    void SetFormTitle(const std::string& title) { m_Title = title; }
    TbHandle GetContextHandle() const { return m_Registration.GetHandle(); }

    // The document's message to the user, of the host's type (16 error, 2 warning, 8 or 1
    // information, 0 plain): a message box with a window, the message list without one.
    int Message(const std::string& text, int hostType = 0);

private:
    CDiagnostic m_Messages;
    CTBContext m_Context;
    bool m_bUnattended = false;
    CTBNamespace m_Namespace;
    std::string m_Title;
    CContextRegistration m_Registration;
};
