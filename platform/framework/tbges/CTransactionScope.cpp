/*
 * Ties one transaction of a context to a scope; m_bOpen is dropped before the context is called,
 * so the destructor does not close it again.
 */
#include "tbges/CTransactionScope.h"

#include "tbges/CTBContext.h"

CTransactionScope::CTransactionScope(CTBContext& context)
    : m_Context(context), m_bOpen(context.StartTransaction()) {}

CTransactionScope::~CTransactionScope() {
    Rollback();
}

bool CTransactionScope::Commit() {
    if (!m_bOpen) return false;
    m_bOpen = false;
    return m_Context.Commit();
}

void CTransactionScope::Rollback() {
    if (!m_bOpen) return;
    m_bOpen = false;
    m_Context.Rollback();
}
