/*
 * Gives a document its database sessions and turns its typed messages into message boxes with the
 * matching icon.
 */
#include "tbges/CBaseDocument.h"

#include "tbgenlib/CHandlerScope.h"
#include "tbgenlib/CMessageBoxService.h"
#include "tboledb/SqlConnection.h"

IMPLEMENT_DYNAMIC(CBaseDocument, CUiDocument)

CBaseDocument::CBaseDocument() : m_Messages(this), m_Context(this), m_Registration(this) {}

CBaseDocument::~CBaseDocument() = default;

// The same session as the updatable one, so reads through it see the uncommitted writes of a
// transaction open there.
SqlSession* CBaseDocument::GetReadOnlySqlSession() const {
    return AfxGetDefaultSqlSession();
}
SqlSession* CBaseDocument::GetUpdatableSqlSession() const {
    return AfxGetDefaultSqlSession();
}

int CBaseDocument::Message(const std::string& text, int hostType) {
    UINT icon = MB_OK;
    switch (hostType) {
        case 0:
            break;
        case CDiagnostic::TYPE_ERROR:
            icon = MB_ICONSTOP;
            break;
        case CDiagnostic::TYPE_WARNING:
            icon = MB_ICONEXCLAMATION;
            break;
        // Types 8 and 1 both end here, as does a type not listed.
        default:
            icon = MB_ICONINFORMATION;
            break;
    }
    CHandlerScope scope(this);
    return AfxTBMessageBox(text, icon);
}
